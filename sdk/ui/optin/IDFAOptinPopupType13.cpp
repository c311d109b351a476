#include "sdk/ui/optin/IDFAOptinPopupType13.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinPopupType13* IDFAOptinPopupType13::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType13", {812.0f, 980.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType13>();
    engine::RectTransform& panel = *card.panel;
    popup->CatIcon = ImageAt(panel, "CatIcon", OptinSprites::Icon("cat"), {0.0f, 330.0f}, {200.0f, 200.0f});
    popup->WarningIcon =
        ImageAt(panel, "WarningIcon", OptinSprites::Icon("warning"), {0.0f, 330.0f}, {200.0f, 200.0f});
    popup->GamesIcon =
        ImageAt(panel, "GamesIcon", OptinSprites::Icon("games"), {0.0f, 330.0f}, {200.0f, 200.0f});
    popup->TitleText = Label(panel, "Title", "", {0.0f, 150.0f}, {720.0f, 150.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, -40.0f}, {720.0f, 220.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton yes =
        ButtonAt(panel, "OptionYes", "", {0.0f, -260.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    LabelledButton no = ButtonAt(panel, "OptionNo", "", {0.0f, -390.0f}, {620.0f, 90.0f}, 34.0f, kLinkBlue);
    popup->OptionYesText = yes.label;
    popup->OptionNoText = no.label;
    popup->OptionYesButton = yes.button;
    popup->OptionNoButton = no.button;
    Bind(*yes.button, *popup, &IDFAOptinPopupType13::OnClickedYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType13::OnClickedNo);
    return popup;
}

void IDFAOptinPopupType13::Refresh() {
    if (TitleText == nullptr)
        return;
    OptionYesButton->GetGameObject().SetActive(true);
    OptionNoButton->GetGameObject().SetActive(true);
    for (engine::Image* picture : {WarningIcon, GamesIcon, CatIcon})
        picture->GetGameObject().SetActive(false);
    SetTextsFrom(-1, {TitleText, DescText, OptionYesText, OptionNoText});
    engine::Image* shown = Has(Extras::WarningIcon) ? WarningIcon
                           : Has(Extras::GamesIcon) ? GamesIcon
                                                    : CatIcon;
    shown->GetGameObject().SetActive(true);
}

void IDFAOptinPopupType13::OnClickedYes() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedYes(true);
}

void IDFAOptinPopupType13::OnClickedNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    if (!Has(Extras::MoreInfoTransition)) {
        ui->OnClickedNo();
        return;
    }
    if (moreInfoTransitioned_) {
        moreInfoTransitioned_ = false;
        Refresh();
        return;
    }
    moreInfoTransitioned_ = true;
    if (const IDFAOptinUI::DataExtra* entry = ExtraData(Extras::MoreInfoTransition)) {
        OptionNoText->SetText(OptinTexts::Back);
        DescText->SetText(entry->text());
        OptionYesButton->GetGameObject().SetActive(false);
    }
}

}  // namespace veko
