#pragma once
// The SDK's game-config client and remote-value store (a plain lazy singleton for the whole process).
//
// Calling order
//   Init()                  built-in defaults, the TLS channel with its four stubs, cancellation, breaker;
//                           called by the facade's creation step (a second Init starts everything afresh)
//   Fetch()                 builds the request, asks for the advertising identifier, sends; returns at once
//   OnGetGameConfigSuccess  merge the answer's values, log level, caches, then GameConfigInitialized and
//   OnGetGameConfigError    GameConfigFetched; after a failure: the opt-in fallback record, then the same
//   OnApplicationQuit()     cancels the calls in flight and the post-install retries, and waits for the
//                           retry worker to end (at once: its call in flight is cancelled too); last
//
// Reports on the same channel (main thread; none of them throws or reaches the caller's error path)
//   PostInit()                  the post-install report: retried without end 3 s apart through the
//                               breaker (3 failures in a row open it for 5 s), each attempt with a 10 s
//                               deadline, on a worker thread, until it gets through or the app quits
//   GetAndSetConversionValue()  only while "enable_cvt" is 1: the device facts with the tracker's sums;
//                               an answer of 0 or more goes to DeviceUtils::UpdateConversionValue
//   GDPRSetConsent(adsConsent)  the consent report, once, not awaited
// All three carry the user record's advertising identifier, or the all-zero GUID text without a record or
// without an identifier in it; an empty identifier is sent as empty text by the post-install report and
// as the all-zero GUID by the other two.
//
// State for other parts of the SDK (main thread; records are shared and never changed once stored)
//   GameConfigFetched          raised when a fetch has completed, after success or failure
//   GameConfigInitialized()    false until the first fetch has completed, then true for good
//   CachedLumioThresholds()    revenue thresholds of the last answer, in answer order; null before one
//   CachedOptinConfig()        the last answer's opt-in record, or the fallback after a failure; null before
//   CachedGDPRConsentResponse()  the consent state of the last answer that carried one; null before
//   CachedStepbackConfig()     the stepback configuration of the last answer (the default one when it had
//                              none or it was unreadable); null before an answer. A sampled answer also
//                              stores 1 under "Veko.StepbackSamplingUser".
//
// Remote values: the getters of RemoteValues.h, answering from defaults, answers and app-services
// overrides at any time after Init.
//
// An answer that forces the log level and switches "enable_debug_console" on starts the in-game debug
// console (engine/console) and enables its trigger gesture.
//
// Failure handling: a failed, refused or late (7 s) call, an answer without its game part and an error
// while the request is built or the answer is handled all end in OnGetGameConfigError. An error thrown by
// a GameConfigFetched subscriber is logged and ends there: the fetch that succeeded stays a success.
// The advertising identifier is awaited at most 5 s (Veko::RequestAdvertisingIdentifier).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "gameconfig/config/v6/resources/config.pb.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "platform/resilience/CancellationToken.h"
#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyClock.h"
#include "platform/resilience/PolicyRunner.h"
#include "sdk/config/GameConfigGRPCClient.h"
#include "sdk/config/RemoteValues.h"
#include "sdk/config/StepbackConfig.h"
#include "sdk/core/AutoSingleton.h"

namespace veko {

class VekoGameConfig : public AutoSingleton<VekoGameConfig> {
public:
    using Config = gameconfig::v6::config::resources::Config;
    using GetConfigRequest = gameconfig::v6::config::services::GetConfigRequest;
    using Threshold = gameconfig::v6::config::resources::Threshold;
    using Optin = gameconfig::v3::config::resources::Optin;
    using ConsentResponse = gameconfig::v3::config::resources::ConsentResponse;
    using PostInitRequest = GameConfigGRPCClient::PostInitRequest;
    using GetConversionValueRequest = GameConfigGRPCClient::GetConversionValueRequest;
    using GiveConsentRequest = GameConfigGRPCClient::GiveConsentRequest;

    // What the requests need of the analytics facade; an empty member reads as "no player record yet":
    // empty user id, 0 sessions, not a first session, no advertising identifier (the all-zero GUID is
    // sent), first touch 0, and the identifier is not passed on.
    struct AnalyticsLink {
        std::function<bool()> isFirstSession;
        std::function<std::string()> userId;
        std::function<int()> amountSession;
        std::function<void(const std::string& advertisingId)> setAdvertisingIdentifier;
        // The user record's AdvertisingIdentifier; nothing when the record holds none.
        std::function<std::optional<std::string>()> advertisingIdentifier;
        std::function<std::int64_t()> firstTouchTimestamp;  // the user record's FirstTouchTimestamp (ms)
    };

    static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr std::chrono::seconds kPostInitDeadline{10};
    static constexpr std::chrono::seconds kPostInitRetryWait{3};

    engine::Event<> GameConfigFetched;

