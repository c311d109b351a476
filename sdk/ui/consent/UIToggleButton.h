#pragma once
// A two-picture switch: Base shows TurnedOnSprite while State is true, else TurnedOffSprite. Used by the
// consent panels and the opt-in popups; a button on the same object is bound to the panel's handler.
//
//   Base, TurnedOffSprite, TurnedOnSprite, State   set on the template (State false unless authored on)
//   SetAppearance()         Base shows the picture of State; also run when the component is created
//   Toggle()                flips State;      Toggle(state), SetState(state): sets it;  each then
//   SetAppearance IsOn()                  State
// Main thread.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "sdk/core/VekoComponent.h"

namespace veko {

class UIToggleButton : public VekoComponent {
public:
    engine::Ref<engine::Image> Base;
    std::shared_ptr<engine::Sprite> TurnedOffSprite;
    std::shared_ptr<engine::Sprite> TurnedOnSprite;
    bool State = false;

    void Awake() override { SetAppearance(); }

    void SetAppearance();
    void Toggle();
    void Toggle(bool state);
    void SetState(bool state);
    bool IsOn() const { return State; }
};

}  // namespace veko
