#pragma once
// The hint button (a scene component): it slides in from the screen edge while a rewarded video is ready
// and, once the player has watched one, gives the hint.
//
//   enabled                   listens to RewardedVideo::Loaded(), GameplayEvents::OnLevelFailed and
//                             OnLevelSuccessful; the panel goes to anchored x passiveXPos at once (y kept)
//   disabled                  stops listening
//   Initialize()              (the HUD hub at every set-up) the panel's tweens end; the pulse stops; a loaded
//                             video slides it in (IsActive), otherwise out (not IsActive)
//   a video finished loading  only while GameplayEvents::IsInputOn: slides in (IsActive)
//   level failed              while IsActive: the attention pulse starts, after its delay
//   level won                 the pulse stops; to passiveXPos in 0.5 s with the slide-in's out-back ease;
//                             IsActive unchanged (the next Initialize decides)
//   OnHintButtonPressed()     stops every haptic; a rewarded video through the game's ads controller with
//                             the placement "提示". Reward: GameplayController::GiveHint, not IsActive, the
//                             pulse stops, slides out. No reward: nothing
//   Move()                    toggles between in and out (nothing calls it)
//
// Slide in: anchored x to activeXPos in 0.5 s, out-back. Slide out: to passiveXPos in 0.5 s, in-back. A new
// slide replaces a running one.
// Scene data: gameplayController, passiveXPos, activeXPos, panel, loopAnimation. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UiLoopAnimation.h"

namespace Gameplay {
class GameplayController;
}

namespace UI {

class HintButton : public engine::Component {
public:
    static constexpr const char* kPlacement = "提示";
    static constexpr float kSlideDuration = 0.5f;

    engine::Ref<Gameplay::GameplayController> gameplayController;
    float passiveXPos = 0.0f;
    float activeXPos = 0.0f;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<HolmGames::UI::UiLoopAnimation> loopAnimation;

    bool IsActive() const { return isActive_; }

    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void OnRewardedLoaded();
    void OnLevelFailed();
    void OnLevelSuccessful();
    void OnHintButtonPressed();
    void Move();

private:
    void OnVideoCompleted(bool isSuccessful);
    void Slide(float x, bool in);
    void StopPulse();

    bool isActive_ = false;
    engine::Tween slide_;  // only the slide: a new one replaces it, the pulse is left alone
    engine::EventToken loaded_;
    engine::EventToken failed_;
    engine::EventToken successful_;
};

}  // namespace UI
