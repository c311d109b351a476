#pragma once
// The shape the warning and the did-not-share panels share: the flags GDPRUI copies in before the panel
// shows (read when a button is pressed, so the latest copy counts) and four labels.
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"

namespace veko {

class UIConsentChoicePanel : public ConsentPanel {
public:
    bool AdConsentGiven = false;
    bool AnalyticConsentGiven = false;  // carried; no button reads it
    bool IsForFirstConsent = false;     // carried; no button reads it
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> BackButtonText;
    engine::Ref<engine::Text> ConfirmText;

    // Back to the privacy settings (GDPRUI::ActivateSettingsPanel).
    void OnCancelButtonClicked();
    virtual void OnAcceptButtonClicked() = 0;
};

}  // namespace veko
