#pragma once
// The dissolve animation of the change to the Trial stage (a scene component): the only operation of the
// skins model's "Change To Trial" process.
//
//   created                 listens to the model's OnStageChanged and registers ChangeToTrialOperation
//                           with the process
//   OnStageChanged(stage)   Trial while some skin is still locked: after animatorYield seconds of game time
//                           (at once for 0) sbjAnimator is reset to its initial state and enabled, and the
//                           animation runs (IsUpdating). Other stages: nothing
//   every frame, running    "_Radius" of imageRenderer's material = DissolveRadius (the animation drives it)
//   ChangeToTrialOperation(done)   (the process's start) keeps `done`; when the animation has already ended
//                           in this change, `done` runs at once, so the process cannot wait for ever
//   OnAnimationClosed()     (the animation's end event) logs the object's name; runs the kept callback, if
//                           any, and forgets it
//   application quit        a kept callback runs, so a pending change completes
//   disabled                the animation stops (IsUpdating false, the animator disabled)
//   destroyed               stops listening and unregisters (while the model exists)
//
// Scene data: sbjAnimator (its default state is the idle pose; its dissolve state calls OnAnimationClosed at
// its end), imageRenderer, animatorYield. Main thread only.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/ObservableProcess.h"

class ToTrialAnimationController : public engine::Component {
public:
    static const int Radius;

    engine::Ref<engine::Animator> sbjAnimator;
    engine::Ref<engine::Image> imageRenderer;
    float animatorYield = 0.0f;
    float DissolveRadius = 1.0f;

    bool IsUpdating() const { return update_; }
    bool HasPendingCallback() const { return static_cast<bool>(changeToTrialOperationCallback_); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void OnStageChanged(GlobalSkinsProcessor::SkinChangeStage stage);
    void ChangeToTrialOperation(ObservableProcess::CompletionCallback callback);
    void OnAnimationClosed();

private:
    void Play();
    void InvokeCallback();

    bool update_ = false;
    // The animation ended before the process asked for it (a scene whose dissolve is shorter than the fade).
    bool closedEarly_ = false;
    ObservableProcess::CompletionCallback changeToTrialOperationCallback_;
    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::EventToken stageChanged_;
    engine::EventToken operation_;
};
