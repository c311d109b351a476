#pragma once
// An on/off switch look driven by an animator with the states "On" and "Off" (a scene component).
//
//   enable          shows the end pose of "On" when Value() is true, else of "Off", at once (no transition)
//   SetValue(on)    nothing when `on` is the value and a value was set before; otherwise cross-fades the
//                   animator to "On" or "Off" over transitionDuration (x the state's length when
//                   useNormalizedTime, else seconds), stores it and raises OnValueChanged(on). The very first
//                   call always animates and raises
//   Toggle()        SetValue(!Value())
//
// Scene data: sbjAnimator, useNormalizedTime (default true), transitionDuration (default 0.1). Main thread.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ToggleController : public engine::Component {
public:
    static constexpr const char* kOnState = "On";
    static constexpr const char* kOffState = "Off";

    engine::Ref<engine::Animator> sbjAnimator;
    bool useNormalizedTime = true;
    float transitionDuration = 0.1f;

    engine::Event<bool> OnValueChanged;

    bool Value() const { return value_; }
    bool IsInit() const { return isInit_; }
    void SetValue(bool on);
    void Toggle() { SetValue(!value_); }

    void OnEnable() override;

private:
    bool value_ = false;
    bool isInit_ = false;
};
