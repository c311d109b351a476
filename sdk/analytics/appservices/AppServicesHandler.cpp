#include "sdk/analytics/appservices/AppServicesHandler.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "platform/appservices/AppServices.h"
#include "sdk/analytics/events/EventFactsSource.h"
#include "sdk/analytics/events/GenericEventNames.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"
#include "sdk/core/StringUtils.h"

namespace veko {

namespace {

using Parameter = platform::appservices::EventParameter;
using Parameters = std::vector<Parameter>;

Parameter Integer(std::string name, std::int64_t value) {
    return {std::move(name), value};
}
Parameter Double(std::string name, double value) {
    return {std::move(name), value};
}
Parameter TextParameter(std::string name, const std::optional<std::string>& value) {
    return {std::move(name), value.value_or(std::string())};
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

void AppendExtras(Parameters& parameters, const ExtraParameters& extras) {
    for (const auto& [key, value] : extras) {
        std::visit(
            [&](const auto& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                    parameters.push_back(Integer(key, typed));
                } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    parameters.push_back(Double(key, static_cast<double>(typed)));
                } else {
                    parameters.push_back(TextParameter(key, ToEventParameter(key, typed).Value()));
                }
            },
            value);
    }
}

void Mirror(std::string name, Parameters parameters) {
    platform::appservices::AppServices::Current().Analytics().LogEvent(std::move(name),
                                                                       std::move(parameters));
}

void MirrorLevel(Parameter level, std::int32_t progress, LevelStatus status, std::optional<double> duration,
                 const ExtraParameters& extras) {
    Parameters parameters{Integer("progress", progress), std::move(level),
                          Integer("status", static_cast<std::int32_t>(status))};
    if (duration)
        parameters.push_back(Double("duration", *duration));
    AppendExtras(parameters, extras);
    Mirror("level_event", std::move(parameters));
}

}  // namespace

AppServicesHandler::AppServicesHandler(GenericEventLogger logGenericEventWithParams)
    : pushToken_(engine::Prefs::GetString(Constants::FCMToken, "")),
      logGenericEvent_(std::move(logGenericEventWithParams)),
      alive_(std::make_shared<Alive>(Alive{this})) {}

AppServicesHandler::~AppServicesHandler() {
    alive_->handler = nullptr;
}

void AppServicesHandler::Init() {
    auto& services = platform::appservices::AppServices::Current();
    const std::weak_ptr<Alive> weak = alive_;
    if (Settings::Instance().UsePushNotifications && !listeningForTokens_) {
        listeningForTokens_ = true;
        services.Messages().TokenReceived.Subscribe([weak](const std::string& token) {
            if (const auto alive = weak.lock(); alive && alive->handler)
                alive->handler->OnPushTokenReceived(token);
        });
        services.Messages().MessageReceived.Subscribe([](const platform::appservices::PushMessage&) {});
    }
    services.Installation().RequestInstallationId([weak](const std::optional<std::string>& id) {
        const auto alive = weak.lock();
        if (!alive || !alive->handler || !id)
            return;
        alive->handler->instanceId_ = *id;
        Log::Debug("Installation id: " + *id, "Init");
    });
}

void AppServicesHandler::OnPushTokenReceived(const std::string& token) {
    pushToken_ = token;
    engine::Prefs::SetString(Constants::FCMToken, token);
    engine::Prefs::Save();
    if (logGenericEvent_)
        logGenericEvent_(GenericEventNames::FcmTokenReceived,
                         {{GenericEventNames::FcmTokenParameter, token}});
}

void AppServicesHandler::LogLevelEvent(std::int32_t progress, std::int32_t level, LevelStatus status,
                                       std::optional<double> duration, const ExtraParameters& extras) {
    MirrorLevel(Integer("level", level), progress, status, duration, extras);
}

void AppServicesHandler::LogLevelEvent(std::int32_t progress, const Text& level, LevelStatus status,
                                       std::optional<double> duration, const ExtraParameters& extras) {
    MirrorLevel(TextParameter("level", level), progress, status, duration, extras);
}

