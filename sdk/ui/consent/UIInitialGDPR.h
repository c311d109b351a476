#pragma once
// The first consent panel: title, description, three rows (privacy policy, advertising, age and terms),
// each with a toggle and a link, and the start button.
//
//   Texts, first showing: TitleText InitialTextTitle, DescText InitialTextDesc, RowPrivacyText
//       InitialTextPrivacyPolicy, RowAdvertisingText InitialTextAdsConsent, RowAnalyticsText
//       InitialTextAnalytics, AcceptButtonText InitialTextAcceptButton. "[REPLACE_GAME_NAME]" in the title
//       (stored or authored) becomes the product name, also without stored texts or after a failure.
//   Start rule: on every showing and hiding the three toggles go off and StartButton is not interactable;
//       after a toggle flips, StartButton is interactable exactly when NUBOPrivacyToggle and AgeToggle are
//       on (AdsToggle does not count).
//   OnTogglePrivacy / OnToggleAnalytics (AgeToggle) / OnToggleAds      flip, then the start rule
//   OnAcceptButton      AdsToggle on: GDPR::GiveConsent(true), then all panels hidden; off: the warning
//                       {ad false, analytics = AgeToggle, first consent false}
//   OnPrivacyPolicyButton "/privacy", OnAdLinkButton "/consent", OnAnalyticsButton "/terms"
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"
#include "sdk/ui/consent/UIToggleButton.h"

namespace veko {

class UIInitialGDPR : public ConsentPanel {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> RowAdvertisingText;
    engine::Ref<engine::Text> RowAnalyticsText;
    engine::Ref<engine::Text> RowPrivacyText;
    engine::Ref<engine::Text> AcceptButtonText;
    engine::Ref<UIToggleButton> NUBOPrivacyToggle;
    engine::Ref<UIToggleButton> AdsToggle;
    engine::Ref<UIToggleButton> AgeToggle;
    engine::Ref<engine::Button> StartButton;

    void OnEnable() override;
    void OnDisable() override;

    void OnTogglePrivacy();
    void OnToggleAnalytics();
    void OnToggleAds();
    void OnAcceptButton();
    void OnPrivacyPolicyButton();
    void OnAdLinkButton();
    void OnAnalyticsButton();

protected:
    void ApplyTexts(const Localization* texts) override;
    void OnTextsFailed() override { PutGameNameInTitle(); }

private:
    void ResetToggles();
    void ApplyStartRule();
    void SetStartInteractable(bool interactable);
    void PutGameNameInTitle();
};

}  // namespace veko
