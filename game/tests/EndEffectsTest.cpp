// The small effects: the texture scroll in game time, the confetti of a won level with its replay at 1.6 s,
// and the silhouette's fade-in and pulse.

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameplayEvents.h"
#include "game/mechanics/LevelEndConfetti.h"
#include "game/mechanics/RendererOffsetAnimationController.h"
#include "game/mechanics/Siluet.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector2;

// Each test builds one effect on its own and samples it at chosen points of simulated time, moving
// on with Step or single frames. The confetti is driven through the static OnLevelSuccessful
// event, the silhouette through direct calls, and the scroll runs by itself. Expected values are
// therefore tied to the seconds stepped so far within the test, and adding or moving a step shifts
// the checks after it.
class EndEffectsTest : public gametest::MechanicsTest {};

TEST_F(EndEffectsTest, TextureScrollsWithGameTimeOnTheRenderersOwnMaterial) {
    auto* object = engine::GameObject::Create("Water");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Standard");
    renderer->SetSharedMaterial(shared);
    auto* scroll = object->AddComponent<Gameplay::RendererOffsetAnimationController>();
    scroll->speed = {0.5f, 0.0f};

    // A speed of 0.5 per second over 1 s gives an offset of 0.5. The y speed is 0, so that part
    // can be compared exactly.
    Step(1.0);
    EXPECT_NEAR(scroll->Offset().x, 0.5f, 1e-5f);
    EXPECT_EQ(scroll->Offset().y, 0.0f);
    EXPECT_NEAR(renderer->Material()->GetTextureOffset("_MainTex").x, 0.5f, 1e-5f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f))
        << "the shared material is left alone";

    engine::Time::SetTimeScale(0.0f);
    Step(1.0);
    EXPECT_NEAR(scroll->Offset().x, 0.5f, 1e-5f) << "paused game time stands still";
    // The time scale is static and not part of the world, so it is put back to 1 before the test
    // ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(EndEffectsTest, ConfettiBurstsOnAWinAndAgainAfter16Seconds) {
    auto* confetti = engine::Object::Instantiate<Gameplay::LevelEndConfetti>(catalogue.confettiTemplate);
    if (confetti == nullptr)
        throw std::runtime_error("no confetti");
    ASSERT_EQ(confetti->particles.size(), 6u);
    world.Step(kFrame);
    for (const auto& system : confetti->particles)
        EXPECT_FALSE(system->GetGameObject().ActiveSelf()) << "hidden until a win";

    InFrame([] { Gameplay::GameplayEvents::OnLevelSuccessful.Raise(); });
    for (const auto& system : confetti->particles) {
        EXPECT_TRUE(system->GetGameObject().ActiveSelf());
        EXPECT_GT(system->ParticleCount(), 0u);
    }
    engine::ParticleSystem& first = *confetti->particles.front();
    // 1.55 s lies just before the replay and the next 0.05 s reach 1.6 s. A particle time under
    // 0.1 there shows that the system began again instead of running on.
    Step(1.55);
    EXPECT_FALSE(first.IsEmitting()) << "one burst per cycle";
    Step(0.05);
    EXPECT_TRUE(first.IsEmitting()) << "played again at 1.6 s";
    EXPECT_LT(first.Time(), 0.1f);

    confetti->GetGameObject().SetActive(false);
    confetti->GetGameObject().SetActive(true);
    for (const auto& system : confetti->particles)
        EXPECT_FALSE(system->GetGameObject().ActiveSelf()) << "enabling hides them again";
    // ActiveSelf reads the system's own flag. It was cleared by the enabling above, so it could
    // only become true here if the event still reached the confetti.
    confetti->GetGameObject().SetActive(false);
    Gameplay::GameplayEvents::OnLevelSuccessful.Raise();
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "not listening while disabled";
}

TEST_F(EndEffectsTest, SilhouetteFadesInThenPulsesUntilDisabled) {
    auto* object = engine::GameObject::Create("Silhouette");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
    auto* siluet = object->AddComponent<Gameplay::Siluet>();
    siluet->spriteRenderer = sprite;
    // The object starts inactive, so Enable has to activate it as well as begin the fade.
    object->SetActive(false);

    InFrame([&] { siluet->Enable(); });
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(sprite->Color().a, 0.0f);
    EXPECT_EQ(sprite->Color().g, 0.3f) << "the colour is kept";
    // Counted from Enable, alpha is still 0 at 0.5 s, 0.5 at 1.0 s, about 1 at 2.1 s and about 0.5
    // again at 3.2 s.
    Step(0.5);
    EXPECT_EQ(sprite->Color().a, 0.0f);
    Step(0.5);
    EXPECT_NEAR(sprite->Color().a, 0.5f, 1e-3f);
    Step(1.1);
    EXPECT_NEAR(sprite->Color().a, 1.0f, 0.05f);
    Step(1.1);
    EXPECT_NEAR(sprite->Color().a, 0.5f, 0.05f) << "and back: a yoyo";

    siluet->Disable();
    EXPECT_FALSE(object->ActiveSelf());
    // Alpha is read after Disable, so a tween that was still running would move it away from this
    // value in the next 0.5 s.
    const float alpha = sprite->Color().a;
    Step(0.5);
    EXPECT_EQ(sprite->Color().a, alpha) << "its tweens are gone";
}

}  // namespace
