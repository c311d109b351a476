/*
 * Drives the SDK's start-up from one component and passes platform messages on to the other parts.
 * Init fetches the game config, at once or when the device comes online, and the consent step runs
 * after the first fetch. Awake has to run before that, because it subscribes the handler that
 * works off the steps counted in pendingConsentSteps_. Other parts are mostly reached through the
 * functions in Links(), which are tested before they are called because they may be unset. Two
 * endless routines started in Awake keep the shared network and frame-rate values fresh.
 */
#include "sdk/core/Veko.h"

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/console/DebugConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/text/NumberText.h"
#include "platform/adid/AdvertisingIdService.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/core/Constants.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/InternetConnectionUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/NetworkUtils.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Settings.h"
#include "sdk/core/StaticEventParameters.h"
#include "sdk/core/TrackingAuthorizationStatus.h"
#include "sdk/core/Version.h"

namespace veko {

namespace {

constexpr double kReachabilityPeriodSeconds = 1.0;
constexpr double kFrameRatePeriodSeconds = 8.0;
constexpr double kOfflinePollSeconds = 1.0;

// A version-4 GUID in its 8-4-4-4-12 lower-case form, from the system's entropy source.
std::string NewRandomGuid() {
    std::random_device entropy;
    std::array<unsigned, 16> bytes{};
    for (unsigned& byte : bytes) {
        byte = entropy() & 0xFFu;
    }
    // Sets the version and variant bits and keeps the other bits random: a byte of 0xff becomes
    // 0x4f here and 0xbf in the next line, so the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    bytes[6] = (bytes[6] & 0x0Fu) | 0x40u;
    bytes[8] = (bytes[8] & 0x3Fu) | 0x80u;
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10; at two digits a byte this gives groups of 8, 4,
        // 4, 4 and 12.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        // Two hex digits and the terminating zero; the mask above keeps each value within two
        // digits.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

// One advertising-identifier request: whichever of the answer and the time limit comes first decides.
struct IdentifierRequest {
    std::function<void(const std::string&)> callback;
    // Stays a default handle when the answer arrives before a time limit is started, or when there
    // is no runner to start one.
    engine::RoutineHandle timeLimit;
    bool answered = false;

    // The first call wins and later ones are dropped, so the callback runs at most once. The flag
    // is set before anything else happens, so a call made from within the callback also returns at
    // once.
    void Answer(const std::string& advertisingId) {
        if (answered) {
            return;
        }
        answered = true;
        if (timeLimit.IsRunning()) {
            if (CoroutineRunner* runner = CoroutineRunner::Instance()) {
                runner->End(timeLimit);
            }
        }
        // Moved to a local so that whatever the callback captured is released after this call,
        // even if the service still holds the request.
        auto done = std::move(callback);
        done(advertisingId);
    }
};

engine::Routine AdvertisingIdTimeLimit(std::shared_ptr<IdentifierRequest> request) {
    co_await engine::WaitForRealSeconds(Veko::kAdvertisingIdWaitSeconds);
    // Clearing the handle keeps Answer from ending the very routine that is calling it.
    request->timeLimit = {};  // ending now by itself
    if (!request->answered) {
        Log::Warn("No advertising identifier within 5 s; going on with the all-zero identifier",
                  "RequestAdvertisingIdentifier");
        request->Answer(Veko::kZeroAdvertisingId);
    }
}

}  // namespace

Veko::LinkTable& Veko::Links() {
    // Created on first use, so other parts can set links before a facade exists, whatever the
    // order of static initialisation.
    static LinkTable links;
    return links;
}

engine::Event<>& Veko::OnApplicationWillEnterForeground() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& Veko::OnApplicationDidEnterBackground() {
    static engine::Event<> event;
    return event;
}

Veko::Veko() {
    AcceptMessage("TriggerOnPause", [this] { TriggerOnPause(); });
    AcceptMessage("ApplicationWillTerminate", [this] { ApplicationWillTerminate(); });
    AcceptMessage("ApplicationWillEnterForeground", [this] { ApplicationWillEnterForeground(); });
    AcceptMessage("ApplicationDidEnterBackground", [this] { ApplicationDidEnterBackground(); });
    AcceptMessage("OnLineItemFilled", [this](const std::string& text) { OnLineItemFilled(text); });
    AcceptMessage("OnLineItemFailed", [this](const std::string& text) { OnLineItemFailed(text); });
    AcceptMessage("OnLineItemExpired", [this](const std::string& text) { OnLineItemExpired(text); });
    AcceptMessage("OnAdLoad", [this](const std::string& text) { OnAdLoad(text); });
    AcceptMessage("ATTAuthorizationStatusChanged",
                  [this](const std::string& text) { ATTAuthorizationStatusChanged(text); });
    // Only the exact texts "True" and "true" count as true; others, such as "1" or an empty text,
    // give false.
    AcceptMessage("ShowRateUs",
                  [this](const std::string& text) { ShowRateUs(text == "True" || text == "true"); });
}

void Veko::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
    GetGameObject().SetName(kObjectName);

