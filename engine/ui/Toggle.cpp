#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_)
        return;
    isOn_ = value;
    OnValueChanged.Raise(value);
}

void Toggle::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
