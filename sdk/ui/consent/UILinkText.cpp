/*
 * Finds the label on its own object in Awake and opens that label's plain text as an address when
 * tapped.
 */
#include "sdk/ui/consent/UILinkText.h"

#include "engine/ui/RichText.h"
#include "sdk/ui/consent/ConsentTexts.h"

namespace veko {

void UILinkText::Awake() {
    text_ = GetComponent<engine::Text>();
}

void UILinkText::OnLinkClicked() {
    if (engine::Text* text = text_.Get())
        ConsentTexts::OpenAddress(text->PlainText(), "OnLinkClicked");
}

}  // namespace veko
