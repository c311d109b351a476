#include "sdk/ui/optin/IDFAOptinPopupType12.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "sdk/ui/optin/IDFAOptinPopupType11.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinPopupType12* IDFAOptinPopupType12::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType12", {900.0f, 820.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType12>();
    engine::RectTransform& panel = *card.panel;
    popup->TitleText = Label(panel, "Title", "", {0.0f, 250.0f}, {800.0f, 180.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, 60.0f}, {800.0f, 180.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    engine::Image* track =
        ImageAt(panel, "ProgressTrack", nullptr, {0.0f, -100.0f}, {775.0f, 50.0f}, Color(0.88f, 0.88f, 0.9f));
    popup->ProgressBarImage = Overlay(track->GetRectTransform(), "ProgressBar", Color(0.3f, 0.8f, 0.4f));
    popup->ProgressBarImage->SetType(engine::Image::ImageType::Filled);
    popup->ProgressBarImage->SetFillAmount(0.0f);
    LabelledButton tap =
        ButtonAt(panel, "Button", "", {0.0f, -270.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    popup->ButtonText = tap.label;
    Bind(*tap.button, *popup, &IDFAOptinPopupType12::OnButtonClick);
    popup->Hand =
        ImageAt(panel, "Hand", OptinSprites::Hand(), {200.0f, -325.0f}, {110.0f, 140.0f}, kHandTint);
    popup->Hand->GetGameObject().SetActive(false);
    return popup;
}

void IDFAOptinPopupType12::Refresh() {
    if (TitleText == nullptr)
        return;
    handSeq_.Kill();
    if (Has(Extras::Hand)) {
        Hand->GetGameObject().SetActive(true);
        handSeq_ = Pulse(Hand->GetTransform());
        handSeq_.SetTarget(*Hand);
    }
    if (Has(Extras::KillProgress))
        hasDecreaseProgress_ = true;
    SetTextsFrom(-1, {TitleText, DescText, ButtonText, nullptr});
}

void IDFAOptinPopupType12::OnButtonClick() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    currentProgress_ += OptinTapRule::ProgressPerTap();
    ++clickCount_;
    UpdateProgressBar();
    if (OptinTapRule::Completes(clickCount_, currentProgress_))
        ui->OnClickedYes(false);
}

void IDFAOptinPopupType12::UpdateProgressBar() {
    currentProgress_ = std::min(currentProgress_, 1.0f);
    progressTween_.Kill();
    progressTween_ = engine::UiTweens::FillAmount(*ProgressBarImage, currentProgress_, 0.1f);
}

void IDFAOptinPopupType12::Update() {
    if (!hasDecreaseProgress_)
        return;
    currentProgress_ -= 0.11f * engine::Time::DeltaTime();
    if (currentProgress_ <= 0.0f) {
        currentProgress_ = 0.0f;
        return;
    }
    UpdateProgressBar();
}

}  // namespace veko
