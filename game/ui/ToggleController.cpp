/*
 * Drives the animator from value_: a change cross-fades, an enable jumps to the settled pose.
 */
#include "game/ui/ToggleController.h"

void ToggleController::OnEnable() {
    if (engine::Animator* animator = sbjAnimator.Get())
        animator->Play(value_ ? kOnState : kOffState, 0, 1.0f);
}

void ToggleController::SetValue(bool on) {
    // isInit_ lets a first SetValue(false) through although value_ already starts as false.
    if (on == value_ && isInit_)
        return;
    isInit_ = true;
    if (engine::Animator* animator = sbjAnimator.Get()) {
        const char* state = on ? kOnState : kOffState;
        if (useNormalizedTime)
            animator->CrossFade(state, transitionDuration, 0);
        else
            animator->CrossFadeInFixedTime(state, transitionDuration, 0);
    }
    // Stored before the event, so a listener reading Value() gets the new state.
    value_ = on;
    OnValueChanged.Raise(on);
}