void AppServicesHandler::LogGenericEvent(const std::string& eventName) {
    platform::appservices::AppServices::Current().Analytics().LogEvent(eventName);
}

void AppServicesHandler::LogGenericEventWithParams(const std::string& eventName,
                                                   const ExtraParameters& extras) {
    Parameters parameters;
    AppendExtras(parameters, extras);
    Mirror(eventName, std::move(parameters));
}

void AppServicesHandler::LogAdImpression(AdUnitType type, const Text& networkName, const Text& placementId,
                                         double revenue, const Text& creativeId, const Text& rewardedPlace) {
    Parameters parameters{TextParameter("network", networkName), Double("revenue", revenue),
                          TextParameter("placement_id", placementId),
                          TextParameter("creative_id", creativeId)};
    if (type == AdUnitType::Rewarded && rewardedPlace && !rewardedPlace->empty())
        parameters.push_back(TextParameter("rewarded_place", rewardedPlace));
    Mirror(StringUtils::GetAdType(type) + "_impression", std::move(parameters));
    Mirror("realtime_ad_impression", {TextParameter("currency", "USD"), Double("value", revenue)});
}

void AppServicesHandler::LogAdRequest(AdUnitType type) {
    Mirror("ad_request", {TextParameter("type", StringUtils::GetAdType(type))});
}

void AppServicesHandler::LogAdStatistics(AdUnitType type, double loadTime, const AdLoadInfo& info) {
    const EventFactsSource* facade = EventFactsSource::Current();
    Mirror("ad_load", {TextParameter("type", StringUtils::GetAdType(type)), Double("load_time", loadTime),
                       TextParameter("is_lat", Flag(facade != nullptr && facade->IsLAT())),
                       TextParameter("network", info.NetworkName)});
}

void AppServicesHandler::LogMissedOpportunity(AdUnitType type) {
    Mirror("missed_opportunity", {TextParameter("type", StringUtils::GetAdType(type))});
}

void AppServicesHandler::LogLineItemEvent(const StepbackFillEvent& record, bool success) {
    Mirror("line_item_request",
           {TextParameter("ad_type", record.AdType), Integer("stepback", record.Stepback),
            Integer("previous_fill_index", record.PreviousFillIndex), Integer("fill_index", record.FillIndex),
            TextParameter("is_lat", Flag(record.IsLat)), TextParameter("network", record.Network),
            TextParameter("line_item_name", record.LineItemName),
            TextParameter("current_floor", record.CurrentFloor),
            TextParameter("previous_floor", record.PreviousFloor), Integer("duration", record.Duration),
            TextParameter("status", Flag(success))});
}

void AppServicesHandler::LogMarketEvent(const Text& type, std::int32_t id, double cost) {
    Mirror("market", {TextParameter("type", type), Integer("id", id), Double("cost", cost)});
}

void AppServicesHandler::LogMarketEvent(const Text& type, const Text& id, double cost) {
    Mirror("market", {TextParameter("type", type), TextParameter("id", id), Double("cost", cost)});
}

void AppServicesHandler::LogInAppPurchase(const Text& productName, const Text& currency, double price,
                                          bool validated) {
    Mirror("iap", {TextParameter("product", productName), TextParameter("currency", currency),
                   Double("price", price), Integer("valid", validated ? 1 : 0)});
}

void AppServicesHandler::LogCrossPromoImpression(const Text& gameId, const Text& gameName,
                                                 const Text& creative) {
    Mirror("cross_promo_impression", {TextParameter("game_id", gameId), TextParameter("game_name", gameName),
                                      TextParameter("creative", creative)});
}

void AppServicesHandler::LogCrossPromoClick(const Text& gameId, const Text& gameName, const Text& creative) {
    Mirror("cross_promo_click", {TextParameter("game_id", gameId), TextParameter("game_name", gameName),
                                 TextParameter("creative", creative)});
}

void AppServicesHandler::LogRateUsChoice(std::int32_t session, std::int32_t level, bool choice) {
    Mirror("rate_us_choice", {Integer("showed_session", session), Integer("showed_level", level),
                              Integer("choice", choice ? 1 : 0)});
}

}  // namespace veko