    // A level stored in the preferences goes before the one in the settings asset. It is applied
    // before the first log line below, so that line already follows it.
    const bool stored = PrefsStorage::Instance().HasKey(Constants::ConfigLogLevel);
    Log::Instance().SetLevel(
        stored ? static_cast<LogLevel>(PrefsStorage::Instance().GetInt(Constants::ConfigLogLevel))
               : Settings::Instance().LogLevel);
    Log::Info("Initializing Veko SDK v" + Version::Number, "Awake");

    // While this is true, InvokeATTFlowCompleted returns without doing anything.
    isAttFlowCompleted_ = true;

    VekoGameConfig& config = VekoGameConfig::Instance();
    config.Init();
    // Both subscription handles are kept for OnDestroy. The second handler captures this facade
    // and must not stay subscribed after it is gone.
    fetchedLog_ = config.GameConfigFetched.Subscribe([] { Log::Info("<--", "GameConfigFetched"); });
    fetchedConsent_ = config.GameConfigFetched.Subscribe([this] {
        // The counter is set to 0 before the first step runs, so a later fetch, or one raised from
        // inside a step, does not repeat the same steps. With two steps waiting, the first fetch
        // runs OnBeforeAdsInit twice and the next one runs none.
        for (int steps = std::exchange(pendingConsentSteps_, 0); steps > 0; --steps) {
            // Caught here, so that the subscribers after this one still hear of the fetch.
            try {
                OnBeforeAdsInit();
            } catch (...) {
                Log::Exception(std::current_exception(), "OnBeforeAdsInit");
            }
        }
    });

    // The advertisements send the post-install report once the mediation SDK is ready.
    if (!AdsLinks::Get().postInit) {
        // Captures nothing and looks the config up when called, so it does not depend on this
        // facade still existing. A function set earlier is left in place by the test above.
        AdsLinks::Get().postInit = [] { VekoGameConfig::Instance().PostInit(); };
    }

