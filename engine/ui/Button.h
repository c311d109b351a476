#pragma once
// A push button: raises OnClick when clicked (pointer down and up on it, see EventSystem.h).
//
//   OnClick      subscribe handlers here; they run in subscription order
//   Press()      what a click does, for code and tests that press without a pointer
//
// Whether a click raises OnClick (one row each in ButtonTest):
//   component active and enabled   Interactable   every canvas group above interactable   OnClick
//   yes                            yes            yes                                     raised
//   yes                            no             yes                                     not raised
//   yes                            yes            no                                      not raised
//   no (disabled or inactive)      yes            yes                                     not raised
//
// Example:
//   button->OnClick.Subscribe([] { OpenSettings(); });

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    void Press();
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
