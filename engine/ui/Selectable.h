#pragma once
// Base of the UI controls (Button, Toggle).
//
//   Interactable / SetInteractable   the control's own switch (default true)
//   IsInteractable                   its own switch and every canvas group above it interactable
//
// A control reacts to a click only while IsActiveAndEnabled() and IsInteractable().

#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

}  // namespace engine
