#pragma once
// The privacy settings while the player does not share data.
//
//   Texts, first showing: TitleText PrivacyTitle, DescText PrivacyDescOff, ButtonText PrivacyDescButton,
//       AdvertisingToggleText PrivacyRow1, AccessOrModifyText AmTitle, DeleteMyDataText DeleteTitle
//   Every showing turns AdvertisingToggle off, so saving untouched leads to the warning.
//   OnToggleAdvertising     flips AdvertisingToggle
//   OnSaveButtonClicked     on: all panels hidden, then GDPR::GiveConsent(true); off: the warning
//                           {false, true, true}
//   OnLinkClicked "/consent", OnAccessModifyClicked "/request", OnDeleteMyDataClicked the delete panel
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"
#include "sdk/ui/consent/UIToggleButton.h"

namespace veko {

class UISettingsPanelGDPR : public ConsentPanel {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<UIToggleButton> AdvertisingToggle;
    engine::Ref<engine::Text> AdvertisingToggleText;
    engine::Ref<engine::Text> AccessOrModifyText;
    engine::Ref<engine::Text> DeleteMyDataText;

    void OnEnable() override;

    void OnToggleAdvertising();
    void OnSaveButtonClicked();
    void OnLinkClicked();
    void OnAccessModifyClicked();
    void OnDeleteMyDataClicked();

protected:
    void ApplyTexts(const Localization* texts) override;
};

}  // namespace veko
