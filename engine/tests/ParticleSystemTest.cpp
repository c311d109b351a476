/*
 * Drives a particle system through a world whose clock is stepped by hand, so that counts, ages
 * and colours can be checked against exact frame times. A shared fixture builds the world and one
 * object; its tests add the system, configure it, call Play and then step the world, since
 * emission and ageing are observed only after a step. The emission tests check bursts, rates,
 * cycles, motion, stopping and activation, and another checks the renderer's material. A separate
 * test evaluates the curve and gradient value types without any world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Declaration order matters: the world is built from the clock and the object from the world,
    // so each must be initialised before the next.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    engine::GameObject* object = world.CreateGameObject("Confetti");
    ParticleSystem* system = nullptr;

    // A system that emits only what a test gives it; played on awake, so it is stopped and cleared first.
    ParticleSystem* Make(float lifetime) {
        // The fixture's pointer is null until this assignment, so a test must call Make before it
        // touches the system.
        system = object->AddComponent<ParticleSystem>();
        system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetRateOverTime(0.0f);
        system->SetStartLifetime(lifetime);
        return system;
    }
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAndTheParticlesDieAfterTheirLifetime) {
    Make(1.0f);
    system->SetLoop(false);
    system->SetDuration(0.5f);
    system->AddBurst(0.0f, 30);
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    // State after each 0.25 s frame. Emission ends at the 0.5 s duration, in frame 2, yet the
    // system counts as playing while particles live. They reach their 1 s lifetime in frame 4,
    // which ends playback; frame 5 shows that it does not start again with looping off.
    const struct {
        std::size_t count;
        bool emitting;
        bool playing;
    } frames[] = {
        {30, true, true}, {30, false, true}, {30, false, true}, {0, false, false}, {0, false, false}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        world.Step(0.25);  // burst at 0 s; every particle dies 1 s later
        EXPECT_EQ(system->ParticleCount(), frames[i].count) << "frame " << i + 1;
        EXPECT_EQ(system->IsEmitting(), frames[i].emitting) << "frame " << i + 1;
        EXPECT_EQ(system->IsPlaying(), frames[i].playing) << "frame " << i + 1;
    }
    EXPECT_FALSE(system->IsAlive());

    // Play after a finished run starts a new cycle, so the burst of 30 fires again, now cut to the
    // 12 the cap leaves room for.
    system->SetMaxParticles(12);
    system->Play();
    world.Step(0.25);
    EXPECT_EQ(system->ParticleCount(), 12u);
}

TEST_F(ParticleSystemTest, RateAndLoopingBurstsEmitOncePerCycleEvenInLongFrames) {
    Make(100.0f);
    system->SetRateOverTime(10.0f);
    system->Play();
    // Each frame earns 10 * 0.25 = 2.5 particles. The running totals 2.5, 5, 7.5 and 10 show as 2,
    // 5, 7 and 10, so the half left over must carry into the next frame. The 100 s lifetime keeps
    // deaths out of the count.
    for (const std::size_t expected : {2u, 5u, 7u, 10u}) {
        world.Step(0.25);
        EXPECT_EQ(system->ParticleCount(), expected);
    }

    system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    system->SetRateOverTime(0.0f);
    system->SetDuration(1.0f);
    system->AddBurst(0.5f, 3);
    system->AddBurst(1.0f, 100);  // at the duration: never
    system->Play();
    // Eight frames cover 2 s, or two cycles of 1 s, and the burst at 0.5 s gives 3 particles in
    // each: 6 in total.
    for (int i = 0; i < 8; ++i)
        world.Step(0.25);
    EXPECT_EQ(system->ParticleCount(), 6u);
    // With this setting the 2 s step reaches the system whole; a shortened frame would cover fewer
    // cycles and miss the expected 6 extra particles.
    engine::Time::SetMaximumDeltaTime(0);
    world.Step(2.0);  // two whole cycles in one frame
    EXPECT_EQ(system->ParticleCount(), 12u);
    EXPECT_FLOAT_EQ(system->Time(), 0.0f);
}

TEST_F(ParticleSystemTest, ParticlesMoveAndFadeFromTheMomentTheyWereBorn) {
    Make(1.0f);
    system->SetStartSpeed(2.0f);
    system->SetShapeAngle(0.0f);  // straight along local +z
    system->SetStartSize(0.5f);
    system->SetStartColor(engine::Color::Red());
    system->SetColorOverLifetime(engine::Gradient::Fade(engine::Color::White(), engine::Color::Clear()));
    system->AddBurst(0.125f, 4);
    system->Play();
    world.Step(0.25);  // born at 0.125 s: an eighth of a second old by the frame's end
    ASSERT_EQ(system->ParticleCount(), 4u);
    for (const engine::Particle& p : system->Particles()) {
        EXPECT_FLOAT_EQ(p.age, 0.125f);
        // Speed 2 over an age of 0.125 s gives 0.25; a particle moved for the whole frame would be
        // at 0.5.
        EXPECT_NEAR(p.position.z, 0.25f, 1e-6f);
        EXPECT_NEAR(p.position.x, 0.0f, 1e-6f);
        EXPECT_EQ(p.size, 0.5f);
        // An eighth of the 1 s lifetime has passed, so the fade from white to clear stands at 1 -
        // 0.125 = 0.875, multiplied into the red start colour.
        EXPECT_FLOAT_EQ(p.color.r, 0.875f);
        EXPECT_FLOAT_EQ(p.color.a, 0.875f);
    }
    world.Step(0.25);
    // Age is now 0.375 s: 2 * 0.375 = 0.75 along z, and alpha 1 - 0.375 = 0.625.
    EXPECT_NEAR(system->Particles()[0].position.z, 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(system->Particles()[0].color.a, 0.625f);

    // Spread: every direction within the cone, every birth within the disc.
    system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    system->SetShapeAngle(30.0f);
    system->SetShapeRadius(2.0f);
    system->AddBurst(0.0f, 200);
    system->Play();
    world.Step(0.25);
    float smallestZ = 1.0f;
    for (const engine::Particle& p : system->Particles()) {
        smallestZ = std::min(smallestZ, p.velocity.Normalized().z);
        // Stepping back along the velocity by the particle's age recovers its birth point, which
        // is what the disc radius limits; the current position may lie outside it.
        const engine::Vector3 birth = p.position - p.velocity * p.age;
        EXPECT_LE(birth.XY().Magnitude(), 2.0f + 1e-5f);
    }
    // The z of a unit direction is the cosine of its angle to the axis, so the 30 degree limit
    // means z of at least about 0.866.
    EXPECT_GE(smallestZ, std::cos(30.0f * engine::Mathf::Deg2Rad) - 1e-5f);
    EXPECT_LT(smallestZ, 0.9f);  // and not all straight ahead
}

TEST_F(ParticleSystemTest, StopClearAndActivationFollowTheControls) {
    Make(10.0f);
    system->AddBurst(0.0f, 5);
    system->Play();
    world.Step(0.25);
    system->Play();  // emitting already: the cycle goes on
    EXPECT_FLOAT_EQ(system->Time(), 0.25f);

    // Unlike a run that ends by itself, an explicit Stop makes IsPlaying false at once, while
    // IsAlive stays true as long as particles remain.
    system->Stop();  // the particles play out
    EXPECT_FALSE(system->IsPlaying());
    world.Step(0.25);
    EXPECT_EQ(system->ParticleCount(), 5u);
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0u);

    system->Play();
    world.Step(0.25);
    EXPECT_EQ(system->ParticleCount(), 5u);
    object->SetActive(false);  // an inactive system is cleared and plays nothing
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsPlaying());
    // Play on an inactive object is ignored; the later restart comes from activation.
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
    object->SetActive(true);  // plays on awake again
    EXPECT_TRUE(system->IsPlaying());
    world.Step(0.25);
    EXPECT_EQ(system->ParticleCount(), 5u);

    system->SetPlayOnAwake(false);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ItsRendererCarriesAReplaceableTexture) {
    Make(1.0f);
    auto& renderer = system->GetRenderer();
    // The test never adds a renderer itself: adding the system is enough to put one on the same
    // object.
    EXPECT_EQ(object->GetComponent<engine::ParticleSystemRenderer>(), &renderer);
    auto shared = std::make_shared<engine::Material>("Particles/Unlit");
    renderer.SetSharedMaterial(shared);
    auto happy = std::make_shared<engine::Texture2D>(4, 4);
    // Material() gives the renderer its own instance, and later calls must return that same one,
    // or the texture set here would not be found on the next line.
    renderer.Material()->SetMainTexture(happy);
    EXPECT_EQ(renderer.Material()->MainTexture(), happy);
    EXPECT_EQ(shared->MainTexture(), nullptr);  // other systems on the shared material keep theirs
}

}  // namespace

namespace {

TEST(ParticleSettings, MinMaxCurvesAndGradientsEvaluateTheirModes) {
    using engine::AnimationCurve;
    using engine::MinMaxCurve;
    const MinMaxCurve constant = 3.0f;
    const MinMaxCurve between = MinMaxCurve::TwoConstants(1.0f, 2.0f);
    const MinMaxCurve rising = MinMaxCurve::Curve(AnimationCurve::Linear(0, 0, 1, 1), 4.0f);
    // At time 1 the curves give 0 and 2; a pick of 0.5 lands on 1, and the multiplier 0.5 makes
    // that 0.5.
    const MinMaxCurve band =
        MinMaxCurve::TwoCurves(AnimationCurve::Constant(0, 1, 0), AnimationCurve::Linear(0, 0, 1, 2), 0.5f);
    const struct {
        const char* name;
        const MinMaxCurve& curve;
        float time;
        float pick;
        float value;
    } cases[] = {
        {"constant", constant, 0.7f, 0.9f, 3.0f},         {"lower end", between, 0.5f, 0.0f, 1.0f},
        {"upper end", between, 0.5f, 1.0f, 2.0f},         {"between", between, 0.0f, 0.25f, 1.25f},
        {"curve x multiplier", rising, 0.5f, 0.0f, 2.0f}, {"two curves", band, 1.0f, 0.5f, 0.5f},
    };
    // Time matters only to the curve modes and pick only to the modes with two ends: a pick of
    // 0.25 between 1 and 2 gives 1.25 at time 0.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time, c.pick), c.value) << c.name;

    // The keys are given out of order on purpose of the check: evaluation must still run from
    // white at 0 to black at 1, giving 0.75 at 0.25. Times outside the keys take the nearest end,
    // and a gradient without keys is white.
    const engine::Gradient gradient{{1.0f, engine::Color::Black()}, {0.0f, engine::Color::White()}};
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).r, 0.75f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(-1.0f).g, 1.0f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(2.0f).b, 0.0f);
    EXPECT_EQ(engine::Gradient().Evaluate(0.5f), engine::Color::White());
}

}  // namespace
