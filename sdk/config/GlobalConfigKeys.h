/*
 * Fixes the spelling of each key at compile time, so that the table of defaults and the lookups
 * share one text instead of retyping it. The first holder's texts index both the default layer and
 * the game-config layer of RemoteValues, while the second's are meant for the override source. A
 * getter with an override therefore takes a pair, the same method of both holders. There is no
 * state and no order of calls: every method returns a view of a string literal, valid for the
 * whole run.
 */
#pragma once
// Names of the remote values.
//
//   GlobalConfigKeys              the game-config key of each value
//   RemoteConfigGlobalConfigKeys  the app-services override key of each value that has one (same names)
//
// The five stepback keys have no names here and are their own override keys (RemoteValueDefaults.h).

#include <string_view>

namespace veko {

// Each method here has a row in the table of RemoteValueDefaults.cpp. A key added without a row
// still compiles, but until an answer brings it GetValue logs a warning and returns an empty text,
// so GetIntValue gives -1 and GetBoolValue false. Changing a text moves its default along, yet an
// answer that still carries the old key no longer reaches the getters.
struct GlobalConfigKeys {
    static constexpr std::string_view EnableDebugConsole() { return "enable_debug_console"; }
    static constexpr std::string_view FirstInterstitialDelaySeconds() {
        return "first_interstitial_delay_seconds";
    }
    static constexpr std::string_view InterstitialIntervalSeconds() {
        return "interstitial_interval_seconds";
    }
    static constexpr std::string_view RewardedGraceSeconds() { return "rewarded_grace_seconds"; }
    static constexpr std::string_view StepbackConfigId() { return "stepback_config_id"; }
    // From here through StepbackSamplingResetInSessions no value has a named override key, so for
    // these a game-config answer is what replaces the default. The same holds for
    // EnableDebugConsole and LowFPSThreshold.
    static constexpr std::string_view ForceLogLevel() { return "force_log_level"; }
    static constexpr std::string_view LogLevel() { return "log_level"; }
    static constexpr std::string_view UseCrossPromotion() { return "use_cross_promotion"; }
    static constexpr std::string_view LTVConversionType() { return "ltv_conversion_type"; }
    static constexpr std::string_view LTVTrigger() { return "ltv_trigger"; }
    static constexpr std::string_view LTVTriggerDelay() { return "ltv_trigger_delay"; }
    static constexpr std::string_view LTVPredictionFirstNSeconds() {
        return "ltv_prediction_first_n_seconds";
    }
    static constexpr std::string_view EnableLTVPrediction() { return "enable_ltv_prediction"; }
    static constexpr std::string_view LineItemSamplingPercentage() { return "line_item_sampling_percentage"; }
    static constexpr std::string_view StepbackSamplingResetInSessions() {
        return "stepback_sampling_reset_in_sessions";
    }
    static constexpr std::string_view AdIntervalConfigId() { return "ad_interval_config_id"; }
    // This and the next three default to "[30]", a JSON array: GetJsonObject can read it as a
    // list, whereas GetIntValue would log an exception line and return -1.
    static constexpr std::string_view AdIntervalDaysConfig() { return "ad_interval_days_config"; }
    static constexpr std::string_view AdIntervalSessionsConfig() { return "ad_interval_sessions_config"; }
    static constexpr std::string_view AdIntervalAdsConfig() { return "ad_interval_ads_config"; }
    static constexpr std::string_view AdIntervalSessionAdsConfig() {
        return "ad_interval_session_ads_config";
    }
    static constexpr std::string_view LoseInterConfig() { return "lose_inter_config"; }
    static constexpr std::string_view RewardedInterConfig() { return "rewarded_inter_config"; }
    static constexpr std::string_view RewardedLoseConfig() { return "rewarded_lose_config"; }
    static constexpr std::string_view RateUsTitleText() { return "rate_us_title_text"; }
    static constexpr std::string_view RateUsText() { return "rate_us_text"; }
    static constexpr std::string_view RateUsType() { return "rate_us_type"; }
    static constexpr std::string_view RateUsShowLevel() { return "rate_us_show_level"; }
    static constexpr std::string_view RateUsShowSession() { return "rate_us_show_session"; }
    // The three opt-in texts drop the "Config" of their method names, so a key cannot be derived
    // from its method.
    static constexpr std::string_view OptinConfigWhere() { return "optin_where"; }
    static constexpr std::string_view OptinConfigID() { return "optin_id"; }
    static constexpr std::string_view OptinConfigIDExisting() { return "optin_id_existing"; }
    // The one key of this holder with the "veko_" prefix; the override side spells it the same.
    static constexpr std::string_view RemoteConfigCheck() { return "veko_remote_config_check"; }
    static constexpr std::string_view LowFPSThreshold() { return "low_fps_threshold"; }
    static constexpr std::string_view ShowATT() { return "show_att"; }
    static constexpr std::string_view ATTiOSVersionCondition() { return "att_ios_version_condition"; }
    static constexpr std::string_view EnableCVT() { return "enable_cvt"; }
    static constexpr std::string_view DisableATTGDPRMechanism() { return "disable_att_gdpr_mechanism"; }
};

// Five texts differ from their namesakes above: the two interstitial times, the rewarded grace,
// the stepback id and the existing opt-in id. Mixing up the holders for one of these still
// compiles; GetValue("sb"), for instance, finds no default and returns an empty text with a
// warning.
struct RemoteConfigGlobalConfigKeys {
    static constexpr std::string_view FirstInterstitialDelaySeconds() {
        return "veko_first_interstitial_delay_seconds";
    }
    static constexpr std::string_view InterstitialIntervalSeconds() {
        return "veko_interstitial_interval_seconds";
    }
    // Gains the prefix and also loses the "_seconds" of "rewarded_grace_seconds", so putting
    // "veko_" before the game-config key does not yield it.
    static constexpr std::string_view RewardedGraceSeconds() { return "veko_rewarded_grace"; }
    static constexpr std::string_view StepbackConfigId() { return "sb"; }
    static constexpr std::string_view AdIntervalConfigId() { return "ad_interval_config_id"; }
    static constexpr std::string_view AdIntervalDaysConfig() { return "ad_interval_days_config"; }
    static constexpr std::string_view AdIntervalSessionsConfig() { return "ad_interval_sessions_config"; }
    static constexpr std::string_view AdIntervalAdsConfig() { return "ad_interval_ads_config"; }
    static constexpr std::string_view AdIntervalSessionAdsConfig() {
        return "ad_interval_session_ads_config";
    }
    static constexpr std::string_view LoseInterConfig() { return "lose_inter_config"; }
    static constexpr std::string_view RewardedInterConfig() { return "rewarded_inter_config"; }
    static constexpr std::string_view RewardedLoseConfig() { return "rewarded_lose_config"; }
    static constexpr std::string_view RateUsTitleText() { return "rate_us_title_text"; }
    static constexpr std::string_view RateUsText() { return "rate_us_text"; }
    static constexpr std::string_view RateUsType() { return "rate_us_type"; }
    static constexpr std::string_view RateUsShowLevel() { return "rate_us_show_level"; }
    static constexpr std::string_view RateUsShowSession() { return "rate_us_show_session"; }
    static constexpr std::string_view OptinConfigWhere() { return "optin_where"; }
    static constexpr std::string_view OptinConfigID() { return "optin_id"; }
    // Shortened from "optin_id_existing"; only the suffix keeps it apart from OptinConfigID.
    static constexpr std::string_view OptinConfigIDExisting() { return "optin_id_e"; }
    static constexpr std::string_view RemoteConfigCheck() { return "veko_remote_config_check"; }
    static constexpr std::string_view ShowATT() { return "show_att"; }
    static constexpr std::string_view ATTiOSVersionCondition() { return "att_ios_version_condition"; }
    static constexpr std::string_view EnableCVT() { return "enable_cvt"; }
    static constexpr std::string_view DisableATTGDPRMechanism() { return "disable_att_gdpr_mechanism"; }
};

}  // namespace veko
