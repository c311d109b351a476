#pragma once
// The SDK's facade: the scene component through which the game starts the SDK, and the hub that orders
// its start-up. The start hook (AutoInitialize.h) creates it before the first scene.
//
// Creation step (Awake), in order
//   registration; the object survives scene loads and is named "Veko"; the log level from the stored
//   "Veko.Config.LogLevel", else the settings asset; "Initializing Veko SDK v4.2.2"; the tracking flow
//   counts as complete; VekoGameConfig::Init; an info line on every GameConfigFetched; three routines,
//   each stepped at once: reachability every 1 s of real time, the current frame's rate every 8 s of
//   real time, the store-review prefetch.
//
// Veko::Init() (the game, once its own settings are in; every call repeats the sequence)
//   fetch the configuration now when reachable, else poll reachability every 1 s of real time until it
//   is; then, once the first fetch has completed (success or failure; at once when it already has),
//   the consent step, the advertisements' start and OnSDKInitComplete.
//
// Inside the SDK
//   RequestAdvertisingIdentifier(cb)  cb gets exactly one identifier: the platform's answer (empty: the
//                                     all-zero GUID), a new random GUID when the platform cannot take the
//                                     request, or the all-zero GUID when 5 s of real time pass unanswered
//   GetAdUnitId(unit)                 the settings asset's ad unit id; throws "Invalid Ad Unit" otherwise
//   GetCommandBuffer()                the facade's command journal
//   InvokeATTFlowCompleted()          nothing once the flow is complete, which it is from the creation on
//   OnLevelWin / OnLevelLose(level)   forwarded to the opt-in flow when "optin_where" is above 0
//   ToggleDebugConsole(t)             the debug console's trigger enabled or not, when the console exists
//
// Native plugin messages, delivered by name to the object "Veko" (World::SendMessage): TriggerOnPause,
// ApplicationWillTerminate, ApplicationWillEnterForeground, ApplicationDidEnterBackground,
// OnLineItemFilled, OnLineItemFailed, OnLineItemExpired, OnAdLoad, ATTAuthorizationStatusChanged, ShowRateUs.
//
// Quit: the configuration client's quit (calls in flight cancelled); the registration is kept.
//
// Links(): where the parts of the SDK that the facade calls into plug themselves in (consent flow,
// advertisements, analytics, opt-in, post-install report). An empty link is skipped, except the
// consent step, which without a consent flow completes at once as not applicable, and the advertisements'
// start, which without a link of its own is the SDK's VekoAds::Init (sdk/ads/VekoAds.h).
// Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/AdUnitType.h"
#include "sdk/core/AutoSingletonComponent.h"
#include "sdk/core/StoreReviewFlow.h"
#include "sdk/core/VekoCommandBuffer.h"

namespace veko {

// How the advertisements are mediated; the facade always passes the first, and only it has ad wrappers.
enum class MediationMode : std::int32_t { MoPub = 0, Admob = 1 };

// The consent step's outcome.
struct SessionConsentResult {
    bool NeedsConsent = false;
    bool AdsConsent = true;
};

class Veko : public AutoSingletonComponent<Veko> {
public:
    static constexpr const char* kObjectName = "Veko";
    static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr double kAdvertisingIdWaitSeconds = 5.0;

    using ConsentComplete = std::function<void(const SessionConsentResult& result)>;

    struct LinkTable {
        // The consent flow's start (userAdvertisingId, onComplete).
        std::function<void(const std::string& userAdvertisingId, ConsentComplete onComplete)> startConsent;
        std::function<void(MediationMode mode)> initAds;
        std::function<void()> postInit;
        // The analytics facade.
        std::function<std::string()> userAdvertisingId;
        std::function<void(const std::string& advertisingId)> setAdvertisingIdentifier;
        std::function<bool()> analyticsInitialized;
        std::function<void(bool background)> handleApplicationOnBackground;
        std::function<bool()> isLineItemOrStepbackSamplingUser;
        std::function<void(const std::string& lineItem, bool filled)> logLineItemEvent;
        std::function<void(const std::string& data)> sendAdExpiredEvent;
        // The opt-in flow's level triggers.
        std::function<void(int level)> optinLevelWin;
        std::function<void(int level)> optinLevelLose;
    };
    static LinkTable& Links();

    Veko();

    static void Init();

    static void RequestAdvertisingIdentifier(std::function<void(const std::string& advertisingId)> callback);
    static std::string GetAdUnitId(AdUnitType unit);
    static MediationMode GetMediationMode() { return MediationMode::MoPub; }
    VekoCommandBuffer& GetCommandBuffer() { return cmdBuffer_; }
    void InvokeATTFlowCompleted();
    void OnLevelWin(int level);
    void OnLevelLose(int level);
    // Enables or disables the debug console's opening trigger, when the console exists.
    static void ToggleDebugConsole(bool t);

    bool IsAttFlowCompleted() const { return isAttFlowCompleted_; }
    // The advertisements mark the flow complete once the mediation SDK is ready.
    void SetIsAttFlowCompleted(bool completed) { isAttFlowCompleted_ = completed; }
    engine::Event<> OnAttFlowCompleted;
    engine::Event<> OnSDKInitComplete;
    static engine::Event<>& OnApplicationWillEnterForeground();
    static engine::Event<>& OnApplicationDidEnterBackground();

    // Native plugin messages.
    void TriggerOnPause();
    void ApplicationWillTerminate();
    void ApplicationWillEnterForeground();
    void ApplicationDidEnterBackground();
    void OnLineItemFilled(const std::string& lineItem);
    void OnLineItemFailed(const std::string& lineItem);
    void OnLineItemExpired(const std::string& data);
    void OnAdLoad(const std::string& lineItem);
    void ATTAuthorizationStatusChanged(const std::string& status);
    void ShowRateUs(bool force = false);

    const StoreReviewFlow& ReviewFlow() const { return reviewFlow_; }
    // The store's review flow with the prefetched handle, as a routine for any host (the rate-us prompt).
    engine::Routine StartReview() { return reviewFlow_.StartReview(); }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void InitOnce();
    void OnConnectedToInternet();
    void AfterFirstFetch();
    void OnBeforeAdsInit();
    void OnGDPRFlowComplete(const SessionConsentResult& result);
    void InitAds(MediationMode mode);
    void OnSdkInitComplete();

    static engine::Routine InternetConnectionRoutine();
    static engine::Routine GameDataCoroutine();
    engine::Routine CheckInternetConnection();

    VekoCommandBuffer cmdBuffer_;
    bool isAttFlowCompleted_ = false;
    StoreReviewFlow reviewFlow_;
    engine::EventToken fetchedLog_;
    engine::EventToken fetchedConsent_;
    // Consent steps asked for by Veko::Init calls made before the first fetch completed.
    int pendingConsentSteps_ = 0;
};

}  // namespace veko
