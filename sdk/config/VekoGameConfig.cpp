#include "sdk/config/VekoGameConfig.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/console/DebugConsole.h"
#include "engine/device/Device.h"
#include "engine/device/SystemLanguage.h"
#include "engine/log/Logger.h"
#include "engine/text/NumberText.h"
#include "platform/appservices/AppServices.h"
#include "platform/resilience/PolicyContext.h"
#include "platform/resilience/PolicyWrap.h"
#include "platform/resilience/RetryForeverPolicy.h"
#include "platform/resilience/SteadyPolicyClock.h"
#include "protocol/DiagnosticJson.h"
#include "protocol/RpcStatusText.h"
#include "sdk/config/ConversionValueTracker.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/core/Constants.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"
#include "sdk/core/Version.h"

namespace veko {

namespace {

using K = GlobalConfigKeys;
using OK = RemoteConfigGlobalConfigKeys;

constexpr int kBreakerFailures = 3;
constexpr std::chrono::seconds kBreakerOpenFor{5};

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Seconds east of UTC at this moment (19800 for UTC+5:30).
long LocalOffsetFromUtcSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

std::string InvariantText(double value) {
    return engine::NumberText::ToString(value);
}

std::string CurrentThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

// A remote JSON list of texts; "null" is an absent list. Throws for anything else.
StepbackConfig::Networks NetworkList(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (json.is_null()) {
        return std::nullopt;
    }
    return json.get<std::vector<std::string>>();
}

std::vector<StepbackConfigThreshold> Thresholds(
    const google::protobuf::RepeatedPtrField<gameconfig::v2::stepback::resources::CPMThreshold>& answer) {
    std::vector<StepbackConfigThreshold> thresholds;
    thresholds.reserve(static_cast<std::size_t>(answer.size()));
    for (const auto& threshold : answer) {
        StepbackConfigThreshold entry;
        entry.Stepback = threshold.stepback();
        if (!threshold.cpm().empty()) {
            entry.Cpm = engine::NumberText::ParseDouble(
                threshold.cpm(), engine::NumberStyles::Float | engine::NumberStyles::AllowThousands);
        }
        thresholds.push_back(entry);
    }
    return thresholds;
}

constexpr const char* kPostInitRetryTag = "PostInitWithRetry";
constexpr const char* kCancellationKey = "CancellationTokenSource";

void LogPostInitRetry(const std::exception& error, int retryNumber,
                      platform::resilience::PolicyContext& context) {
    using platform::resilience::CancellationTokenSource;
    if (const auto* source = context.Get<std::shared_ptr<CancellationTokenSource>>(kCancellationKey);
        source != nullptr && *source && (*source)->IsCancellationRequested()) {
        return;  // quitting: the call was cut short on purpose and nothing follows
    }
    if (const auto* rpc = dynamic_cast<const RpcError*>(&error)) {
        Log::Warn("[" + CurrentThreadId() +
                      "] RPC: Exception: " + protocol::StatusCodeName(rpc->GetStatus().error_code()) + " - " +
                      rpc->GetStatus().error_message() + " - " + rpc->what() + " - Retrying " +
                      engine::NumberText::ToString(retryNumber),
                  kPostInitRetryTag);
        return;
    }
    Log::Warn("[" + CurrentThreadId() + "] RPC: Exception: " + error.what(), kPostInitRetryTag);
}

}  // namespace

void VekoGameConfig::SetPolicyClock(std::shared_ptr<platform::resilience::PolicyClock> clock) {
    policyClock_ = std::move(clock);
}

void VekoGameConfig::StopPostInit() {
    if (cancellation_) {
        cancellation_->Cancel();
    }
    // The call in flight is cancelled too, so the worker ends at once instead of at its deadline.
    if (grpcClient_) {
        grpcClient_->Quit();
    }
    if (postInitRunner_) {
        postInitRunner_->Shutdown();
    }
}

void VekoGameConfig::Init() {
    ++generation_;
    StopPostInit();
    values_.Reset();
    cachedLumioThresholds_.reset();
    cachedOptinConfig_.reset();
    cachedGDPRConsentResponse_.reset();
    cachedStepbackConfig_.reset();
    gameConfigInitialized_ = false;

    grpcClient_ = std::make_shared<GameConfigGRPCClient>();
    grpcClient_->Init(Endpoints::Instance().GameConfig);
    values_.AddDefaults();
    values_.SetOverrideSource([](std::string_view overrideKey) {
        return platform::appservices::AppServices::Current().Remote().GetValue(overrideKey);
    });
    cancellation_ = std::make_shared<platform::resilience::CancellationTokenSource>();
    const auto clock = policyClock_ ? policyClock_ : platform::resilience::SteadyPolicyClock::Shared();
    circuitBreaker_ = std::make_shared<platform::resilience::CircuitBreakerPolicy>(
        kBreakerFailures, kBreakerOpenFor, nullptr, [] { Log::Warn("RPC: Closing the circuit", "Init"); },
        [] { Log::Warn("RPC: Half-open: Next call decides if we continue", "Init"); }, clock);
    postInitRunner_ = std::make_unique<platform::resilience::PolicyRunner>();
}

// The device, app and user facts that the configuration request and every report carry; the request types
// share these field names.
template <class Request>
static void FillDeviceFacts(Request& request, const std::string& userId) {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    request.set_app_bundle_id(DeviceDataUtil::BundleId());
    request.set_os(DeviceDataUtil::Platform());
    request.set_build_number(DeviceDataUtil::BuildNumber());
    request.set_app_bundle_version(DeviceDataUtil::AppVersion());
    request.set_sdk_version(Version::Number);
    request.set_device_id(DeviceDataUtil::DeviceId());
    request.set_game_id(DeviceDataUtil::GameId());
    request.set_user_id(userId);
    request.set_language(std::string(engine::SystemLanguageName(facts.systemLanguage)));
    request.set_is_tablet(DeviceUtils::IsTablet());
    request.set_isp(DeviceUtils::GetCarrier());
    request.set_locale(DeviceUtils::GetLocale());
    request.set_device_model(facts.deviceModel);
    request.set_device_os_version(DeviceDataUtil::OsVersion());
    request.set_timezone_offset(InvariantText(static_cast<double>(LocalOffsetFromUtcSeconds())));
    request.set_free_diskpace(InvariantText(DeviceUtils::GetFreeDiskspace()));
    request.set_total_diskspace(InvariantText(DeviceUtils::GetTotalDiskspace()));
    request.set_att_status(static_cast<std::int64_t>(DeviceUtils::GetAuthorizationTrackingStatus()));
}

// The same for a report, with the advertising id and the first touch.
template <class Request>
static void FillReportFacts(Request& request, const std::string& advertisingId, const std::string& userId,
                            std::int64_t firstTouch) {
    FillDeviceFacts(request, userId);
    request.set_advertising_id(advertisingId);
    request.set_first_event_timestamp(firstTouch);
}

VekoGameConfig::GetConfigRequest VekoGameConfig::BuildRequest() const {
    const bool stepbackOverride = HasStepbackRemoteConfigOverride();
    const bool wasSamplingUser = PrefsStorage::Instance().HasKey(Constants::WasStepbackSamplingUser);
    int stepbackConfigId = 0;
    if (stepbackOverride) {
        stepbackConfigId = GetIntValueWithOverride(K::StepbackConfigId(), OK::StepbackConfigId());
    }
    if (wasSamplingUser && !stepbackOverride) {
        stepbackConfigId = 99;
        const int sessions = analytics_.amountSession ? analytics_.amountSession() : 0;
        Log::Debug(
            "Setting stepback config (because user was stepback sampling user before and session num is " +
                engine::NumberText::ToString(sessions) + ")) ID from VekoGameConfig to " +
                engine::NumberText::ToString(stepbackConfigId),
            "Fetch");
    }
    const bool firstSession = analytics_.isFirstSession && analytics_.isFirstSession();

    GetConfigRequest request;
    FillDeviceFacts(request, analytics_.userId ? analytics_.userId() : std::string());
    request.set_stepback_config_id(stepbackConfigId);
    request.set_eligible_for_stepback_sampling(firstSession && !wasSamplingUser && !stepbackOverride);
    return request;
}

void VekoGameConfig::Fetch() {
    GetConfigRequest request;
    try {
        request = BuildRequest();
    } catch (...) {
        Log::Debug("GameConfig request failed with " + ErrorText(std::current_exception()), "Fetch");
        OnGetGameConfigError();
        return;
    }
    if (DeviceUtils::IsIos145()) {
        Send(std::move(request));
        return;
    }
    const unsigned generation = generation_;
    Veko::RequestAdvertisingIdentifier(
        [this, generation, request = std::move(request)](const std::string& advertisingId) mutable {
            if (generation != generation_) {
                return;  // answered for a client that has been replaced
            }
            try {
                request.set_advertising_id(advertisingId);
                if (analytics_.setAdvertisingIdentifier) {
                    analytics_.setAdvertisingIdentifier(advertisingId);
                }
            } catch (...) {
                Log::Debug("GameConfig request failed with " + ErrorText(std::current_exception()), "Fetch");
                OnGetGameConfigError();
                return;
            }
            Send(std::move(request));
        });
}

void VekoGameConfig::Send(GetConfigRequest request) {
    if (!grpcClient_) {
        Log::Debug("GameConfig request failed with no client: Init has not run", "Fetch");
        OnGetGameConfigError();
        return;
    }
    const unsigned generation = generation_;
    grpcClient_->RequestGameConfigAsync(
        std::move(request),
        [this, generation](const Config& answer) {
            if (generation == generation_) {
                OnGetGameConfigSuccess(answer);
            }
        },
        [this, generation] {
            if (generation == generation_) {
                OnGetGameConfigError();
            }
        });
}

void VekoGameConfig::OnGetGameConfigSuccess(const Config& response) {
    try {
        ApplyAnswer(response);
    } catch (...) {
        // What was applied stays applied; the fetch ends as a failure.
        Log::Debug("GameConfig request failed with " + ErrorText(std::current_exception()),
                   "OnGetGameConfigSuccess");
        OnGetGameConfigError();
        return;
    }
    CompleteFetch("OnGetGameConfigSuccess");
}

void VekoGameConfig::ApplyAnswer(const Config& response) {
    if (!response.has_game()) {
        throw std::runtime_error("an answer without its game configuration");
    }
    for (const auto& [key, value] : response.game().values()) {
        values_.SetRemote(key, value);
    }
    Log::Debug(nlohmann::json(GetRemoteData()).dump(), "OnGetGameConfigSuccess");
    Log::Debug(protocol::DiagnosticJson(response), "OnGetGameConfigSuccess");

    cachedLumioThresholds_ = std::make_shared<const std::vector<Threshold>>(response.thresholds().begin(),
                                                                            response.thresholds().end());

    ApplyLogLevel();
    StartDebugConsoleIfAsked();
    ApplyStepback(response);

    const int remoteConfigCheck = GetIntValueWithOverride(K::RemoteConfigCheck(), OK::RemoteConfigCheck());
    if (remoteConfigCheck != 0) {
        Log::Warn("Remote config check: " + engine::NumberText::ToString(remoteConfigCheck),
                  "OnGetGameConfigSuccess");
    }
    if (response.has_gdpr()) {
        cachedGDPRConsentResponse_ = std::make_shared<const ConsentResponse>(response.gdpr());
    }
    if (response.has_optin()) {
        cachedOptinConfig_ = std::make_shared<const Optin>(response.optin());
    }
}

void VekoGameConfig::ApplyLogLevel() {
    if (GetBoolValue(K::ForceLogLevel())) {
        const int level = GetIntValue(K::LogLevel());
        Log::Instance().SetLevel(static_cast<LogLevel>(level));
        PrefsStorage::Instance().SetInt(Constants::ConfigLogLevel, level);
        Log::Debug("You're an admin. How cool is that?", "OnGetGameConfigSuccess");
        return;
    }
    // Also for the next start: the facade reads the stored level before the first answer.
    Log::Instance().SetLevel(LogLevel::Error);
    PrefsStorage::Instance().SetInt(Constants::ConfigLogLevel, static_cast<int>(LogLevel::Error));
}

void VekoGameConfig::StartDebugConsoleIfAsked() {
    if (!GetBoolValue(K::ForceLogLevel()) || !GetBoolValue(K::EnableDebugConsole()) ||
        engine::Device::Facts().isEditor) {
        return;
    }
    try {
        engine::Logger::Log("Veko: the in-game debug console is enabled");
        engine::console::DebugConsole::Init().Trigger().SetEnabled(true);
    } catch (...) {
        // The console is a convenience for testers; it never stands in the way of the configuration.
    }
}

void VekoGameConfig::OnGetGameConfigError() {
    Log::Warn("GameConfig fetch failed", "OnGetGameConfigError");
    auto fallback = std::make_shared<Optin>();
    fallback->add_configs();
    fallback->add_texts();
    cachedOptinConfig_ = std::move(fallback);
    CompleteFetch("OnGetGameConfigError");
}

void VekoGameConfig::CompleteFetch(std::string_view tag) {
    gameConfigInitialized_ = true;
    try {
        GameConfigFetched.Raise();
    } catch (...) {
        // A subscriber's fault is not the fetch's: it is reported, and the outcome stands.
        Log::Exception(std::current_exception(), tag);
    }
}

void VekoGameConfig::OnApplicationQuit() {
    StopPostInit();
}

StepbackConfig VekoGameConfig::GetDefaultStepbackConfig() {
    StepbackConfig config;
    config.BannerCPMThresholds.emplace();
    config.InterstitialCPMThresholds.emplace();
    config.RewardedCPMThresholds.emplace();
    return config;
}

void VekoGameConfig::ApplyStepback(const Config& response) {
    if (!response.has_stepback()) {
        cachedStepbackConfig_ = std::make_shared<const StepbackConfig>(GetDefaultStepbackConfig());
        return;
    }
    try {
        cachedStepbackConfig_ =
            std::make_shared<const StepbackConfig>(BuildStepbackConfig(response.stepback()));
        if (response.stepback().sampled()) {
            PrefsStorage::Instance().SetInt(Constants::WasStepbackSamplingUser, 1);  // saved at once
        }
    } catch (...) {
        // An unreadable list or number: the default configuration, and the sampling mark as it was.
        cachedStepbackConfig_ = std::make_shared<const StepbackConfig>(GetDefaultStepbackConfig());
    }
}

StepbackConfig VekoGameConfig::BuildStepbackConfig(
    const gameconfig::v2::stepback::resources::Config& stepback) const {
    const bool lat =
        analytics_.advertisingIdentifier && analytics_.advertisingIdentifier() == kZeroAdvertisingId;
    StepbackConfig config;
    config.AdTimeout = GetIntValueWithOverride("stepback_ad_timeout", "stepback_ad_timeout");
    config.EnableLogging = GetBoolValue(K::ForceLogLevel());
    config.ExcludeNetworks =
        NetworkList(GetStringValueWithOverride("stepback_exclude_networks", "stepback_exclude_networks"));
    config.IsUserLat = lat;
    if (lat) {
        config.BannerLatRestrictedNetworks = NetworkList(GetStringValueWithOverride(
            "stepback_banner_lat_restricted_networks", "stepback_banner_lat_restricted_networks"));
        config.InterstitialLatRestrictedNetworks =
            NetworkList(GetStringValueWithOverride("stepback_interstitial_lat_restricted_networks",
                                                   "stepback_interstitial_lat_restricted_networks"));
        config.RewardedLatRestrictedNetworks = NetworkList(GetStringValueWithOverride(
            "stepback_rewarded_lat_restricted_networks", "stepback_rewarded_lat_restricted_networks"));
    }
    config.BannerCPMThresholds = Thresholds(stepback.banner_cpm_thresholds());
    config.InterstitialCPMThresholds = Thresholds(stepback.interstitial_cpm_thresholds());
    config.RewardedCPMThresholds = Thresholds(stepback.rewarded_cpm_thresholds());
    return config;
}

std::string VekoGameConfig::UserAdvertisingId() const {
    std::optional<std::string> id =
        analytics_.advertisingIdentifier ? analytics_.advertisingIdentifier() : std::nullopt;
    return id && !id->empty() ? *id : std::string(kZeroAdvertisingId);
}

// The post-install report sends the record's identifier as it stands, an empty one too; only a missing
// record or identifier becomes the all-zero GUID.
std::string VekoGameConfig::PostInstallAdvertisingId() const {
    std::optional<std::string> id =
        analytics_.advertisingIdentifier ? analytics_.advertisingIdentifier() : std::nullopt;
    return id ? *id : std::string(kZeroAdvertisingId);
}

VekoGameConfig::PostInitRequest VekoGameConfig::BuildPostInitRequest() const {
    PostInitRequest request;
    FillReportFacts(request, PostInstallAdvertisingId(),
                    analytics_.userId ? analytics_.userId() : std::string(),
                    analytics_.firstTouchTimestamp ? analytics_.firstTouchTimestamp() : 0);
    return request;
}

VekoGameConfig::GetConversionValueRequest VekoGameConfig::BuildConversionValueRequest() const {
    GetConversionValueRequest request;
    FillReportFacts(request, UserAdvertisingId(), analytics_.userId ? analytics_.userId() : std::string(),
                    analytics_.firstTouchTimestamp ? analytics_.firstTouchTimestamp() : 0);
    const ConversionValueTracker& tracker = ConversionValueTracker::Instance();
    request.set_sum_revenue(tracker.GetSumRevenue());
    request.set_sum_banner_revenue(tracker.GetSumBannerRevenue());
    request.set_sum_interstitial_revenue(tracker.GetSumInterstitialRevenue());
    request.set_sum_rewarded_revenue(tracker.GetSumRewardedRevenue());
    request.set_sum_banner_impressions(tracker.GetBannerImpressions());
    request.set_sum_interstitial_impressions(tracker.GetInterstitialImpressions());
    request.set_sum_rewarded_impressions(tracker.GetRewardedImpressions());
    request.set_level_events(tracker.GetSumLevelEvents());
    request.set_successful_level_events(tracker.GetSumSuccessfulLevelEvents());
    return request;
}

void VekoGameConfig::PostInit() {
    Log::Debug("<--", "PostInit");
    PostInitRequest request;
    try {
        request = BuildPostInitRequest();
    } catch (...) {
        // A device-fact source failed: nothing is sent, and the fault stays inside the SDK.
        Log::Exception(std::current_exception(), "PostInit");
        return;
    }
    PostInitWithRetry(std::move(request));
}

void VekoGameConfig::PostInitWithRetry(PostInitRequest request) {
    using namespace platform::resilience;
    if (!postInitRunner_ || !circuitBreaker_ || !cancellation_) {
        Log::Debug("PostInit skipped: Init has not run", kPostInitRetryTag);
        return;
    }
    const auto clock = policyClock_ ? policyClock_ : SteadyPolicyClock::Shared();
    auto retry = std::make_shared<RetryForeverPolicy>(kPostInitRetryWait, LogPostInitRetry, clock);
    auto policy = std::make_shared<PolicyWrap>(std::move(retry), circuitBreaker_);
    PolicyContext context("RetryContext");
    context.Set(kCancellationKey, cancellation_);
    // The worker keeps the client alive: a later Init may replace it while an attempt still runs.
    postInitRunner_->Start(
        std::move(policy),
        [client = grpcClient_, request = std::move(request)] {
            client->PostInit(request, std::chrono::system_clock::now() + kPostInitDeadline);
        },
        std::move(context), cancellation_->Token());
}

void VekoGameConfig::GetAndSetConversionValue() {
    constexpr const char* kTag = "GetAndSetConversionValue";
    if (GetIntValueWithOverride(K::EnableCVT(), OK::EnableCVT()) != 1) {
        return;
    }
    Log::Debug("<--", kTag);
    GetConversionValueRequest request;
    try {
        request = BuildConversionValueRequest();
    } catch (...) {
        Log::Exception(std::current_exception(), kTag);
        return;
    }
    if (!grpcClient_) {
        return;
    }
    grpcClient_->GetConversionValue(
        std::move(request),
        [](const GameConfigGRPCClient::ConversionValue& answer) {
            const std::int64_t value = answer.value();
            if (value < 0) {
                Log::Debug("Conversion Value requested returned below 0 which means no-op", kTag);
                return;
            }
            // Saturated: a value beyond 32 bits must not wrap into a different one.
            const int conversionValue = value > std::numeric_limits<int>::max()
                                            ? std::numeric_limits<int>::max()
                                            : static_cast<int>(value);
            Log::Debug("Updating Conversion Value to " + engine::NumberText::ToString(conversionValue), kTag);
            DeviceUtils::UpdateConversionValue(conversionValue);
        },
        [](const std::string& error) { Log::Debug("GetConversionValue failed with " + error, kTag); });
}

void VekoGameConfig::GDPRSetConsent(bool adsConsent) {
    constexpr const char* kTag = "GiveConsent";
    try {
        GiveConsentRequest request;
        request.set_advertising_id(UserAdvertisingId());
        request.set_ads_consent(adsConsent);
        request.set_app_bundle_id(DeviceDataUtil::BundleId());
        if (!grpcClient_) {
            return;
        }
        grpcClient_->GiveConsent(std::move(request), [](const std::string& error) {
            Log::Debug("GiveConsent failed with " + error, kTag);
        });
    } catch (...) {
        Log::Exception(std::current_exception(), kTag);
    }
}

}  // namespace veko
