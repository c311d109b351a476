#pragma once
// An on/off switch: a click flips it; OnValueChanged reports every change of IsOn, and only changes.
//
//   IsOn / SetIsOn             SetIsOn with a new value raises OnValueChanged(value); with the current one,
//                              nothing
//   SetIsOnWithoutNotify       change the value silently (to show a stored state)
//   OnValueChanged             subscribe handlers here
//   Press()                    what a click does: flips IsOn, under the same rules as a click
//
// What a click does (one row each in ToggleTest):
//   active and enabled, IsInteractable    IsOn before   IsOn after   OnValueChanged
//   yes                                   false         true         (true)
//   yes                                   true          false        (false)
//   no                                    any           unchanged    not raised
// And calls from code, whatever the interactable state:
//   SetIsOn(v), v != IsOn                               v            (v)
//   SetIsOn(v), v == IsOn                               unchanged    not raised
//   SetIsOnWithoutNotify(v)                             v            not raised
//
// Example:
//   toggle->OnValueChanged.Subscribe([](bool on) { Sound::SetEnabled(on); });

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void Press();
    void OnPointerClick(const PointerEventData& data) override;

private:
    bool isOn_ = false;
};

}  // namespace engine