    void Init();
    void Fetch();
    void OnGetGameConfigSuccess(const Config& response);
    void OnGetGameConfigError();
    void OnApplicationQuit();

    void PostInit();
    // Runs on a worker of its own; ends when the report got through or the retries were cancelled.
    void PostInitWithRetry(PostInitRequest request);
    void GetAndSetConversionValue();
    void GDPRSetConsent(bool adsConsent);

    static StepbackConfig GetDefaultStepbackConfig();

    bool GameConfigInitialized() const { return gameConfigInitialized_; }
    const std::shared_ptr<const std::vector<Threshold>>& CachedLumioThresholds() const {
        return cachedLumioThresholds_;
    }
    const std::shared_ptr<const Optin>& CachedOptinConfig() const { return cachedOptinConfig_; }
    const std::shared_ptr<const ConsentResponse>& CachedGDPRConsentResponse() const {
        return cachedGDPRConsentResponse_;
    }
    const std::shared_ptr<const StepbackConfig>& CachedStepbackConfig() const {
        return cachedStepbackConfig_;
    }

    // The time source of the post-install retries and the breaker, taken by the next Init; null restores
    // the steady clock. Tests step a manual one.
    void SetPolicyClock(std::shared_ptr<platform::resilience::PolicyClock> clock);

    // The analytics facade links itself in its creation step.
    void SetAnalyticsLink(AnalyticsLink link) { analytics_ = std::move(link); }

    // Remote values (RemoteValues.h).
    const RemoteValues::Map& GetRemoteData() const { return values_.GetRemoteData(); }
    std::string GetValue(std::string_view key) const { return values_.GetValue(key); }
    std::string GetStringValue(std::string_view key) const { return values_.GetStringValue(key); }
    int GetIntValue(std::string_view key) const { return values_.GetIntValue(key); }
    bool GetBoolValue(std::string_view key) const { return values_.GetBoolValue(key); }
    double GetDoubleValue(std::string_view key) const { return values_.GetDoubleValue(key); }
    float GetFloatValue(std::string_view key) const { return values_.GetFloatValue(key); }
    template <typename T>
    std::optional<T> GetJsonObject(std::string_view key) const {
        return values_.GetJsonObject<T>(key);
    }
    bool HasOverride(std::string_view overrideKey) const { return values_.HasOverride(overrideKey); }
    int GetIntValueWithOverride(std::string_view key, std::string_view overrideKey) const {
        return values_.GetIntValueWithOverride(key, overrideKey);
    }
    std::string GetStringValueWithOverride(std::string_view key, std::string_view overrideKey) const {
        return values_.GetStringValueWithOverride(key, overrideKey);
    }
    bool HasStepbackRemoteConfigOverride() const { return values_.HasStepbackRemoteConfigOverride(); }

    // The transport, for the reports sent on the same channel; null before Init.
    GameConfigGRPCClient* Client() const { return grpcClient_.get(); }

private:
    friend class AutoSingleton<VekoGameConfig>;
    VekoGameConfig() = default;

    GetConfigRequest BuildRequest() const;
    void Send(GetConfigRequest request);
    // Steps of a successful answer up to the caches; throws what fails.
    void ApplyAnswer(const Config& response);
    void ApplyLogLevel();
    void StartDebugConsoleIfAsked();
    void CompleteFetch(std::string_view tag);
    void ApplyStepback(const Config& response);
    StepbackConfig BuildStepbackConfig(const gameconfig::v2::stepback::resources::Config& stepback) const;
    std::string UserAdvertisingId() const;
    std::string PostInstallAdvertisingId() const;
    PostInitRequest BuildPostInitRequest() const;
    GetConversionValueRequest BuildConversionValueRequest() const;
    // Ends the post-install retries and waits for their worker.
    void StopPostInit();

    RemoteValues values_;
    std::shared_ptr<const std::vector<Threshold>> cachedLumioThresholds_;
    std::shared_ptr<const Optin> cachedOptinConfig_;
    std::shared_ptr<const ConsentResponse> cachedGDPRConsentResponse_;
    std::shared_ptr<const StepbackConfig> cachedStepbackConfig_;
    // Shared with the post-install worker, so the client outlives every attempt it makes.
    std::shared_ptr<GameConfigGRPCClient> grpcClient_;
    bool gameConfigInitialized_ = false;
    std::shared_ptr<platform::resilience::CircuitBreakerPolicy> circuitBreaker_;
    std::shared_ptr<platform::resilience::CancellationTokenSource> cancellation_;
    std::shared_ptr<platform::resilience::PolicyClock> policyClock_;
    std::unique_ptr<platform::resilience::PolicyRunner> postInitRunner_;
    AnalyticsLink analytics_;
    // Counts Init calls, so that an advertising-identifier answer for an earlier client is dropped.
    unsigned generation_ = 0;
};

}  // namespace veko
