// The small scene behaviours on the manual clock: move-and-fade, the delayed fade-in, the scale beat, the
// global scale, the rotation per physics step, the sprite check, destroy-on-disable, the raycast trigger,
// and the debug error text.

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Ui.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/debug/DebugUI.h"
#include "game/scene/LoseItUIBehaviour.h"
#include "game/scene/MoveAndFadeUIBehaviour.h"
#include "game/scene/ScaleBeatBehaviour.h"
#include "game/scene/SceneBehaviours.h"
#include "game/tests/GameTestSupport.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Fixture for behaviours that read their fields when they are activated. A test takes an object
// from Inactive, adds components and fills in their fields, then calls SetActive(true) and
// advances the clock in fixed steps. The steps are mostly 0.25 s, which binary floating point
// holds exactly, so timers land on 1, 1.5 or 2 without rounding error.
class SceneBehaviours : public gametest::GameWorldTest {
protected:
    // An inactive object, so that fields set before Activate() are seen by the creation callback.
    static engine::GameObject* Inactive(const char* name) {
        engine::RectTransform* rect = engine::CreateUiObject(name);
        // Switched off before the caller adds any component; on an active object a behaviour could
        // start with its references still unset.
        rect->GetGameObject().SetActive(false);
        return &rect->GetGameObject();
    }
    // Separate frames are not the same as one long one, because a behaviour may use the timer as
    // it stood before the frame: in the fade test two frames of 0.25 s give y = 25, while a single
    // 0.5 s frame would start from timer 0 and give y = 0.
    void Frames(int n, double seconds) {
        for (int i = 0; i < n; ++i)
            world.Step(seconds);
    }
};

// Alpha follows the timer after the frame, position the timer before it. At 100 units per second
// and a 1 s fade, frame 1 gives alpha 0.75 and y 0, frame 2 gives 0.5 and 25. The kept object
// moves on past alpha 0: frame 5 reads timer 1, so y is 100.
TEST_F(SceneBehaviours, MoveAndFadeRunsFromItsStartAndGoesAtAlphaZero) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed at the end" : "kept");
        engine::GameObject* object = Inactive("Floating Text");
        auto* group = object->AddComponent<engine::CanvasGroup>();
        auto* fade = object->AddComponent<MoveAndFadeUIBehaviour>();
        fade->sbjRectTransform = object->GetComponent<engine::RectTransform>();
        fade->sbjCanvasGroup = group;
        fade->motionSpeed = {0.0f, 100.0f};
        fade->fadeDuration = 1.0f;
        fade->destroyOnFadeOut = destroy;
        // The Ref turns null once the object is destroyed, so the end can be checked without
        // touching a dangling pointer; group and fade are used after that only in the kept case.
        const engine::Ref<engine::GameObject> ref(object);
        object->SetActive(true);

        Frames(2, 0.25);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
        EXPECT_FLOAT_EQ(fade->sbjRectTransform->AnchoredPosition().y, 25.0f) << "the timer before the frame";
        world.Step(0.25);
        ASSERT_NE(ref.Get(), nullptr);
        world.Step(0.25);  // the timer reaches 1
        EXPECT_EQ(ref.Get() == nullptr, destroy);
        if (!destroy) {
            world.Step(0.25);
            EXPECT_EQ(group->Alpha(), 0.0f);
            EXPECT_FLOAT_EQ(fade->sbjRectTransform->AnchoredPosition().y, 100.0f) << "still moving";
            object->SetActive(false);
            object->SetActive(true);
            world.Step(0.25);
            EXPECT_FLOAT_EQ(fade->sbjRectTransform->AnchoredPosition().y, 0.0f) << "enabling starts over";
            EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
        }
    }
}

// Disabling must cancel the running wait, not pause it. Enabling again begins a full 1.5 s, and
// disabling after the fade puts alpha and interactability back at once.
TEST_F(SceneBehaviours, LoseItFadesInAfterItsWaitUnlessDisabledFirst) {
    engine::GameObject::Create("Coroutine Manager")
        ->AddComponent<HolmGames::CoroutineSystem::CoroutineManager>();
    Gameplay::GameSettings::LoseItYield = 1.5f;
    engine::GameObject* object = Inactive("Lose It");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* lose = object->AddComponent<LoseItUIBehaviour>();
    lose->sbjCanvasGroup = group;
    object->SetActive(true);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    Frames(4, 0.25);
    lose->SetEnabled(false);  // 1 s in: the wait is dropped
    lose->SetEnabled(true);
    // 1.25 s after the enabling. Had the first wait survived, its remaining 0.5 s would have run
    // out by now and the group would already be interactable.
    Frames(5, 0.25);
    EXPECT_EQ(group->Alpha(), 0.0f) << "the wait started over at the enabling";
    EXPECT_FALSE(group->Interactable());
    world.Step(0.25);
    EXPECT_TRUE(group->Interactable()) << "1.5 s after the enabling";
    // Four frames make 1 s, enough to cover the 0.8 s fade, so alpha has to rest at 1.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "faded in over 0.8 s";
    lose->SetEnabled(false);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
}

