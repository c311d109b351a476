#include "sdk/ui/optin/IDFAOptinPopupType14.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinLayout.h"

namespace veko {

IDFAOptinPopupType14* IDFAOptinPopupType14::Build(engine::RectTransform& parent) {
    optin_layout::Card card = optin_layout::BuildCard(parent, "IDFAOptinPopupType14", {812.0f, 980.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType14>();
    engine::RectTransform& panel = *card.panel;
    popup->DefaultTopImage = TopPicture(panel, "DefaultTopImage", "logo");
    popup->WarningImage = TopPicture(panel, "WarningImage", "warning");
    popup->OldImage = TopPicture(panel, "OldImage", "old");
    popup->BuildTextsAndButtons(panel);
    return popup;
}

void IDFAOptinPopupType14::AfterRefresh() {
    TitleText->SetText(IDFAOptinUI::TranslateText(TitleText->GetText()));
}

}  // namespace veko
