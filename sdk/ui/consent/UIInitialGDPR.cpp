/*
 * Runs the first consent panel: each toggle tap flips a switch and then recomputes whether the
 * start button can be pressed. Accepting either gives consent or opens the warning, depending on
 * the advertising toggle alone. Showing and hiding both clear the toggles, so no choice carries
 * over to the next showing.
 */
#include "sdk/ui/consent/UIInitialGDPR.h"

#include "engine/ui/Image.h"
#include "sdk/core/StringUtils.h"
#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

namespace {

// A missing toggle reads as off; if the privacy or age toggle is absent, the start button stays
// disabled.
bool IsOn(const engine::Ref<UIToggleButton>& toggle) {
    return toggle.Get() != nullptr && toggle->State;
}

void Flip(const engine::Ref<UIToggleButton>& toggle) {
    if (UIToggleButton* button = toggle.Get())
        button->Toggle();
}

}  // namespace

void UIInitialGDPR::OnEnable() {
    ConsentPanel::OnEnable();
    ResetToggles();
}

void UIInitialGDPR::OnDisable() {
    ResetToggles();
}

void UIInitialGDPR::ApplyTexts(const Localization* texts) {
    if (texts == nullptr) {
        PutGameNameInTitle();
        return;
    }
    // Both the stored title and the current one go through WithGameName, so whichever
    // GetValueOrOriginal picks has the placeholder replaced.
    if (engine::Text* title = TitleText.Get())
        title->SetText(
            StringUtils::GetValueOrOriginal(ConsentTexts::WithGameName(texts->initial_text_title()),
                                            ConsentTexts::WithGameName(title->GetText())));
    ConsentTexts::SetLabel(DescText, texts->initial_text_desc());
    ConsentTexts::SetLabel(RowPrivacyText, texts->initial_text_privacy_policy());
    ConsentTexts::SetLabel(RowAdvertisingText, texts->initial_text_ads_consent());
    ConsentTexts::SetLabel(RowAnalyticsText, texts->initial_text_analytics());
    ConsentTexts::SetLabel(AcceptButtonText, texts->initial_text_accept_button());
}

void UIInitialGDPR::PutGameNameInTitle() {
    if (engine::Text* title = TitleText.Get())
        title->SetText(ConsentTexts::WithGameName(title->GetText()));
}

void UIInitialGDPR::ResetToggles() {
    for (const engine::Ref<UIToggleButton>* toggle : {&NUBOPrivacyToggle, &AdsToggle, &AgeToggle}) {
        if (UIToggleButton* button = toggle->Get())
            button->SetState(false);
    }
    // Matches what the start rule gives with the toggles off, so the button never keeps an enabled
    // state from an earlier showing.
    SetStartInteractable(false);
}

void UIInitialGDPR::SetStartInteractable(bool interactable) {
    engine::Button* start = StartButton.Get();
    if (start == nullptr)
        return;
    start->SetInteractable(interactable);
    // A button that cannot be pressed looks faded.
    if (auto* image = start->GetComponent<engine::Image>()) {
        engine::Color color = image->Color();
        // Alpha is set outright, not multiplied, so repeated calls do not fade the button further;
        // red, green and blue are kept.
        color.a = interactable ? 1.0f : 0.4f;
        image->SetColor(color);
    }
}

void UIInitialGDPR::ApplyStartRule() {
    // Privacy on with age off gives false; both on gives true, whatever AdsToggle says.
    SetStartInteractable(IsOn(NUBOPrivacyToggle) && IsOn(AgeToggle));
}

void UIInitialGDPR::OnTogglePrivacy() {
    Flip(NUBOPrivacyToggle);
    ApplyStartRule();
}

// Despite its name, this flips AgeToggle, which the start rule depends on.
void UIInitialGDPR::OnToggleAnalytics() {
    Flip(AgeToggle);
    ApplyStartRule();
}

void UIInitialGDPR::OnToggleAds() {
    Flip(AdsToggle);
    ApplyStartRule();
}

void UIInitialGDPR::OnAcceptButton() {
    if (IsOn(AdsToggle)) {
        GDPR::Instance().GiveConsent(true);
        if (GDPRUI* ui = GDPRUI::Instance())
            ui->DeactivateAllScreens();
        return;
    }
    // Read before the warning opens, because opening it hides this panel and OnDisable then turns
    // the toggles off. The value travels as the warning's analytics flag.
    const bool age = IsOn(AgeToggle);
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateWarningScreen(false, age, false);
}

void UIInitialGDPR::OnPrivacyPolicyButton() {
    ConsentTexts::OpenPage("/privacy", "OnPrivacyPolicyButton");
}

void UIInitialGDPR::OnAdLinkButton() {
    ConsentTexts::OpenPage("/consent", "OnAdLinkButton");
}

void UIInitialGDPR::OnAnalyticsButton() {
    ConsentTexts::OpenPage("/terms", "OnAnalyticsButton");
}

}  // namespace veko