    StartRoutine(InternetConnectionRoutine());
    StartRoutine(GameDataCoroutine());
    reviewFlow_.SetHost(this);
    StartRoutine(reviewFlow_.GetReviewInfoAndroid());
}

void Veko::OnDestroy() {
    // Removes the handlers added in Awake; the consent handler would otherwise call into a
    // destroyed object at the next fetch.
    VekoGameConfig& config = VekoGameConfig::Instance();
    config.GameConfigFetched.Unsubscribe(fetchedLog_);
    config.GameConfigFetched.Unsubscribe(fetchedConsent_);
}

void Veko::OnApplicationQuit() {
    // Replaces the base step: the facade stays registered for the last frame.
    VekoGameConfig::Instance().OnApplicationQuit();
}

engine::Routine Veko::InternetConnectionRoutine() {
    for (;;) {
        StaticNetworkEventParameters::IsConnectedToInternet() = InternetConnectionUtils::IsConnected();
        StaticNetworkEventParameters::IsConnectedViaWifi() = NetworkUtils::IsConnectedViaWifi();
        // Real time, so the values keep being refreshed while the time scale is 0.
        co_await engine::WaitForRealSeconds(kReachabilityPeriodSeconds);
    }
}

engine::Routine Veko::GameDataCoroutine() {
    for (;;) {
        // The rate of this one frame; a frozen time scale gives positive infinity.
        StaticGameEventParameters::AvgFps = 1.0f / engine::Time::DeltaTime();
        // The value stands for a single frame until the next pass: a frame of 0.02 s gives 50,
        // however the frames in between ran. The wait is in real time, so a frozen time scale does
        // not stop the routine.
        co_await engine::WaitForRealSeconds(kFrameRatePeriodSeconds);
    }
}

void Veko::Init() {
    try {
        // Without an instance the call does nothing. The catch covers only what runs inside this
        // call, not work that finishes in a later frame.
        if (Veko* veko = Instance()) {
            veko->InitOnce();
        }
    } catch (...) {
        Log::Exception(std::current_exception(), "Init");  // nothing of the SDK's may reach the game
    }
}

// Each call fetches and adds a consent step of its own. The fetch is started first: if the config
// is already initialised when AfterFirstFetch looks, the step runs directly, and otherwise it
// waits for the GameConfigFetched handler.
void Veko::InitOnce() {
    Log::Info("<--", "Init");
    if (InternetConnectionUtils::IsConnected()) {
        OnConnectedToInternet();
    } else {
        StartRoutine(CheckInternetConnection());
    }
    AfterFirstFetch();
}

engine::Routine Veko::CheckInternetConnection() {
    Log::Info("Checking internet connection...", "CheckInternetConnection");
    // Checks before it waits, then once a second without a limit on attempts. The fetch starts on
    // the first success and the routine ends.
    for (;;) {
        if (InternetConnectionUtils::IsConnected()) {
            Log::Info("Connected to the internet!", "CheckInternetConnection");
            OnConnectedToInternet();
            co_return;
        }
        Log::Warn("Not connected...", "CheckInternetConnection");
        co_await engine::WaitForRealSeconds(kOfflinePollSeconds);
    }
}

void Veko::OnConnectedToInternet() {
    VekoGameConfig::Instance().Fetch();
}

// The consent step waits for the first fetch, so that a consent response that came with it can decide,
// and the advertisements start only after it.
void Veko::AfterFirstFetch() {
    if (VekoGameConfig::Instance().GameConfigInitialized()) {
        OnBeforeAdsInit();
        return;
    }
    // A count rather than a flag, so that each waiting Init gets its own step.
    ++pendingConsentSteps_;
}

void Veko::OnBeforeAdsInit() {
    Log::Info("<--", "OnBeforeAdsInit");
    // The consent step is taken when IsIos145() is false, and always in the editor. On the
    // remaining devices the advertisements start directly, without the consent flow.
    if (!DeviceUtils::IsIos145() || engine::Device::Facts().isEditor) {
        const LinkTable& links = Links();
        const std::string userAdvertisingId =
            links.userAdvertisingId ? links.userAdvertisingId() : std::string();
        // The consent flow may answer long after this call, so the callback holds a Ref and does
        // nothing once the facade is gone.
        engine::Ref<Veko> self(this);
        ConsentComplete onComplete = [self](const SessionConsentResult& result) {
            if (Veko* veko = self.Get()) {
                veko->OnGDPRFlowComplete(result);
            }
        };
        if (links.startConsent) {
            links.startConsent(userAdvertisingId, std::move(onComplete));
        } else {
            onComplete(SessionConsentResult{});  // no consent flow: not applicable
        }
    } else {
        InitAds(MediationMode::MoPub);
    }
    // Does not wait for onComplete: listeners of OnSDKInitComplete can be called while the consent
    // flow is still open and the advertisements have not been started.
    OnSdkInitComplete();
}

void Veko::OnGDPRFlowComplete(const SessionConsentResult& result) {
    Log::Info(std::string("<-- NeedsConsent: ") + (result.NeedsConsent ? "True" : "False"),
              "OnGDPRFlowComplete");
    // Runs for both answers; in this method the result only reaches the log.
    InitAds(MediationMode::MoPub);
}

void Veko::InitAds(MediationMode mode) {
    Log::Info("<--", "InitAds");
    // A linked function replaces the call to VekoAds; the two do not both run.
    if (Links().initAds) {
        Links().initAds(mode);
    } else {
        VekoAds::Instance().Init(mode);
    }
}

void Veko::OnSdkInitComplete() {
    Log::Info("<--", "OnSdkInitComplete");
    OnSDKInitComplete.Raise();
}

void Veko::InvokeATTFlowCompleted() {
    if (isAttFlowCompleted_) {
        return;
    }
    Log::Info(
        "<-- ATT Status: " + TrackingAuthorizationStatusName(DeviceUtils::GetAuthorizationTrackingStatus()),
        "InvokeATTFlowCompleted");
    // The identifier is handed over before InitAds, so it is already set when the advertisements
    // start.
    if (Links().setAdvertisingIdentifier) {
        Links().setAdvertisingIdentifier(DeviceUtils::GetIDFA());
    }
    InitAds(MediationMode::MoPub);
    // Set after InitAds, so an exception from there leaves the flow open for another call, and
    // before the event, so a listener that calls this method again returns at once.
    isAttFlowCompleted_ = true;
    OnAttFlowCompleted.Raise();
    if (Links().postInit) {
        Links().postInit();
    }
    OnSdkInitComplete();
}

// The callback receives the identifier, the all-zero one when the answer is empty or late, or a
// random GUID when the service does not take the request. The service's callback and the time
// limit share the request, so it lives until both have let go of it.
void Veko::RequestAdvertisingIdentifier(std::function<void(const std::string& advertisingId)> callback) {
    auto request = std::make_shared<IdentifierRequest>();
    request->callback = std::move(callback);
    const bool taken = platform::adid::AdvertisingIdService::Current().RequestAdvertisingIdentifierAsync(
        [request](const std::string& advertisingId, bool /*trackingEnabled*/, const std::string& /*error*/) {
            request->Answer(advertisingId.empty() ? std::string(kZeroAdvertisingId) : advertisingId);
        });
    if (!taken) {
        // A new GUID is made for each refused request and is not stored here, so two such calls
        // give different identifiers.
        request->Answer(NewRandomGuid());
        return;
    }
    // The service may have answered inside the call above, and then no time limit is needed.
    // Without a runner the request simply waits for the service.
    if (!request->answered) {
        if (CoroutineRunner* runner = CoroutineRunner::Instance()) {
            request->timeLimit = runner->Begin(AdvertisingIdTimeLimit(request));
        }
    }
}

std::string Veko::GetAdUnitId(AdUnitType unit) {
    // The Android ids are used whatever the platform, and an id missing from the settings file
    // comes back as an empty text.
    const Settings& settings = Settings::Instance();
    switch (unit) {
        case AdUnitType::Banner:
            return settings.AndroidBannerAdUnitId;
        case AdUnitType::Interstitial:
            return settings.AndroidInterstitialAdUnitId;
        case AdUnitType::Rewarded:
            return settings.AndroidRewardedVideoAdUnitId;
    }
    // Reached only by a value outside the three enumerators; callers must be ready for the
    // exception.
    throw std::invalid_argument("Invalid Ad Unit");
}

void Veko::OnLevelWin(int level) {
    const int where = VekoGameConfig::Instance().GetIntValueWithOverride(
        GlobalConfigKeys::OptinConfigWhere(), RemoteConfigGlobalConfigKeys::OptinConfigWhere());
    // Zero or a negative value turns the call off; with 1 or more the level is passed on if a
    // function is linked. OnLevelLose follows the same rule with its own link.
    if (where > 0 && Links().optinLevelWin) {
        Links().optinLevelWin(level);
    }
}

void Veko::OnLevelLose(int level) {
    const int where = VekoGameConfig::Instance().GetIntValueWithOverride(
        GlobalConfigKeys::OptinConfigWhere(), RemoteConfigGlobalConfigKeys::OptinConfigWhere());
    if (where > 0 && Links().optinLevelLose) {
        Links().optinLevelLose(level);
    }
}

void Veko::ToggleDebugConsole(bool t) {
    engine::console::DebugConsole* console = engine::console::DebugConsole::Current();
    // The null test has to stand before the use of Trigger(). A trigger already in the wanted
    // state is left alone, and in the editor the switch has no effect.
    if (engine::Device::Facts().isEditor || console == nullptr || console->Trigger().Enabled() == t) {
        return;
    }
    console->Trigger().SetEnabled(t);
}

void Veko::TriggerOnPause() {
    Log::Debug("--> applicationWillResignActive", "TriggerOnPause");
    const LinkTable& links = Links();
    // The background report is sent only once the analytics say they are initialised; a missing
    // analyticsInitialized link counts as not initialised.
    if (links.analyticsInitialized && links.analyticsInitialized() && links.handleApplicationOnBackground) {
        links.handleApplicationOnBackground(true);
    }
}

void Veko::ApplicationWillTerminate() {
    Log::Debug("--> applicationWillTerminate", "ApplicationWillTerminate");
}

void Veko::ApplicationWillEnterForeground() {
    Log::Debug("--> applicationWillEnterForeground", "ApplicationWillEnterForeground");
    // Unlike the pause report, this one does not ask whether the analytics are initialised. The
    // link is called before the event, so listeners run after the analytics have been told.
    if (Links().handleApplicationOnBackground) {
        Links().handleApplicationOnBackground(false);
    }
    OnApplicationWillEnterForeground().Raise();
}

void Veko::ApplicationDidEnterBackground() {
    // Raises the event only; the background report to the analytics is made in TriggerOnPause.
    OnApplicationDidEnterBackground().Raise();
}

void Veko::OnLineItemFilled(const std::string& lineItem) {
    Log::Debug("<-- " + lineItem, "OnLineItemFilled");
    const LinkTable& links = Links();
    // Both links must be set and the user must belong to the sampling group; the second argument
    // is true for a filled line item and false in OnLineItemFailed.
    if (links.isLineItemOrStepbackSamplingUser && links.isLineItemOrStepbackSamplingUser() &&
        links.logLineItemEvent) {
        links.logLineItemEvent(lineItem, true);
    }
}

void Veko::OnLineItemFailed(const std::string& lineItem) {
    const LinkTable& links = Links();
    if (links.isLineItemOrStepbackSamplingUser && links.isLineItemOrStepbackSamplingUser() &&
        links.logLineItemEvent) {
        links.logLineItemEvent(lineItem, false);
    }
}

void Veko::OnLineItemExpired(const std::string& data) {
    Log::Debug("<-- " + data, "OnLineItemExpired");
    if (Links().sendAdExpiredEvent) {
        Links().sendAdExpiredEvent(data);
    }
}

void Veko::OnAdLoad(const std::string& /*lineItem*/) {}

void Veko::ATTAuthorizationStatusChanged(const std::string& status) {
    int parsed = 0;
    // Only checks that the text is a number: "abc" is logged, while "3" passes without further
    // effect.
    if (!engine::NumberText::TryParse(status, parsed)) {
        Log::Exception("Unable to parse ATT status", "ATTAuthorizationStatusChanged");
    }
}

void Veko::ShowRateUs(bool /*force*/) {}

}  // namespace veko
