#include "sdk/ui/optin/IDFAOptinPopupType11.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

float OptinTapRule::ProgressPerTap() {
    const IDFAOptinUI* ui = IDFAOptinUI::Instance();
    if (ui == nullptr || !ui->HasExtra(Extras::ProgressAmount))
        return 0.0f;
    const IDFAOptinUI::DataExtra* entry = ui->GetExtraData(Extras::ProgressAmount);
    return entry != nullptr ? static_cast<float>(entry->order()) / 100.0f : 0.0f;
}

bool OptinTapRule::Completes(int taps, float progress) {
    const IDFAOptinUI* ui = IDFAOptinUI::Instance();
    const IDFAOptinUI::DataExtra* entry = ui != nullptr ? ui->GetExtraData(Extras::TapCount) : nullptr;
    if (entry != nullptr)
        return static_cast<std::int64_t>(taps) >= entry->order();
    return progress >= 1.0f || ProgressPerTap() <= 0.0f;
}

IDFAOptinPopupType11* IDFAOptinPopupType11::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType11", {900.0f, 900.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType11>();
    engine::RectTransform& panel = *card.panel;
    popup->DiamondIcon =
        ImageAt(panel, "DiamondIcon", OptinSprites::Icon("diamond"), {0.0f, 330.0f}, {160.0f, 160.0f});
    popup->TitleText = Label(panel, "Title", "", {0.0f, 170.0f}, {800.0f, 150.0f}, 46.0f, Color::Black());
    popup->DescText =
        Label(panel, "Desc", "", {0.0f, 10.0f}, {800.0f, 170.0f}, 32.0f, Color(0.4f, 0.4f, 0.4f));
    engine::Image* track =
        ImageAt(panel, "ProgressTrack", nullptr, {0.0f, -130.0f}, {775.0f, 50.0f}, Color(0.88f, 0.88f, 0.9f));
    engine::RectTransform& trackRect = track->GetRectTransform();
    popup->ProgressBarImage = Overlay(trackRect, "ProgressBar", Color(0.3f, 0.8f, 0.4f));
    popup->ProgressBarImage->SetType(engine::Image::ImageType::Filled);
    popup->ProgressBarImage->SetFillMethod(engine::Image::FillMethodKind::Horizontal);
    popup->ProgressBarImage->SetFillAmount(0.0f);
    popup->Stick =
        &ImageAt(trackRect, "Stick", nullptr, {0.0f, 0.0f}, {12.0f, 80.0f}, Color(0.2f, 0.2f, 0.25f))
             ->GetRectTransform();
    popup->Stick->SetAnchorMin({0.0f, 0.5f});
    popup->Stick->SetAnchorMax({0.0f, 0.5f});
    popup->Stick->SetAnchoredPosition({-10.0f, 0.0f});
    popup->ProgressBarText =
        Label(panel, "ProgressText", "0%", {0.0f, -200.0f}, {300.0f, 60.0f}, 34.0f, Color::Black());
    LabelledButton tap =
        ButtonAt(panel, "Button", "", {0.0f, -320.0f}, {620.0f, 110.0f}, 40.0f, Color::White(), kLinkBlue);
    popup->ButtonText = tap.label;
    Bind(*tap.button, *popup, &IDFAOptinPopupType11::OnButtonClick);
    popup->Hand =
        ImageAt(panel, "Hand", OptinSprites::Hand(), {200.0f, -375.0f}, {110.0f, 140.0f}, kHandTint);
    return popup;
}

void IDFAOptinPopupType11::Refresh() {
    if (TitleText == nullptr)
        return;
    Hand->GetGameObject().SetActive(false);
    DiamondIcon->GetGameObject().SetActive(false);
    handSeq_.Kill();
    diamondSeq_.Kill();
    progressTween_.Kill();
    stickTween_.Kill();
    clickCount_ = 0;
    currentProgress_ = 0.0f;
    hasDecreaseProgress_ = false;
    if (Has(Extras::Hand)) {
        Hand->GetGameObject().SetActive(true);
        handSeq_ = Pulse(Hand->GetTransform());
        handSeq_.SetTarget(*Hand);
    }
    if (Has(Extras::DiamondIcon)) {
        DiamondIcon->GetGameObject().SetActive(true);
        diamondSeq_ = Pulse(DiamondIcon->GetTransform());
        diamondSeq_.SetTarget(*DiamondIcon);
    }
    hasDecreaseProgress_ = Has(Extras::KillProgress);
    SetTextsFrom(-1, {TitleText, DescText, ButtonText, nullptr});
}

void IDFAOptinPopupType11::OnButtonClick() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    currentProgress_ += OptinTapRule::ProgressPerTap();
    ++clickCount_;
    UpdateProgressBar();
    if (OptinTapRule::Completes(clickCount_, currentProgress_))
        ui->OnClickedYes(true);
}

void IDFAOptinPopupType11::UpdateProgressBar() {
    currentProgress_ = std::min(currentProgress_, 1.0f);
    progressTween_.Kill();
    stickTween_.Kill();
    progressTween_ = engine::UiTweens::FillAmount(*ProgressBarImage, currentProgress_, 0.1f);
    stickTween_ = engine::UiTweens::AnchorPosX(*Stick, currentProgress_ * 775.0f - 10.0f, 0.1f);
    const int percent = static_cast<int>(std::floor(currentProgress_ * 100.0f + 1e-4f));
    ProgressBarText->SetText(std::to_string(percent) + "%");
}

void IDFAOptinPopupType11::Update() {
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
