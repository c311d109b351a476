/*
 * Builds a card with a title, a description and one yes button, fills its texts on refresh, and
 * passes the click to the controller. Build must run first, since SetTexts writes through the
 * label pointers it stores.
 */
#include "sdk/ui/optin/IDFAOptinPopupType9.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinLayout.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinPopupType9* IDFAOptinPopupType9::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType9", {812.0f, 760.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType9>();
    popup->TitleText =
        Label(*card.panel, "Title", "", {0.0f, 230.0f}, {720.0f, 200.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(*card.panel, "Desc", "", {0.0f, 10.0f}, {720.0f, 230.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton yes = ButtonAt(*card.panel, "OptionYes", "", {0.0f, -260.0f}, {620.0f, 110.0f}, 40.0f,
                                  Color::White(), kLinkBlue);
    // The button is created with an empty label; keeping the pointer lets SetTexts fill it later.
    popup->OptionYes = yes.label;
    Bind(*yes.button, *popup, &IDFAOptinPopupType9::OnOptionYes);
    return popup;
}

void IDFAOptinPopupType9::SetTexts() {
    // TitleText stands for all three labels, which Build sets together. The fourth slot is null
    // because there is no second button to label.
    if (TitleText != nullptr)
        SetTextsFrom(-1, {TitleText, DescText, OptionYes, nullptr});
}

void IDFAOptinPopupType9::OnOptionYes() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedYes(false);
}

}  // namespace veko
