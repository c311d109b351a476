#pragma once
// The generic event names the SDK raises itself (through the facade's generic-event operations; the type
// name is the name).
//
//   name                                  parameters                    raised by
//   LevelMilestone(progress)  "level_N"   none                          a won level reaching a milestone
//   MarketClick               "market_click"        none                the facade's market click
//   FcmTokenReceived          "fcm_token_received"  "token"             a new push-message token
//   AdjustAttributed          "adjust_attributed"   none                the attribution callback
//   GdprConsentScreenShow     "gdpr_consent_screen_show"  none          the consent screen shown
//   InterClick                "inter_click"         none                a click on an interstitial
//   AdWhaleThreshold(name)    "ad_whale_d0_pct_t" + name   none            a revenue threshold reached
//   WarmupImpression, WarmupClick, OptinImpression, OptinClick          the opt-in screens

#include <string>
#include <string_view>

#include "engine/text/NumberText.h"

namespace veko {

struct GenericEventNames {
    static std::string LevelMilestone(int progress) {
        return "level_" + engine::NumberText::ToString(progress);
    }
    // `name` is the threshold's name, e.g. "90".
    static std::string AdWhaleThreshold(std::string_view name) {
        return "ad_whale_d0_pct_t" + std::string(name);
    }

    static constexpr const char* MarketClick = "market_click";
    static constexpr const char* FcmTokenReceived = "fcm_token_received";
    static constexpr const char* FcmTokenParameter = "token";
    static constexpr const char* AdjustAttributed = "adjust_attributed";
    static constexpr const char* GdprConsentScreenShow = "gdpr_consent_screen_show";
    static constexpr const char* InterClick = "inter_click";
    static constexpr const char* WarmupImpression = "warmup_impression";
    static constexpr const char* WarmupClick = "warmup_click";
    static constexpr const char* OptinImpression = "optin_impression";
    static constexpr const char* OptinClick = "optin_click";
};

}  // namespace veko
