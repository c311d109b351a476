/*
 * Moves the hint button between its two places and keeps isActive_, which decides whether a failed
 * level starts the pulse. Video loading, level results, set-up and the player's press all end in
 * Slide or the pulse. OnEnable subscribes the three handlers and OnDisable gives back the same
 * tokens.
 */
#include "game/ui/HintButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameplayController.h"
#include "game/feedback/VibrationController.h"
#include "game/ui/RewardedVideo.h"

namespace UI {

using Gameplay::GameplayEvents;

void HintButton::OnEnable() {
    loaded_ = Gameplay::RewardedVideo::Loaded().Subscribe([this] { OnRewardedLoaded(); });
    failed_ = GameplayEvents::OnLevelFailed.Subscribe([this] { OnLevelFailed(); });
    successful_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
    if (engine::RectTransform* rect = panel.Get()) {
        engine::Vector2 position = rect->AnchoredPosition();
        position.x = passiveXPos;
        rect->SetAnchoredPosition(position);
    }
}

void HintButton::OnDisable() {
    Gameplay::RewardedVideo::Loaded().Unsubscribe(loaded_);
    GameplayEvents::OnLevelFailed.Unsubscribe(failed_);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successful_);
}

void HintButton::Initialize() {
    if (engine::RectTransform* rect = panel.Get())
        engine::Tweens::Kill(*rect);
    StopPulse();
    isActive_ = Gameplay::RewardedVideo::IsLoaded();
    Slide(isActive_ ? activeXPos : passiveXPos, isActive_);
}

void HintButton::OnRewardedLoaded() {
    // A load that arrives while input is off isn't recorded here, but it isn't lost: the next
    // Initialize asks IsLoaded itself.
    if (!GameplayEvents::IsInputOn())
        return;
    Slide(activeXPos, true);
    isActive_ = true;
}

void HintButton::OnLevelFailed() {
    if (!isActive_)
        return;
    if (HolmGames::UI::UiLoopAnimation* pulse = loopAnimation.Get())
        pulse->Play(true);
}

void HintButton::OnLevelSuccessful() {
    StopPulse();
    // Out with the slide-in's ease: the win's exit overshoots instead of pulling back.
    Slide(passiveXPos, true);
}

void HintButton::OnHintButtonPressed() {
    Core::VibrationController::StopAllHaptics();
    // The reply comes through a callback that may outlive this button, so it holds a Ref and
    // checks it; a bare this could dangle.
    const engine::Ref<HintButton> self(this);
    Gameplay::RewardedVideo::ShowThroughGame(
        [self](bool isSuccessful) {
            if (HintButton* button = self.Get())
                button->OnVideoCompleted(isSuccessful);
        },
        kPlacement);
}

void HintButton::Move() {
    isActive_ = !isActive_;
    Slide(isActive_ ? activeXPos : passiveXPos, isActive_);
}

void HintButton::OnVideoCompleted(bool isSuccessful) {
    // Without a reward the button keeps its place, flag and pulse, so the player can press it
    // again.
    if (!isSuccessful)
        return;
    if (Gameplay::GameplayController* flow = gameplayController.Get())
        flow->GiveHint();
    // With the flag down, a later OnLevelFailed doesn't start the pulse on a button that has slid
    // out.
    isActive_ = false;
    StopPulse();
    Slide(passiveXPos, false);
}

void HintButton::Slide(float x, bool in) {
    engine::RectTransform* rect = panel.Get();
    if (rect == nullptr)
        return;
    engine::Tweens::Kill(*rect);
    engine::UiTweens::AnchorPosX(*rect, x, kSlideDuration)
        .SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack);
}

void HintButton::StopPulse() {
    if (HolmGames::UI::UiLoopAnimation* pulse = loopAnimation.Get())
        pulse->Stop();
}

}  // namespace UI
