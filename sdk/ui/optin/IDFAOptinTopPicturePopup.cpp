/*
 * Supplies the shared body of popups that show one of three top pictures above a title, a
 * description and two buttons. A variant calls BuildTextsAndButtons once, and Refresh then brings
 * the popup to its normal view. OnClickedNo switches between that view and a more-information
 * view, using moreInfoTransitioned_ to remember which one is up.
 */
#include "sdk/ui/optin/IDFAOptinTopPicturePopup.h"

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

engine::Image* IDFAOptinTopPicturePopup::TopPicture(engine::RectTransform& panel, const char* name,
                                                    const char* icon) {
    // The pictures share one position and size, so they would overlap if Refresh left more than
    // one active.
    return ImageAt(panel, name, OptinSprites::Icon(icon), {0.0f, 330.0f}, {200.0f, 200.0f});
}

void IDFAOptinTopPicturePopup::BuildTextsAndButtons(engine::RectTransform& panel) {
    TitleText = Label(panel, "Title", "", {0.0f, 150.0f}, {720.0f, 150.0f}, 46.0f, Color::Black());
    DescText = Label(panel, "Desc", "", {0.0f, -40.0f}, {720.0f, 220.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton yes =
        ButtonAt(panel, "OptionYes", "", {0.0f, -260.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    LabelledButton no = ButtonAt(panel, "OptionNo", "", {0.0f, -390.0f}, {620.0f, 90.0f}, 34.0f, kLinkBlue);
    OptionYesText = yes.label;
    OptionNoText = no.label;
    OptionYesButton = yes.button;
    OptionNoButton = no.button;
    Bind(*yes.button, *this, &IDFAOptinTopPicturePopup::OnClickedYes);
    Bind(*no.button, *this, &IDFAOptinTopPicturePopup::OnClickedNo);
}

void IDFAOptinTopPicturePopup::Refresh() {
    // A null title means BuildTextsAndButtons has not run, in which case the button pointers used
    // below are null too.
    if (TitleText == nullptr)
        return;
    // The more-information view hides the yes button, so each refresh has to bring it back.
    OptionYesButton->GetGameObject().SetActive(true);
    OptionNoButton->GetGameObject().SetActive(true);
    const Pictures pictures = TopPictures();
    for (engine::Image* picture : {pictures.warning, pictures.games, pictures.fallback})
        picture->GetGameObject().SetActive(false);
    SetTextsFrom(-1, {TitleText, DescText, OptionYesText, OptionNoText});
    // The order sets the priority: with both icon extras present the warning picture wins, and
    // with neither the fallback is shown.
    engine::Image* shown = Has(Extras::WarningIcon) ? pictures.warning
                           : Has(Extras::GamesIcon) ? pictures.games
                                                    : pictures.fallback;
    shown->GetGameObject().SetActive(true);
    AfterRefresh();
}

void IDFAOptinTopPicturePopup::OnClickedYes() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedYes(true);
}

void IDFAOptinTopPicturePopup::OnClickedNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    if (!Has(Extras::MoreInfoTransition)) {
        ui->OnClickedNo();
        return;
    }
    if (moreInfoTransitioned_) {
        moreInfoTransitioned_ = false;
        // Refresh rewrites the description and the no label, which the first click had replaced.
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
