/*
 * Joins two things that may finish in either order: the dissolve animation, started by a stage
 * change, and the process operation, which hands over a completion callback. Whichever comes
 * second triggers the callback, with closedEarly_ recording an animation that ended first. Play
 * sets update_ and OnDisable clears it; while it is set, Update copies DissolveRadius to the
 * material.
 */
#include "game/skins/panels/ToTrialAnimationController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "foundation/timing/ComponentExtensions.h"

const int ToTrialAnimationController::Radius = engine::Shader::PropertyToID("_Radius");

void ToTrialAnimationController::Awake() {
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    if (skins == nullptr)
        return;
    skins_ = skins;
    stageChanged_ = skins->OnStageChanged.Subscribe(
        [this](GlobalSkinsProcessor::SkinChangeStage stage) { OnStageChanged(stage); });
    operation_ = skins->ChangeToTrialProcess().RegisterOperation(
        [this](ObservableProcess::CompletionCallback done) { ChangeToTrialOperation(std::move(done)); });
}

void ToTrialAnimationController::OnDestroy() {
    if (GlobalSkinsProcessor* skins = skins_.Get()) {
        skins->OnStageChanged.Unsubscribe(stageChanged_);
        skins->ChangeToTrialProcess().UnregisterOperation(operation_);
    }
}

void ToTrialAnimationController::OnStageChanged(GlobalSkinsProcessor::SkinChangeStage stage) {
    GlobalSkinsProcessor* skins = skins_.Get();
    if (stage != GlobalSkinsProcessor::SkinChangeStage::Trial || skins == nullptr ||
        skins->AllRewardedSkinsUnlocked())
        return;
    if (animatorYield > 0.0f)
        ComponentExtensions::Invoke(*this, animatorYield, [this] { Play(); });
    else
        Play();
}

void ToTrialAnimationController::Play() {
    // An early end left over from a previous run must not complete the next change.
    closedEarly_ = false;
    if (engine::Animator* animator = sbjAnimator.Get()) {
        animator->Rebind();
        animator->SetEnabled(true);
    }
    update_ = true;
}

void ToTrialAnimationController::Update() {
    if (!update_)
        return;
    if (engine::Image* image = imageRenderer.Get())
        image->Material()->SetFloat(Radius, DissolveRadius);
}

void ToTrialAnimationController::ChangeToTrialOperation(ObservableProcess::CompletionCallback callback) {
    changeToTrialOperationCallback_ = std::move(callback);
    // Reading the flag also clears it, so one early end completes one operation and a later
    // operation waits for its own animation.
    if (std::exchange(closedEarly_, false))
        InvokeCallback();
}

void ToTrialAnimationController::OnAnimationClosed() {
    engine::Logger::Log(GetGameObject().Name());
    if (!changeToTrialOperationCallback_) {
        // The end counts as early only once Play has run; with update_ false the event leaves no
        // mark for a later operation to find.
        closedEarly_ = update_;
        return;
    }
    InvokeCallback();
}

void ToTrialAnimationController::InvokeCallback() {
    // The member is emptied before the call, so a callback that leads back here is not run twice,
    // and a new callback stored during the call is not erased afterwards.
    ObservableProcess::CompletionCallback callback = std::exchange(changeToTrialOperationCallback_, {});
    if (callback)
        callback();
}

void ToTrialAnimationController::OnApplicationQuit() {
    InvokeCallback();
}

void ToTrialAnimationController::OnDisable() {
    update_ = false;
    if (engine::Animator* animator = sbjAnimator.Get())
        animator->SetEnabled(false);
}
