#pragma once
// The analytics facade's adapter to the app-services SDK (platform/appservices): mirrors the facade's
// logging operations as app-services events with typed parameters, holds the push-message token (kept in
// "Veko.FCMToken") and the installation id, which every tracker event carries as user properties.
//
// Token and installation id
//   AppServicesHandler()      reads the stored token ("" when none)
//   Init()                    with the settings' UsePushNotifications: listens for new tokens (and ignores
//                             messages); always: asks for the installation id, which arrives later on the
//                             main thread (a failed request leaves it unknown). A second Init only asks
//                             for the id again: the token is never handled twice.
//   OnPushTokenReceived(t)    keeps t, stores it and saves the store at once, then reports
//                             "fcm_token_received" {"token": t} through the generic-event logger (the
//                             facade's LogGenericEventWithParams, which sends and mirrors it)
//   GetPushToken()            the latest token
//   GetInstanceID()           the installation id, or "" while none is known
//
// Mirrored events (name: parameters in order; int = integer, dbl = double, txt = text, "" for a missing text)
//   LogLevelEvent             "level_event": progress int, level int|txt, status int, [duration dbl], extras
//   LogGenericEvent           the name, no parameters
//   LogGenericEventWithParams the name: extras
//   LogAdImpression           word+"_impression": network txt, revenue dbl, placement_id txt, creative_id
//                             txt, [rewarded_place txt: rewarded ads with a non-empty place]; then
//                             "realtime_ad_impression": currency "USD", value dbl
//   LogAdRequest              "ad_request": type txt
//   LogAdStatistics           "ad_load": type txt, load_time dbl, is_lat txt (the facade's IsLAT), network
//   txt LogMissedOpportunity      "missed_opportunity": type txt LogLineItemEvent "line_item_request":
//   ad_type txt (as received), stepback, previous_fill_index,
//                             fill_index int, is_lat txt, network, line_item_name, current_floor,
//                             previous_floor txt, duration int, status txt ("1" success)
//   LogMarketEvent            "market": type txt, id int|txt, cost dbl
//   LogInAppPurchase          "iap": product, currency txt, price dbl, valid int (1 or 0)
//   LogCrossPromoImpression   "cross_promo_impression": game_id, game_name, creative txt
//   LogCrossPromoClick        "cross_promo_click": the same
//   LogRateUsChoice           "rate_us_choice": showed_session, showed_level, choice int (1 or 0)
// Extras convert by type: int32 and int64 integer, float (widened) and double double, anything else its
// text ("True"/"False" for a bool). Ad-type words: StringUtils::GetAdType.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/events/AdEvents.h"
#include "sdk/analytics/events/ExtraParameters.h"
#include "sdk/config/StepbackRecords.h"
#include "sdk/core/AdUnitType.h"
#include "sdk/core/LevelStatus.h"

namespace veko {

class AppServicesHandler {
public:
    using Text = std::optional<std::string>;
    using GenericEventLogger =
        std::function<void(const std::string& eventName, const ExtraParameters& extras)>;

    explicit AppServicesHandler(GenericEventLogger logGenericEventWithParams = {});
    ~AppServicesHandler();
    AppServicesHandler(const AppServicesHandler&) = delete;
    AppServicesHandler& operator=(const AppServicesHandler&) = delete;

    // The facade's generic-event operation, for "fcm_token_received"; without one only the token is kept.
    void SetGenericEventLogger(GenericEventLogger logger) { logGenericEvent_ = std::move(logger); }

    void Init();
    void OnPushTokenReceived(const std::string& token);
    const std::string& GetPushToken() const { return pushToken_; }
    std::string GetInstanceID() const { return instanceId_.value_or(std::string()); }

    void LogLevelEvent(std::int32_t progress, std::int32_t level, LevelStatus status,
                       std::optional<double> duration = std::nullopt, const ExtraParameters& extras = {});
    void LogLevelEvent(std::int32_t progress, const Text& level, LevelStatus status,
                       std::optional<double> duration = std::nullopt, const ExtraParameters& extras = {});
    void LogGenericEvent(const std::string& eventName);
    void LogGenericEventWithParams(const std::string& eventName, const ExtraParameters& extras);
    void LogAdImpression(AdUnitType type, const Text& networkName, const Text& placementId, double revenue,
                         const Text& creativeId, const Text& rewardedPlace);
    void LogAdRequest(AdUnitType type);
    void LogAdStatistics(AdUnitType type, double loadTime, const AdLoadInfo& info);
    void LogMissedOpportunity(AdUnitType type);
    void LogLineItemEvent(const StepbackFillEvent& record, bool success);
    void LogMarketEvent(const Text& type, std::int32_t id, double cost);
    void LogMarketEvent(const Text& type, const Text& id, double cost);
    void LogInAppPurchase(const Text& productName, const Text& currency, double price, bool validated);
    void LogCrossPromoImpression(const Text& gameId, const Text& gameName, const Text& creative);
    void LogCrossPromoClick(const Text& gameId, const Text& gameName, const Text& creative);
    void LogRateUsChoice(std::int32_t session, std::int32_t level, bool choice);

private:
    struct Alive {
        AppServicesHandler* handler;
    };

    std::string pushToken_;
    std::optional<std::string> instanceId_;
    GenericEventLogger logGenericEvent_;
    bool listeningForTokens_ = false;
    // Callbacks of the app-services SDK hold it weakly: a late answer after the handler is gone does nothing.
    std::shared_ptr<Alive> alive_;
};

}  // namespace veko