// The timer divided by loopDuration is the place on the curve, and the result multiplies the scale
// the object had at the start: 1 s of 2 s reads the curve at 0.5, which is 1.5, so 2 becomes 3.
TEST_F(SceneBehaviours, ScaleBeatFollowsItsCurveAndKeepsItsPhase) {
    auto* object = engine::GameObject::Create("Beat");
    object->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* beat = object->AddComponent<ScaleBeatBehaviour>();
    beat->scaleMultiplierCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    beat->loopDuration = 2.0f;
    Frames(4, 0.25);  // the first frame runs Start before its Update
    EXPECT_FLOAT_EQ(beat->Timer(), 1.0f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.0f * 1.5f, 1e-5f) << "the curve at 0.5";
    beat->SetEnabled(false);
    // These frames pass while the component is disabled and must not count: the timer goes from 1
    // to 1.25 with the next enabled frame, not to 1.75.
    Frames(2, 0.25);
    beat->SetEnabled(true);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(beat->Timer(), 1.25f);
    // 1.25 + 3 x 0.25 = 2, the full loop, which must read as 0.
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(beat->Timer(), 0.0f) << "round the loop";
}

// The wanted world scale is reached through the local one: under a parent of (2, 4, 0.5), world x
// = 3 needs local 1.5 and world z = 1 needs local 2. Y is never switched on, so its 9 is ignored
// and the parent's 4 remains.
TEST_F(SceneBehaviours, GlobalScaleSetterSetsOnlyTheChosenAxes) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2.0f, 4.0f, 0.5f});
    for (const bool anyAxis : {false, true}) {
        auto* object = engine::GameObject::Create("Scaled", &parent->GetTransform());
        object->SetActive(false);
        auto* setter = object->AddComponent<GlobalScaleSetter>();
        setter->setX = anyAxis;
        setter->setZ = anyAxis;
        setter->scale = {3.0f, 9.0f, 1.0f};
        object->SetActive(true);
        const Vector3 lossy = object->GetTransform().LossyScale();
        if (anyAxis) {
            EXPECT_NEAR(lossy.x, 3.0f, 1e-5f);
            EXPECT_NEAR(lossy.y, 4.0f, 1e-5f) << "an axis not set keeps its world scale";
            EXPECT_NEAR(lossy.z, 1.0f, 1e-5f);
        } else {
            EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One()) << "no axis set: nothing changes";
        }
    }
}

TEST_F(SceneBehaviours, SmallOnesDoWhatTheySay) {
    // Rotation per physics step, about its own axes.
    auto* spinner = engine::GameObject::Create("Spinner");
    spinner->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    spinner->AddComponent<RotationBehaviour>()->anglePerTick = {0.0f, 0.0f, 10.0f};
    // Rounded, since the float quotient can fall just below a whole number and truncating would
    // lose a step. With a fixed step of 0.02 s this is 10 steps, or 100 degrees.
    const int steps = static_cast<int>(std::lround(0.2f / engine::Time::FixedDeltaTime()));
    world.Step(0.2);
    // The spin stands to the right of the starting tilt, which makes it a turn about the object's
    // own z axis. In the other order it would turn about the parent's z, and the right vector
    // would swing towards y instead of z.
    const Vector3 expected = (engine::Quaternion::Euler({90.0f, 0.0f, 0.0f}) *
                              engine::Quaternion::Euler({0.0f, 0.0f, 10.0f * static_cast<float>(steps)})) *
                             Vector3::Right();
    EXPECT_LT(Vector3::Distance(spinner->GetTransform().Right(), expected), 1e-4f);

    // The sprite check.
    for (const bool withSprite : {false, true}) {
        auto* object = engine::GameObject::Create("Sticker");
        object->SetActive(false);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        if (withSprite) {
            auto texture = std::make_shared<engine::Texture2D>(4, 4);
            renderer->SetSprite(engine::Sprite::Create(texture, {0.0f, 0.0f, 4.0f, 4.0f}));
        }
        object->AddComponent<DisableIfNoSprite>()->spriteRenderer = renderer;
        object->SetActive(true);
        // The check runs during the activation itself: without a sprite the object is already
        // inactive again when SetActive(true) returns, with no frame stepped.
        EXPECT_EQ(object->ActiveSelf(), withSprite);
    }

    // Destroy on disable.
    auto* temporary = engine::GameObject::Create("Temporary");
    auto* destroyer = temporary->AddComponent<DestroyOnDisableBehaviour>();
    const engine::Ref<engine::GameObject> ref(temporary);
    // Only the component is disabled, yet the whole object has to go; the step after it lets the
    // destruction take effect before the Ref is read.
    destroyer->SetEnabled(false);
    world.Step(0.05);
    EXPECT_EQ(ref.Get(), nullptr);

    // The raycast trigger, through its interface.
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<PointerDownRaycastTrigger>();
    int hits = 0;
    trigger->OnPointerDownRaycastHit.Subscribe([&hits] { ++hits; });
    // Called through the interface reference, as a caller that knows nothing of the concrete
    // trigger would do it.
    static_cast<IRaycastableOnPointerDown&>(*trigger).OnPointerDownRaycasted();
    EXPECT_EQ(hits, 1);

    // The debug error text.
    auto* debug = engine::CreateUiObject("Debug")->GetGameObject().AddComponent<Gameplay::DebugUI>();
    debug->errorText = debug->GetGameObject().AddComponent<engine::Text>();
    // Two decimals, rounded: cutting the digits off would show 0.63.
    debug->ChangeErrorText(0.6391f);
    EXPECT_EQ(debug->errorText->GetText(), "0.64");
}

}  // namespace
