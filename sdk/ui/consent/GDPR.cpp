/*
 * Start turns the cached response into either an immediate outcome or a question to the player,
 * whose answer arrives later through GiveConsent. Both go through Complete, which stores the
 * outcome and runs the callback. While the question is open, completeAction_ carries the callback
 * from one call to the other.
 */
#include "sdk/ui/consent/GDPR.h"

#include <exception>
#include <memory>
#include <utility>

#include "protocol/LocalizationJson.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/analytics/events/GenericEventNames.h"
#include "sdk/analytics/events/PromptEvents.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void GDPR::Start(const std::string& /*userAdvertisingId*/, CompleteAction onComplete) {
    // Held before the branches, since all but the asking one complete within this call.
    completeAction_ = std::move(onComplete);
    const std::shared_ptr<const VekoGameConfig::ConsentResponse> response =
        VekoGameConfig::Instance().CachedGDPRConsentResponse();
    if (!response) {
        Log::Debug(kNotApplicable, "Start");
        Complete({.NeedsConsent = false, .AdsConsent = true}, "Start");
        return;
    }
    // Tested before needs_consent, so a player whose answer is already known is not asked again
    // even when both are set.
    if (response->has_consent()) {
        if (!response->ads_consent()) {
            if (GDPRUI* ui = GDPRUI::Instance())
                ui->ActivateSupportBanner();
        }
        Complete({.NeedsConsent = response->needs_consent(), .AdsConsent = response->ads_consent()}, "Start");
        return;
    }
    if (response->needs_consent()) {
        AskForConsent(*response);
        return;
    }
    Complete({.NeedsConsent = false, .AdsConsent = true}, "Start");
}

void GDPR::AskForConsent(const VekoGameConfig::ConsentResponse& response) {
    // The texts are stored before the panel is activated, because a ConsentPanel reads them when
    // it is first enabled.
    try {
        PrefsStorage::Instance().SetString(
            Constants::GDPRPrefKey, protocol::WriteLocalizationJson(
                                        response.has_localization() ? &response.localization() : nullptr));
    } catch (...) {
        Log::Exception(std::current_exception(), "Start");
    }
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateInitialScreen();
    if (VekoAnalytics* analytics = VekoAnalytics::Instance())
        analytics->LogGenericEvent(GenericEventNames::GdprConsentScreenShow);
}

void GDPR::GiveConsent(bool adsConsent) {
    // Complete catches what the callback throws, so the report and the event below still follow.
    Complete({.NeedsConsent = true, .AdsConsent = adsConsent}, "GiveConsent");
    VekoGameConfig::Instance().GDPRSetConsent(adsConsent);
    try {
        if (VekoAnalytics* analytics = VekoAnalytics::Instance())
            analytics->AnalyticsServer().Send(std::make_shared<GDPRGaveConsentEvent>(adsConsent ? 1 : 0));
    } catch (...) {
        Log::Exception(std::current_exception(), "GiveConsent");
    }
}

void GDPR::Complete(::veko::SessionConsentResult result, const char* tag) {
    // Stored first, so the callback can already read the outcome through SessionConsentResult().
    result_ = result;
    // Emptied before the call: a callback that calls Start again keeps the new one it installs,
    // and a later GiveConsent does not run the old one twice.
    CompleteAction action = std::exchange(completeAction_, nullptr);
    if (!action)
        return;
    try {
        action(result);
    } catch (...) {
        Log::Exception(std::current_exception(), tag);
    }
}

}  // namespace veko
