/*
 * Holds the bottom layer of the remote values as a constant table and hands out a view of it.
 * RemoteValues::AddDefaults copies the rows into its own map, after which the getters parse the
 * texts on each call.
 */
#include "sdk/config/RemoteValueDefaults.h"

#include <array>

#include "sdk/config/GlobalConfigKeys.h"

namespace veko {

namespace {

using K = GlobalConfigKeys;

// Values stay texts because the getter chosen by the caller decides how they are read: "0" is the
// integer 0 for GetIntValue and false for GetBoolValue. "[]" is not an empty text, so
// GetJsonObject can give an empty list, while the "" of the opt-in ids gives nothing, though
// without the warning of an unknown key. The "-1" rows read the same as a missing integer.
constexpr std::array kDefaults{
    RemoteValueDefault{K::EnableDebugConsole(), "0"},
    RemoteValueDefault{K::FirstInterstitialDelaySeconds(), "30"},
    RemoteValueDefault{K::InterstitialIntervalSeconds(), "30"},
    RemoteValueDefault{K::RewardedGraceSeconds(), "5"},
    RemoteValueDefault{K::StepbackConfigId(), "0"},
    RemoteValueDefault{K::ForceLogLevel(), "0"},
    RemoteValueDefault{K::LogLevel(), "0"},
    RemoteValueDefault{K::UseCrossPromotion(), "0"},
    RemoteValueDefault{K::LTVConversionType(), "1"},
    RemoteValueDefault{K::LTVTrigger(), "0"},
    RemoteValueDefault{K::LTVTriggerDelay(), "2"},
    RemoteValueDefault{K::LTVPredictionFirstNSeconds(), "3600"},
    RemoteValueDefault{K::EnableLTVPrediction(), "0"},
    RemoteValueDefault{K::LineItemSamplingPercentage(), "0"},
    RemoteValueDefault{K::StepbackSamplingResetInSessions(), "3"},
    RemoteValueDefault{K::AdIntervalConfigId(), "0"},
    RemoteValueDefault{K::AdIntervalDaysConfig(), "[30]"},
    RemoteValueDefault{K::AdIntervalSessionsConfig(), "[30]"},
    RemoteValueDefault{K::AdIntervalAdsConfig(), "[30]"},
    RemoteValueDefault{K::AdIntervalSessionAdsConfig(), "[30]"},
    RemoteValueDefault{K::LoseInterConfig(), "[]"},
    RemoteValueDefault{K::RewardedInterConfig(), "[]"},
    RemoteValueDefault{K::RewardedLoseConfig(), "0"},
    RemoteValueDefault{K::RateUsTitleText(), "喜欢这个游戏吗？"},
    RemoteValueDefault{K::RateUsText(), "Please rate us"},
    RemoteValueDefault{K::RateUsType(), "1"},
    RemoteValueDefault{K::RateUsShowLevel(), "-1"},
    RemoteValueDefault{K::RateUsShowSession(), "-1"},
    RemoteValueDefault{K::OptinConfigWhere(), "0"},
    RemoteValueDefault{K::OptinConfigID(), ""},
    RemoteValueDefault{K::OptinConfigIDExisting(), ""},
    RemoteValueDefault{K::RemoteConfigCheck(), "0"},
    RemoteValueDefault{K::LowFPSThreshold(), "0"},
    RemoteValueDefault{K::ShowATT(), "0"},
    RemoteValueDefault{K::ATTiOSVersionCondition(), "0"},
    RemoteValueDefault{K::EnableCVT(), "0"},
    RemoteValueDefault{K::DisableATTGDPRMechanism(), "0"},
    RemoteValueDefault{"stepback_ad_timeout", "30"},
    RemoteValueDefault{"stepback_exclude_networks", "[]"},
    RemoteValueDefault{"stepback_banner_lat_restricted_networks", "[]"},
    RemoteValueDefault{"stepback_interstitial_lat_restricted_networks", "[]"},
    RemoteValueDefault{"stepback_rewarded_lat_restricted_networks", "[]"},
};
// Catches a row dropped or added by accident, but counts rows only: a key listed twice in place of
// another would pass, and AddDefaults would keep its first row.
static_assert(kDefaults.size() == 42);

}  // namespace

// The span points into constant static storage, so callers may keep it.
std::span<const RemoteValueDefault> RemoteValueDefaults() {
    return kDefaults;
}

}  // namespace veko
