/*
 * Fills a banner's label from the stored texts and hides the banner when either of its buttons is
 * pressed.
 */
#include "sdk/ui/consent/UISupportBannerGDPR.h"

#include "engine/core/GameObject.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UISupportBannerGDPR::ApplyTexts(const Localization* texts) {
    if (texts == nullptr)
        return;
    // Only an empty description brings the default; null texts have already returned and leave the
    // label untouched.
    if (texts->banner_desc().empty()) {
        if (engine::Text* label = Text.Get())
            label->SetText(kDefaultText);
        return;
    }
    ConsentTexts::SetLabel(Text, texts->banner_desc());
}

void UISupportBannerGDPR::OnPrivacyButtonClicked() {
    // Hides the banner even when no GDPRUI is live; only the settings panel is skipped then.
    GetGameObject().SetActive(false);
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateSettingsPanel();
}

void UISupportBannerGDPR::OnCloseButtonClicked() {
    GetGameObject().SetActive(false);
}

}  // namespace veko
