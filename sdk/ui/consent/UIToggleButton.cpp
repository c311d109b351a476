/*
 * Keeps a switch's picture in step with its State: the methods that change State redraw at once,
 * while code that writes the public field directly has to call SetAppearance itself.
 */
#include "sdk/ui/consent/UIToggleButton.h"

namespace veko {

void UIToggleButton::SetAppearance() {
    if (engine::Image* image = Base.Get())
        image->SetSprite(State ? TurnedOnSprite : TurnedOffSprite);
}

void UIToggleButton::Toggle() {
    State = !State;
    SetAppearance();
}

void UIToggleButton::Toggle(bool state) {
    State = state;
    SetAppearance();
}

void UIToggleButton::SetState(bool state) {
    State = state;
    SetAppearance();
}

}  // namespace veko
