#include "sdk/ui/optin/IDFAOptinPopupType14.h"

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

IDFAOptinPopupType14* IDFAOptinPopupType14::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType14", {812.0f, 980.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType14>();
    engine::RectTransform& panel = *card.panel;
    popup->DefaultTopImage =
        ImageAt(panel, "DefaultTopImage", OptinSprites::Icon("logo"), {0.0f, 330.0f}, {200.0f, 200.0f});
    popup->WarningImage =
        ImageAt(panel, "WarningImage", OptinSprites::Icon("warning"), {0.0f, 330.0f}, {200.0f, 200.0f});
    popup->OldImage = ImageAt(panel, "OldImage", OptinSprites::Icon("old"), {0.0f, 330.0f}, {200.0f, 200.0f});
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
    Bind(*yes.button, *popup, &IDFAOptinPopupType14::OnClickedYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType14::OnClickedNo);
    return popup;
}

void IDFAOptinPopupType14::Refresh() {
    if (TitleText == nullptr)
        return;
    OptionYesButton->GetGameObject().SetActive(true);
    OptionNoButton->GetGameObject().SetActive(true);
    for (engine::Image* picture : {WarningImage, OldImage, DefaultTopImage})
        picture->GetGameObject().SetActive(false);
    SetTextsFrom(-1, {TitleText, DescText, OptionYesText, OptionNoText});
    engine::Image* shown = Has(Extras::WarningIcon) ? WarningImage
                           : Has(Extras::GamesIcon) ? OldImage
                                                    : DefaultTopImage;
    shown->GetGameObject().SetActive(true);
    TitleText->SetText(IDFAOptinUI::TranslateText(TitleText->GetText()));
}

void IDFAOptinPopupType14::OnClickedYes() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedYes(true);
}

void IDFAOptinPopupType14::OnClickedNo() {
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
