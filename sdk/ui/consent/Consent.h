#pragma once
// The consent (GDPR) screens. Include this header (or the one you need) and read the headers below.
//
//   GDPR.h                  the flow: decides from the cached consent state, records and reports the answer
//   GDPRUI.h                the consent canvas's controller and its template "VekoConsentCanvas"
//   UIInitialGDPR.h         the first panel: three toggles, the start rule, the policy links
//   UIWarningGDPR.h, UIDidNotSharePanelGDPR.h (UIConsentChoicePanel.h)   the refusal's two steps
//   UISettingsPanelGDPR.h, UISettingsPanelGDPROn.h   the privacy settings, sharing off and on
//   UIDeleteGDPR.h, UISupportBannerGDPR.h, UIFirstConsentGDPR.h, UILearnMoreGDPR.h
//   UIToggleButton.h, UILinkText.h                   reusable pieces (the opt-in popups use the toggle)
//   ConsentPanel.h, ConsentTexts.h                   stored texts, the label rule, privacy-site pages
//   ScreenBuilder.h, ConsentSprites.h                the screens' layout helpers and pictures
//
// Start-up: the application registers the template (GDPRUI::RegisterTemplate) before the SDK's start hook;
// the canvas's creation links the facade's consent step to GDPR::Start. Main thread only.

#include "sdk/ui/consent/GDPR.h"
#include "sdk/ui/consent/GDPRUI.h"
#include "sdk/ui/consent/UIDeleteGDPR.h"
#include "sdk/ui/consent/UIDidNotSharePanelGDPR.h"
#include "sdk/ui/consent/UIFirstConsentGDPR.h"
#include "sdk/ui/consent/UIInitialGDPR.h"
#include "sdk/ui/consent/UILearnMoreGDPR.h"
#include "sdk/ui/consent/UILinkText.h"
#include "sdk/ui/consent/UISettingsPanelGDPR.h"
#include "sdk/ui/consent/UISettingsPanelGDPROn.h"
#include "sdk/ui/consent/UISupportBannerGDPR.h"
#include "sdk/ui/consent/UIToggleButton.h"
#include "sdk/ui/consent/UIWarningGDPR.h"
