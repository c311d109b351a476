/*
 * Runs the two-step hand tutorial from gameplay events, with actionIndex_ at 0 in the first step
 * and 1 in the second. OnButtonUp moves it on or ends it, while a first touch or a give-up just
 * hides the hand or brings it back. The hand and the text run endless tweens, so each tween is
 * killed before its object is hidden or its motion replaced.
 */
#include "game/ui/TutorialCanvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/core/GameplayController.h"
#include "game/core/GameplayEvents.h"
#include "game/mechanics/BandController.h"

namespace UI {

using Gameplay::GameplayEvents;

void TutorialCanvas::OnEnable() {
    ShowHand(false);
    actionIndex_ = 0;
    if (engine::Canvas* c = canvas.Get()) {
        c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(engine::Camera::Main());
        c->SetPlaneDistance(kPlaneDistance);
    }
    firstTouch_ = GameplayEvents::OnFirstTouch.Subscribe([this] { OnFirstTouch(); });
    buttonUp_ = GameplayEvents::OnButtonUp.Subscribe([this] { OnButtonUp(); });
    giveUp_ = GameplayEvents::OnGiveUp.Subscribe([this] { OnGiveUp(); });
    // The callback may run after the tutorial is gone or disabled, so it holds a Ref and checks
    // both instead of capturing `this`.
    HolmGames::CoroutineSystem::CoroutineManager::DoAfterUpdate([self = engine::Ref<TutorialCanvas>(this)] {
        if (TutorialCanvas* tutorial = self.Get(); tutorial != nullptr && tutorial->IsActiveAndEnabled())
            tutorial->StartFirstStep();
    });
}

void TutorialCanvas::OnDisable() {
    GameplayEvents::OnFirstTouch.Unsubscribe(firstTouch_);
    GameplayEvents::OnButtonUp.Unsubscribe(buttonUp_);
    GameplayEvents::OnGiveUp.Unsubscribe(giveUp_);
}

void TutorialCanvas::StartFirstStep() {
    ShowHand(true);
    Show(mask_hor, true);
    Show(mask_ver, false);
    Gesture(handFinalPositionHolder1, handFinalPositionHolder2, kGestureSeconds);
    PulseText();
}

void TutorialCanvas::OnFirstTouch() {
    ShowHand(false);
}

namespace {

// A level of one band has no second band to guide: the tutorial ends with the first one.
bool LevelHasNoBandLeft() {
    // With BandCount at 1, a one-move level gives 1 >= 1, so no band is left; a two-move level
    // gives 1 >= 2, so one is. A missing flow or band controller counts as bands left, which keeps
    // the second step.
    const auto* flow = engine::Object::FindObjectOfType<Gameplay::GameplayController>();
    const Gameplay::BandController* bands = flow != nullptr ? flow->bandController.Get() : nullptr;
    return bands != nullptr && bands->BandCount() >= flow->LevelMoveCount();
}

}  // namespace

void TutorialCanvas::OnButtonUp() {
    // In the second step actionIndex_ is 1, so this test fails and the release falls through to
    // the ending below.
    if (actionIndex_ == 0 && !LevelHasNoBandLeft()) {
        ShowHand(true);
        actionIndex_ = 1;
        Show(mask_hor, false);
        Show(mask_ver, true);
        Gesture(handFinalPositionHolder3, handFinalPositionHolder4, kGestureSeconds);
        PulseText();
        return;
    }
    if (engine::Text* text = tutorialText.Get()) {
        // The pulse loops without end, so it has to be stopped by hand.
        engine::Tweens::Kill(text->GetTransform());
        text->GetGameObject().SetActive(false);
    }
    Destroy(&GetGameObject());
}

void TutorialCanvas::OnGiveUp() {
    // The touch killed the hand's tween when it hid the hand, so showing it is not enough: the
    // gesture is built anew. actionIndex_ stays as it is, and the same step repeats.
    ShowHand(true);
    if (actionIndex_ == 0)
        Gesture(handFinalPositionHolder1, handFinalPositionHolder2, kGiveUpGestureSeconds);
    else
        Gesture(handFinalPositionHolder3, handFinalPositionHolder4, kGiveUpGestureSeconds);
}

void TutorialCanvas::Gesture(const engine::Ref<engine::Transform>& from,
                             const engine::Ref<engine::Transform>& to, float seconds) {
    engine::Image* image = hand.Get();
    // Without the hand or either holder nothing is touched, and a gesture already running goes on.
    if (image == nullptr || from.Get() == nullptr || to.Get() == nullptr)
        return;
    engine::Transform& t = image->GetTransform();
    engine::Tweens::Kill(t);
    // Move names only the target, so the hand is put at the start first. Each Restart loop then
    // jumps back there instead of travelling back.
    t.SetPosition(from->Position());
    engine::Tweens::Move(t, to->Position(), seconds).SetLoops(-1, engine::LoopType::Restart);
}

void TutorialCanvas::PulseText() {
    engine::Text* text = tutorialText.Get();
    if (text == nullptr)
        return;
    // One pulse at a time: a new step starts it over from the resting scale.
    engine::Transform& t = text->GetTransform();
    engine::Tweens::Kill(t);
    // A pulse killed halfway could leave the text at 1.1, and the new one would then swing between
    // 1.1 and 1.2 instead of 1 and 1.2.
    t.SetLocalScale(engine::Vector3::One());
    engine::Tweens::Scale(t, kTextPulseScale, kTextPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialCanvas::ShowHand(bool shown) {
    engine::Image* image = hand.Get();
    if (image == nullptr)
        return;
    // Hiding also ends the motion, so a caller that shows the hand again must follow with Gesture,
    // or it stands still.
    if (!shown)
        engine::Tweens::Kill(image->GetTransform());
    image->GetGameObject().SetActive(shown);
}

void TutorialCanvas::Show(const engine::Ref<engine::SpriteMask>& mask, bool shown) {
    if (engine::SpriteMask* m = mask.Get())
        m->GetGameObject().SetActive(shown);
}

}  // namespace UI
