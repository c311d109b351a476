#include "sdk/config/VekoGameConfig.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/console/DebugConsole.h"
#include "engine/device/Device.h"
#include "engine/device/SystemLanguage.h"
#include "engine/log/Logger.h"
#include "engine/text/NumberText.h"
#include "platform/appservices/AppServices.h"
#include "protocol/DiagnosticJson.h"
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

}  // namespace

void VekoGameConfig::Init() {
    ++generation_;
    if (grpcClient_) {
        grpcClient_->Quit();
    }
    values_.Reset();
    cachedLumioThresholds_.reset();
    cachedOptinConfig_.reset();
    cachedGDPRConsentResponse_.reset();
    gameConfigInitialized_ = false;

    grpcClient_ = std::make_unique<GameConfigGRPCClient>();
    grpcClient_->Init(Endpoints::Instance().GameConfig);
    values_.AddDefaults();
    values_.SetOverrideSource([](std::string_view overrideKey) {
        return platform::appservices::AppServices::Current().Remote().GetValue(overrideKey);
    });
    cancellation_ = std::make_shared<platform::resilience::CancellationTokenSource>();
    circuitBreaker_ = std::make_shared<platform::resilience::CircuitBreakerPolicy>(
        kBreakerFailures, kBreakerOpenFor, nullptr, [] { Log::Warn("RPC: Closing the circuit", "Init"); },
        [] { Log::Warn("RPC: Half-open: Next call decides if we continue", "Init"); });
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
    const engine::DeviceFacts& facts = engine::Device::Facts();

    GetConfigRequest request;
    request.set_app_bundle_id(DeviceDataUtil::BundleId());
    request.set_os(DeviceDataUtil::Platform());
    request.set_build_number(DeviceDataUtil::BuildNumber());
    request.set_app_bundle_version(DeviceDataUtil::AppVersion());
    request.set_sdk_version(Version::Number);
    request.set_device_id(DeviceDataUtil::DeviceId());
    request.set_game_id(DeviceDataUtil::GameId());
    request.set_user_id(analytics_.userId ? analytics_.userId() : std::string());
    request.set_stepback_config_id(stepbackConfigId);
    request.set_eligible_for_stepback_sampling(firstSession && !wasSamplingUser && !stepbackOverride);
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
    if (grpcClient_) {
        grpcClient_->Quit();
    }
    if (cancellation_) {
        cancellation_->Cancel();
    }
}

}  // namespace veko
