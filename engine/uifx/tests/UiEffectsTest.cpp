/*
 * Runs the two effect components on a bare object in a world with a manual clock, without any
 * renderer. Shine is checked frame by frame through world steps, which call its Update;
 * Discoloration is checked by calling Apply directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/uifx/UiEffects.h"

using engine::Color;
using engine::uifx::Discoloration;
using engine::uifx::Shine;

namespace {

class UiEffects : public ::testing::Test {
protected:
    // The order counts: the world takes the clock, and the icon is created once the world exists.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    engine::GameObject* icon = engine::GameObject::Create("icon");
};

TEST_F(UiEffects, ShinePlaysFromTheStartOnScaledTime) {
    auto* shine = icon->AddComponent<Shine>();
    shine->SetDuration(0.5f);
    world.Step(0.1);  // not playing: the factor stays
    EXPECT_EQ(shine->EffectFactor(), 0.0f);

    shine->Play();
    // At a duration of 0.5 s, 0.1 s adds 0.2 and 0.2 s adds 0.4. The 0.25 s step would reach 1.1
    // and is cut to 1, which ends the sweep; the last step changes nothing.
    const struct {
        double step;
        float factor;
        bool playing;
    } frames[] = {{0.1, 0.2f, true}, {0.2, 0.6f, true}, {0.25, 1.0f, false}, {0.1, 1.0f, false}};
    for (const auto& f : frames) {
        world.Step(f.step);
        EXPECT_NEAR(shine->EffectFactor(), f.factor, 1e-5f);
        EXPECT_EQ(shine->IsPlaying(), f.playing);
    }

    // From where it stands, or from the start again; Stop holds it; a frozen clock holds it too.
    shine->SetEffectFactor(0.5f);
    // Resumes at 0.5 and gains 0.1 / 0.5 = 0.2.
    shine->Play(false);
    world.Step(0.1);
    EXPECT_NEAR(shine->EffectFactor(), 0.7f, 1e-5f);
    shine->Stop();
    world.Step(0.1);
    EXPECT_NEAR(shine->EffectFactor(), 0.7f, 1e-5f);
    shine->Play();
    // Play resets the factor at once, before any step.
    EXPECT_EQ(shine->EffectFactor(), 0.0f);
    engine::Time::SetTimeScale(0);
    world.Step(0.1);
    EXPECT_EQ(shine->EffectFactor(), 0.0f);
    // Scaled time stands still, yet the sweep is not over: it waits at 0.
    EXPECT_TRUE(shine->IsPlaying());
}

TEST_F(UiEffects, ShineSettingsAreClamped) {
    auto* shine = icon->AddComponent<Shine>();
    shine->SetEffectFactor(1.5f);
    shine->SetWidth(-1);
    shine->SetBrightness(3);
    shine->SetDuration(-2);
    EXPECT_EQ(shine->EffectFactor(), 1.0f);
    EXPECT_EQ(shine->Width(), 0.0f);
    EXPECT_EQ(shine->Brightness(), 1.0f);
    EXPECT_EQ(shine->Duration(), 0.0f);
    // Play first takes the factor from 1 back to 0; otherwise there would be nothing to sweep.
    shine->Play();  // a zero-length sweep lands in one frame
    world.Step(0.01);
    EXPECT_EQ(shine->EffectFactor(), 1.0f);
    EXPECT_FALSE(shine->IsPlaying());
}

TEST_F(UiEffects, DiscolorationTurnsColoursGreyWhileOn) {
    auto* effect = icon->AddComponent<Discoloration>();
    const Color orange{1.0f, 0.5f, 0.0f, 0.8f};
    // The blue term is left out because orange has no blue.
    const float grey = 0.299f + 0.587f * 0.5f;
    EXPECT_TRUE(effect->IsOn());
    const Color full = effect->Apply(orange);
    EXPECT_NEAR(full.r, grey, 1e-6f);
    EXPECT_NEAR(full.g, grey, 1e-6f);
    EXPECT_NEAR(full.b, grey, 1e-6f);
    EXPECT_FLOAT_EQ(full.a, 0.8f);
    effect->SetFactor(0.5f);
    // Blue starts at 0, so half the way to grey is half of grey.
    EXPECT_NEAR(effect->Apply(orange).b, grey * 0.5f, 1e-6f);

    effect->SetOn(false);
    EXPECT_FALSE(effect->IsOn());
    EXPECT_EQ(effect->Apply(orange), orange);
    effect->SetOn(true);
    // The component is still enabled here; the inactive object alone turns the effect off.
    icon->SetActive(false);
    EXPECT_FALSE(effect->IsOn());
}

}  // namespace
