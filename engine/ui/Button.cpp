/*
 * Pointer clicks and Press share one gate, so both behave alike.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        OnClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
