/*
 * Builds a card whose title and icon slide between two layouts, and turns its clicks into calls on
 * the IDFAOptinUI controller. hasTransitioned_ selects the layout: OnOptionNo sets it and slides
 * both up, after which OnOptionYes means "back" and runs Refresh, which clears it and slides them
 * down again. Refresh also restarts the close button's clock, and Update shows that button once
 * the clock says so. Refresh does nothing until Build has filled the widget pointers.
 */
#include "sdk/ui/optin/IDFAOptinPopupType4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

namespace {

using namespace optin_layout;
using engine::Color;

// Positions set on a rect anchored here count from the middle of the card's top edge, so a
// negative y is a distance downwards: on the 1000 high card, y = -422 lies 78 above the centre.
void AnchorToTop(engine::RectTransform& rect) {
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
}

}  // namespace

IDFAOptinPopupType4* IDFAOptinPopupType4::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType4", {812.0f, 1000.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType4>();
    engine::RectTransform& panel = *card.panel;
    popup->CanvasGroup = Group(panel);
    popup->GameIconImage =
        ImageAt(panel, "GameIcon", OptinSprites::Icon("logo"), {0.0f, 0.0f}, {200.0f, 200.0f});
    AnchorToTop(popup->GameIconImage->GetRectTransform());
    popup->GameIconImage->GetRectTransform().SetAnchoredPosition3D(popup->initialIconPos_);
    popup->TitleText = Label(panel, "Title", "", {0.0f, 0.0f}, {720.0f, 200.0f}, 46.0f, Color::Black());
    AnchorToTop(popup->TitleText->GetRectTransform());
    popup->TitleText->GetRectTransform().SetAnchoredPosition3D(popup->initialTextPos_);
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, -60.0f}, {720.0f, 200.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    LabelledButton yes =
        ButtonAt(panel, "OptionYes", "", {0.0f, -300.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    LabelledButton no = ButtonAt(panel, "OptionNo", "", {0.0f, -420.0f}, {620.0f, 90.0f}, 34.0f, kLinkBlue);
    popup->OptionYes = yes.label;
    popup->OptionNo = no.label;
    Bind(*yes.button, *popup, &IDFAOptinPopupType4::OnOptionYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType4::OnOptionNo);
    LabelledButton x =
        ButtonAt(panel, "XButton", "", {350.0f, 450.0f}, {60.0f, 60.0f}, 30.0f, Color::Black());
    ImageAt(*x.button->GetGameObject().GetComponent<engine::RectTransform>(), "Cross", OptinSprites::Cross(),
            {0.0f, 0.0f}, {44.0f, 44.0f}, Color(0.5f, 0.5f, 0.5f));
    popup->XButton = x.button;
    Bind(*x.button, *popup, &IDFAOptinPopupType4::OnXButtonClick);
    return popup;
}

// The button appears only when Tick returns true for the frame's time; hiding it again is left to
// Refresh.
void IDFAOptinPopupType4::Update() {
    if (xButton_.Tick(engine::Time::DeltaTime()) && XButton != nullptr)
        XButton->GetGameObject().SetActive(true);
}

bool IDFAOptinPopupType4::XButtonShown() const {
    return XButton != nullptr && XButton->GetGameObject().ActiveSelf();
}

void IDFAOptinPopupType4::MoveTitleAndIcon(engine::Vector3 title, engine::Vector3 icon,
                                           bool thenShowMoreInfo) {
    // Append starts the title's move and Join runs the icon's beside it, so the whole sequence
    // lasts 0.3 s, not 0.6 s.
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::UiTweens::AnchorPos(TitleText->GetRectTransform(), {title.x, title.y}, 0.3f));
    sequence.Join(engine::UiTweens::AnchorPos(GameIconImage->GetRectTransform(), {icon.x, icon.y}, 0.3f));
    sequence.SetTarget(GetGameObject());
    if (thenShowMoreInfo) {
        // By completion the popup may be gone or the player already back, so the callback holds a
        // Ref instead of this and tests hasTransitioned_. Without that test a late callback would
        // put the extra's text on the first screen, where the description must stay empty. The
        // entry is looked up at that moment, not kept across the animation.
        const engine::Ref<IDFAOptinPopupType4> self(this);
        sequence.OnComplete([self] {
            IDFAOptinPopupType4* popup = self.Get();
            const IDFAOptinUI::DataExtra* entry = ExtraData(Extras::MoreInfoTransition);
            if (popup != nullptr && entry != nullptr && popup->hasTransitioned_)
                popup->DescText->SetText(entry->text());
        });
    }
}

void IDFAOptinPopupType4::Refresh() {
    if (TitleText == nullptr)
        return;
    hasTransitioned_ = false;
    OptionYes->GetGameObject().SetActive(true);
    OptionNo->GetGameObject().SetActive(true);
    DescText->SetText("");
    // The clock is cleared before the extra is read, because the settings below have to land on a
    // reset clock.
    xButton_.Reset();
    XButton->GetGameObject().SetActive(false);
    MoveTitleAndIcon(initialTextPos_, initialIconPos_, false);
    if (Has(Extras::XButton)) {
        xButton_.hasXButton = true;
        if (const IDFAOptinUI::DataExtra* data = ExtraData(Extras::XButton))
            xButton_.waitSeconds = data->after_seconds();
    }
    // The null slot keeps the configured description off the first screen; the yes label gets its
    // own text back in place of "Back".
    SetTextsFrom(-1, {TitleText, nullptr, OptionYes, OptionNo});
}

void IDFAOptinPopupType4::OnOptionYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    if (hasTransitioned_)
        Refresh();
    else
        ui->OnClickedYes(false);
}

void IDFAOptinPopupType4::OnOptionNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    // An extra that is named but has no entry offers no text to show, so such a click counts as a
    // plain no.
    if (Has(Extras::MoreInfoTransition) && ExtraData(Extras::MoreInfoTransition) != nullptr) {
        OptionYes->SetText(OptinTexts::Back);
        hasTransitioned_ = true;
        // The title rises by 107 (-422 to -315) and the icon by 97 (-117 to -20), which clears
        // space above the description.
        MoveTitleAndIcon({0.0f, -315.0f, 0.0f}, {0.0f, -20.0f, 0.0f}, true);
        OptionNo->GetGameObject().SetActive(false);
        return;
    }
    ui->OnClickedNo();
}

void IDFAOptinPopupType4::OnXButtonClick() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedX();
}

}  // namespace veko
