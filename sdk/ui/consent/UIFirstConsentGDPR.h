#pragma once
// A consent panel with two toggles (advertising, analytics). GDPRUI never opens it; it shows only where a
// canvas is authored to show it.
//
//   OnToggleAdvertising / OnToggleAnalytics   flip the toggle
//   OnSaveButtonClicked   both on: its own object hidden, then GDPR::GiveConsent(true); otherwise the
//                         warning {advertising, analytics, true}
//   OnBackButtonClicked   GDPRUI::ActivateLearnMoreScreen (every panel hidden)
// Main thread.

#include "engine/core/Ref.h"
#include "sdk/core/VekoComponent.h"
#include "sdk/ui/consent/UIToggleButton.h"

namespace veko {

class UIFirstConsentGDPR : public VekoComponent {
public:
    engine::Ref<UIToggleButton> AdvertisingToggle;
    engine::Ref<UIToggleButton> AnalyticsToggle;

    void OnToggleAdvertising();
    void OnToggleAnalytics();
    void OnSaveButtonClicked();
    void OnBackButtonClicked();
};

}  // namespace veko
