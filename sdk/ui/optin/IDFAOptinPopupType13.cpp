#include "sdk/ui/optin/IDFAOptinPopupType13.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/optin/OptinLayout.h"

namespace veko {

IDFAOptinPopupType13* IDFAOptinPopupType13::Build(engine::RectTransform& parent) {
    optin_layout::Card card = optin_layout::BuildCard(parent, "IDFAOptinPopupType13", {812.0f, 980.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType13>();
    engine::RectTransform& panel = *card.panel;
    popup->CatIcon = TopPicture(panel, "CatIcon", "cat");
    popup->WarningIcon = TopPicture(panel, "WarningIcon", "warning");
    popup->GamesIcon = TopPicture(panel, "GamesIcon", "games");
    popup->BuildTextsAndButtons(panel);
    return popup;
}

}  // namespace veko
