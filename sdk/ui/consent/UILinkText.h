#pragma once
// A label whose text is an address: a tap (OnLinkClicked, bound to a button on the same object) opens it,
// when it is on the privacy site (ConsentTexts::OpenAddress).
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/core/VekoComponent.h"

namespace veko {

class UILinkText : public VekoComponent {
public:
    void Awake() override;
    void OnLinkClicked();

private:
    engine::Ref<engine::Text> text_;
};

}  // namespace veko
