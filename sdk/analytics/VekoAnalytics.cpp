/*
 * Takes events from the game and from other SDK parts, sends them to the analytics server and
 * mirrors many of them to the app-services handler. Awake prepares everything in a fixed order:
 * the link tables through which other parts call back, the stored player record, the first events
 * of the run, then a periodic routine for the session and frame-rate checks. The player record in
 * userData_ is shared by most paths, and each change to it is saved at once. Most operations run
 * inside Guarded, so a failure is logged and cuts that operation short without reaching the
 * caller.
 */
#include "sdk/analytics/VekoAnalytics.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/QuotedText.h"
#include "platform/social/SocialSdk.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/analytics/data/Guid.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/config/ConversionValueTracker.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/AttributionStarter.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"

namespace veko {

namespace {

// Runs one public operation's body; what fails inside is logged under the operation's name and ends there.
template <typename Body>
void Guarded(std::string_view tag, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        // Logging can fail as well, for instance when memory runs out, and an exception leaving
        // this noexcept function would terminate the process.
        try {
            Log::Exception(std::current_exception(), tag);
        } catch (...) {
            // Nothing more can be done without risking the game.
        }
    }
}

// The result starts as the fallback and is replaced only when the body returns, so a throw leaves
// the fallback. The copy of the fallback happens outside the guard in a noexcept function, so it
// must not throw; the callers here pass an empty string.
template <typename Result, typename Body>
Result GuardedValue(std::string_view tag, Result fallback, Body&& body) noexcept {
    Result result = fallback;
    Guarded(tag, [&] { result = body(); });
    return result;
}

// A local static is built on first use, so the clock can be set or read at any point of static
// initialisation. An empty function stands for the real clock.
VekoAnalytics::UtcNowMilliseconds& UtcClock() {
    static VekoAnalytics::UtcNowMilliseconds clock;
    return clock;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// One table for the whole process, not tied to a facade. Its hooks may be empty, so the code here
// tests each one before the call.
VekoAnalytics::LinkTable& VekoAnalytics::Links() {
    static LinkTable links;
    return links;
}

// Passing an empty function brings the real clock back. The constructor already reads the clock,
// so a replacement must be set before the facade is built if that first reading is to come from
// it.
void VekoAnalytics::SetUtcNow(UtcNowMilliseconds now) {
    UtcClock() = std::move(now);
}

std::int64_t VekoAnalytics::NowMilliseconds() {
    const UtcNowMilliseconds& clock = UtcClock();
    return clock ? clock() : UnixTime::NowMilliseconds();
}

// The record starts with default values, so reads before LoadUserData find a record without stored
// data.
VekoAnalytics::VekoAnalytics() : userData_(veko::UserData()), lastEngagementSentTime_(NowMilliseconds()) {}

// OnDestroy unregisters too; doing it here covers a facade that is destroyed without that call.
VekoAnalytics::~VekoAnalytics() {
    EventFactsSource::Unregister(this);
}

// ---------------------------------------------------------------------------------------------------------
// Start

void VekoAnalytics::Awake() {
    Guarded("Awake", [this] {
        AutoSingletonComponent::Awake();
        // The base Awake has to come first, since Instance() depends on its registration. A second
        // facade leaves here before it subscribes, fills links or starts the routine, so the first
        // one's links stay in force.
        if (Instance() != this) {
            return;  // a second facade stays inert
        }
        KeepAcrossSceneLoads(&GetGameObject());
        EventFactsSource::Register(this);
        const engine::Ref<VekoAnalytics> self(this);
        appServices_ = std::make_unique<AppServicesHandler>(
            [self](const std::string& eventName, const ExtraParameters& extras) {
                if (VekoAnalytics* analytics = self.Get()) {
                    analytics->LogGenericEventWithParams(eventName, extras);
                }
            });
        // Drawn before Init, because the session start event sent there carries it.
        sessionId_ = SessionCounter::GetNewSession();
        // This callback holds a bare this pointer, unlike the weak handles used for the links, so
        // OnDestroy has to unsubscribe it.
        fetchedToken_ =
            VekoGameConfig::Instance().GameConfigFetched.Subscribe([this] { GameConfigFetched(); });
        // The links are in place before the record is loaded and the first events go out, so a
        // part that asks back during the start already reaches this facade.
        LinkOthers();
        // Must be read before LoadUserData, which writes this key for a new player; read
        // afterwards, every start would look like a returning player's.
        isFirstSession_ = !PrefsStorage::Instance().HasKey(Constants::AnalyticsData);
        LoadUserData();
        Init();
        // Follows the links and the loaded record, because the tracker reads the first-touch time
        // through them.
        ConversionValueTracker::Instance().Init();
        StartRoutine(RoutineTasks());
    });
}

void VekoAnalytics::OnDestroy() {
    Guarded("OnDestroy", [this] {
        // The subscription would otherwise call into a destroyed object at the next config fetch.
        VekoGameConfig::Instance().GameConfigFetched.Unsubscribe(fetchedToken_);
        EventFactsSource::Unregister(this);
    });
}

void VekoAnalytics::LoadUserData() {
    Guarded("LoadUserData", [this] {
        PrefsStorage& prefs = PrefsStorage::Instance();
        if (prefs.HasKey(Constants::AnalyticsData)) {
            const std::string stored = prefs.GetString(Constants::AnalyticsData, "");
            try {
                userData_ = veko::UserData::FromJsonText(stored);
                // Leaves only the lambda, but that skips the creation of a new record below.
                return;
            } catch (const std::exception& error) {
                // The unreadable text is replaced below: never without saying so, nor without a copy. The
                // first one kept stays, since it is the player's original record; a later one is a record
                // made here after it.
                std::string kept = "kept it under \"" + Constants::UnreadableAnalyticsData + "\"";
                if (prefs.HasKey(Constants::UnreadableAnalyticsData))
                    kept = "an earlier unreadable record is kept under \"" +
                           Constants::UnreadableAnalyticsData + "\", this one is dropped";
                else
                    prefs.SetString(Constants::UnreadableAnalyticsData, stored);
                Log::Error("The stored user data could not be read (" +
                               engine::QuotedText::Bounded(error.what()) + "); " + kept +
                               "; starting a new user record",
                           "LoadUserData");
            }
        }
        // Reached for a new player and for an unreadable record alike. In the second case the key
        // existed, so isFirstSession_ is already false and Init treats the player as returning,
        // raising the new record's session count by one. Saving at once makes the key exist for
        // the next start.
        userData_ = veko::UserData::CreateNew(NowMilliseconds());
        SaveUserData();
    });
}

// A failed write ends here and is logged, so the caller's next steps, such as sending its event,
// still run. The change stays in memory and goes out with the next save that succeeds.
void VekoAnalytics::SaveUserData() {
    try {
        if (!userData_) {
            return;
        }
        PrefsStorage::Instance().SetString(Constants::AnalyticsData, userData_->ToJsonText());
    } catch (...) {
        Log::Exception(std::current_exception(), "SaveUserData");
    }
}

void VekoAnalytics::Init() {
    Guarded("Init", [this] {
        // The transport is prepared before the first events of the run are sent below.
        if (VekoGRPC* transport = VekoGRPC::Instance()) {
            transport->InitFromProtocol();
        }

        PrefsStorage& prefs = PrefsStorage::Instance();
        const std::string currentVersion = DeviceDataUtil::AppVersion();
        // A missing key means there is no earlier version to compare with, so no update event is
        // sent. With "1.2" stored and "1.3" running, the event carries both texts.
        if (prefs.HasKey(Constants::AppVersion)) {
            const std::string storedVersion = prefs.GetString(Constants::AppVersion, "");
            if (storedVersion != currentVersion) {
                Send(std::make_shared<AppUpdateEvent>(storedVersion, currentVersion));
            }
        }
        // Written after the comparison; written before it, the stored version would always equal
        // the current one and no update would be seen.
        prefs.SetString(Constants::AppVersion, currentVersion);

        // Read before the increase below, so for a returning player the log shows the count
        // without this start.
        const int sessions = AmountSession();
        Log::Info(std::string("Initializing Analytics. IsFirstSession: ") + BoolText(isFirstSession_) +
                      " Sessions: " + std::to_string(sessions),
                  "Init");
        if (!isFirstSession_) {
            if (userData_) {
                // Raised before the event is built, so a record holding 4 sessions sends a session
                // start with 5.
                userData_->SetAmountSession(userData_->AmountSession() + 1);
                SaveUserData();
            }
            Send(std::make_shared<SessionStartEvent>(sessionId_, AmountSession()));
        } else {
            // The first open goes out ahead of the session start. The count is not raised on this
            // path: the new record's own value is sent.
            Send(std::make_shared<FirstOpenEvent>(userData_ ? userData_->FirstTouchTimestamp() : 0));
            Send(std::make_shared<SessionStartEvent>(sessionId_, AmountSession()));
        }
        Log::Info("User ID: " + (userData_ ? userData_->UserId().value_or("") : std::string()), "Init");
        // Set last: when a step above throws, the flag stays as it was, pause handling keeps
        // returning early and the facade's link goes on reporting analytics as not initialised.
        didInit_ = true;
    });
}

// Waits before it works, so the first check comes one full period after the start. The guard sits
// inside the loop: a failing round is logged and the next one still comes, though a throw from the
// session check skips the frame-rate check of that round.
engine::Routine VekoAnalytics::RoutineTasks() {
    for (;;) {
        co_await engine::WaitForSeconds(kRoutinePeriodSeconds);
        Guarded("RoutineTasks", [this] {
            sessionCounter_.Check();
            lowPerfTicker_.Tick();
        });
    }
}

// What the facade, the game-config client, the conversion-value tracker, the attribution starter and the ads
// read and call here.
// Each link holds a weak handle, so a destroyed facade answers as "no player record".
void VekoAnalytics::LinkOthers() {
    const engine::Ref<VekoAnalytics> self(this);

    Veko::LinkTable& veko = Veko::Links();
    // A missing record and a missing identifier both read as empty text here.
    veko.userAdvertisingId = [self] {
        const VekoAnalytics* analytics = self.Get();
        return analytics != nullptr && analytics->userData_
                   ? analytics->userData_->AdvertisingIdentifier().value_or("")
                   : std::string();
    };
    veko.setAdvertisingIdentifier = [self](const std::string& id) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->SetAdvertisingIdentifier(id);
        }
    };
    veko.analyticsInitialized = [self] { return self.Get() != nullptr && self.Get()->didInit_; };
    veko.handleApplicationOnBackground = [self](bool background) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->HandleApplicationOnBackground(background);
        }
    };
    // Either flag is enough, the same condition that LogLineItemEvent tests before it sends.
    veko.isLineItemOrStepbackSamplingUser = [self] {
        const VekoAnalytics* analytics = self.Get();
        return analytics != nullptr && (analytics->lineItemSamplingUser_ || analytics->stepbackSamplingUser_);
    };
    veko.logLineItemEvent = [self](const std::string& lineItem, bool filled) {
        VekoAnalytics* analytics = self.Get();
        if (analytics == nullptr) {
            return;
        }
        // Declared outside the try block so that only the parsing is covered by it. Text that does
        // not parse is logged under the name of the outcome it reported, and no event is sent.
        StepbackFillEvent record;
        try {
            record = nlohmann::json::parse(lineItem).get<StepbackFillEvent>();
        } catch (...) {
            Log::Exception(std::current_exception(), filled ? "OnLineItemFilled" : "OnLineItemFailed");
            return;
        }
        analytics->LogLineItemEvent(record, filled);
    };
    veko.sendAdExpiredEvent = [self](const std::string& data) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->Send(std::make_shared<AdExpiredEvent>(data));
        }
    };

    // Designated initialisers must follow the order in which the link struct declares its members,
    // so a new entry has to go in at its declared place.
    VekoGameConfig::Instance().SetAnalyticsLink({
        .isFirstSession = [self] { return self.Get() != nullptr && self.Get()->isFirstSession_; },
        .userId =
            [self] {
                const VekoAnalytics* analytics = self.Get();
                return analytics != nullptr && analytics->userData_
                           ? analytics->userData_->UserId().value_or("")
                           : std::string();
            },
        .amountSession = [self] { return self.Get() != nullptr ? self.Get()->AmountSession() : 0; },
        .setAdvertisingIdentifier =
            [self](const std::string& id) {
                if (VekoAnalytics* analytics = self.Get()) {
                    analytics->SetAdvertisingIdentifier(id);
                }
            },
        .advertisingIdentifier = [self]() -> std::optional<std::string> {
            // Passes the optional through, so the config client can tell "no identifier" from an
            // empty text, which the facade's link above does not allow.
            const VekoAnalytics* analytics = self.Get();
            if (analytics == nullptr || !analytics->userData_) {
                return std::nullopt;
            }
            return analytics->userData_->AdvertisingIdentifier();
        },
        .firstTouchTimestamp =
            [self] {
                const VekoAnalytics* analytics = self.Get();
                return analytics != nullptr && analytics->userData_
                           ? analytics->userData_->FirstTouchTimestamp()
                           : std::int64_t{0};
            },
    });

    ConversionValueTracker::Instance().SetAnalyticsLink({
        .firstTouchTimestamp =
            [self] {
                const VekoAnalytics* analytics = self.Get();
                return analytics != nullptr && analytics->userData_
                           ? analytics->userData_->FirstTouchTimestamp()
                           : std::int64_t{0};
            },
        .logGenericEvent =
            [self](const std::string& eventName) {
                if (VekoAnalytics* analytics = self.Get()) {
                    analytics->LogGenericEvent(eventName);
                }
            },
        .logSocialAppEvent =
            [](const std::string& eventName) {
                // Works on the process-wide table, so it captures no facade and still runs after
                // this one is destroyed. Without a hook the event is dropped.
                if (Links().socialAppEvent) {
                    Links().socialAppEvent(eventName);
                }
            },
    });

    AttributionStarter::SetAnalytics({
        .SetUserAttribution =
            [self](const platform::attribution::AttributionRecord& attribution) {
                if (VekoAnalytics* analytics = self.Get()) {
                    analytics->SetUserAttribution(attribution);
                }
            },
        .LogGenericEvent =
            [self](const std::string& eventName) {
                if (VekoAnalytics* analytics = self.Get()) {
                    analytics->LogGenericEvent(eventName);
                }
            },
    });

    // A reference to the shared table, filled field by field, so a field not named below keeps
    // what was set elsewhere.
    AdsLinks& ads = AdsLinks::Get();
    ads.onImpressionRequested = [self](AdUnitType type) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->OnImpressionRequested(type);
        }
    };
    ads.logMissedOpportunity = [self](AdUnitType type) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->LogMissedOpportunity(type);
        }
    };
    ads.logImpression = [self](AdUnitType type, const AdsLinks::Text& networkName,
                               const AdsLinks::Text& placementId, double revenue,
                               const AdsLinks::Text& creativeId, const std::string& rewardedPlace) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->LogImpression(type, networkName, placementId, revenue, creativeId, rewardedPlace);
        }
    };
    ads.logAdStatistics = [self](AdUnitType type, double loadSeconds,
                                 const platform::admediation::AdInfo& info) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->LogAdStatistics(type, loadSeconds, info);
        }
    };
    ads.logGenericEvent = [self](const std::string& eventName) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->LogGenericEvent(eventName);
        }
    };
    ads.setUserAttribution = [self](const platform::attribution::AttributionRecord& attribution) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->SetUserAttribution(attribution);
        }
    };
    ads.initAppServices = [self] {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->InitPushNotifications();
        }
    };
    ads.logCrossPromoImpression = [self](const std::string& gameId, const std::string& gameName,
                                         const std::string& creative) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->LogCrossPromoImpression(gameId, gameName, creative);
        }
    };
    ads.logCrossPromoClick = [self](const std::string& gameId, const std::string& gameName,
                                    const std::string& creative) {
        if (VekoAnalytics* analytics = self.Get()) {
            analytics->LogCrossPromoClick(gameId, gameName, creative);
        }
    };
    // 0 stands for "no record", so a reader must not take it for a real first touch.
    ads.firstTouchTimestamp = [self] {
        const VekoAnalytics* analytics = self.Get();
        return analytics != nullptr && analytics->userData_ ? analytics->userData_->FirstTouchTimestamp()
                                                            : std::int64_t{0};
    };
    ads.amountSession = [self] { return self.Get() != nullptr ? self.Get()->AmountSession() : 0; };
    ads.amountInterstitialImpressions = [self] {
        const VekoAnalytics* analytics = self.Get();
        return analytics != nullptr && analytics->userData_
                   ? analytics->userData_->AmountInterstitialImpressions()
                   : 0;
    };
    // A count kept in memory by OnImpression, whereas the total above comes from the player
    // record.
    ads.sessionInterCount = [self] { return self.Get() != nullptr ? self.Get()->sessionInterCount_ : 0; };
}

// ---------------------------------------------------------------------------------------------------------
// Lifecycle

void VekoAnalytics::OnApplicationPause(bool pauseStatus) {
    Guarded("OnApplicationPause", [this, pauseStatus] {
        // A pause that arrives before Init has finished is dropped, since the session id and the
        // record may not be ready.
        if (!didInit_) {
            return;
        }
        HandleApplicationOnBackground(pauseStatus);
        // Runs after the background time was added, so a long absence is not taken for play. If
        // the pause was reported at 400 s and the engine clock reads 4000 s after 3600 s away, the
        // total is 400 again and no new session starts.
        sessionCounter_.Check();
    });
}

void VekoAnalytics::HandleApplicationOnBackground(bool pause) {
    Guarded("HandleApplicationOnBackground", [this, pause] {
        if (!didInit_) {
            return;
        }
        if (pause) {
            // A second pause without a return in between overwrites this stamp, so the stay is
            // measured from the latest one.
            lastAppWentIntoBackgroundTime_ = NowMilliseconds();
            sessionCounter_.OnApplicationResignOrPause();
            return;
        }
        // No pause has been seen yet, so there is no stay to measure. This covers a foreground
        // call at the very start.
        if (lastAppWentIntoBackgroundTime_ <= 0) {
            return;
        }
        const std::int64_t now = NowMilliseconds();
        // A clock set back while in the background gives no negative stay.
        const std::int64_t background = std::max<std::int64_t>(now - lastAppWentIntoBackgroundTime_, 0);
        lastTimeSpentInBackground_ = background;
        // LogLevelEventImpl takes this off the duration of the running level.
        lastBackgroundTimeLostLevelEvent_ = background;
        lastEngagementSentTime_ = now;
        Log::Debug("Time spent in background: " + std::to_string(background / 1000) + " seconds",
                   "HandleApplicationOnBackground");
        // Whole seconds only: a stay of 2,700 ms adds 2, and the remaining 700 ms count as
        // foreground time.
        sessionCounter_.SetTimeSpentInBackground(background / 1000);
    });
}

void VekoAnalytics::OnApplicationResign() {
    if (didInit_) {
        HandleApplicationOnBackground(true);
    }
}

void VekoAnalytics::ApplicationWillEnterForeground() {
    HandleApplicationOnBackground(false);
}

void VekoAnalytics::GameConfigFetched() {
    Guarded("GameConfigFetched", [this] {
        const VekoGameConfig& config = VekoGameConfig::Instance();
        bool resetSampling = false;
        if (engine::Prefs::HasKey(Constants::WasStepbackSamplingUser)) {
            const int resetInSessions =
                config.GetIntValue(GlobalConfigKeys::StepbackSamplingResetInSessions());
            // The stored mark lasts until the session count reaches the remote number: with 10 it
            // is kept in session 9 and removed in session 10. A value of 0 or less removes it at
            // the first fetch.
            if (resetInSessions <= AmountSession()) {
                engine::Prefs::DeleteKey(Constants::WasStepbackSamplingUser);
                // Written out at once, so the removed mark does not come back if the process is
                // killed.
                engine::Prefs::Save();
                resetSampling = true;
            }
        }
        // This only sets the flag. Removing the stored mark above does not clear a flag that an
        // earlier fetch has set in this run.
        if (!resetSampling && engine::Prefs::HasKey(Constants::WasStepbackSamplingUser)) {
            stepbackSamplingUser_ = true;
        }

        const int percentage = config.GetIntValue(GlobalConfigKeys::LineItemSamplingPercentage());
        // The clock is mixed into the seed because the standard allows random_device to give the
        // same sequence in every run.
        std::mt19937 generator(static_cast<std::mt19937::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device()()));
        // The draw lies in 0 to 99, both included, so a percentage of 0 selects nobody, 100
        // selects everybody, and 5 selects on 0 to 4, five draws in a hundred.
        const int draw = std::uniform_int_distribution<int>(0, 99)(generator);
        if (draw < percentage) {
            // Each fetch draws again, but a selection, once made, is not taken back by a later
            // draw.
            lineItemSamplingUser_ = true;
            Log::Debug("CONGRATS! You have been selected as a line item sampling user", "GameConfigFetched");
        }
    });
}

void VekoAnalytics::SetAdvertisingIdentifier(const std::string& id) {
    Guarded("SetAdvertisingIdentifier", [this, &id] {
        if (id == kAllZeroAdvertisingId) {
            isLAT_ = true;
        }
        Log::Debug("Set IDFA to " + id + " IsLAT: " + BoolText(isLAT_), "SetAdvertisingIdentifier");
        if (userData_) {
            userData_->SetAdvertisingIdentifier(id);
            SaveUserData();
        }
    });
}

// Called by SessionCounter when long play is split into sessions; the count for an ordinary start
// is raised in Init. Without a record it does nothing.
void VekoAnalytics::IncreaseSessionNumber() {
    Guarded("IncreaseSessionNumber", [this] {
        if (userData_) {
            userData_->SetAmountSession(userData_->AmountSession() + 1);
            SaveUserData();
        }
    });
}

// Has no guard of its own: SessionCounter::Run calls it inside the guard of the routine or of
// OnApplicationPause. A throw here would also skip the session report that follows in Run.
void VekoAnalytics::OnSessionChange() {
    ConversionValueTracker::Instance().OnSessionChange();
}

void VekoAnalytics::LogSessionDisruptEvent(float time) {
    Guarded("LogSessionDisruptEvent", [this, time] { Send(std::make_shared<SessionDisruptEvent>(time)); });
}

void VekoAnalytics::LogLowPerformanceEvent(const std::string& level, float fps, int threshold) {
    Guarded("LogLowPerformanceEvent",
            [&] { Send(std::make_shared<LowPerformanceEvent>(Text(level), fps, threshold)); });
}

// The handler is built in Awake but started only here, when the ads side calls its initAppServices
// link. Before Awake, and in an inert second facade, there is no handler and nothing happens.
void VekoAnalytics::InitPushNotifications() {
    Guarded("InitPushNotifications", [this] {
        if (appServices_) {
            appServices_->Init();
        }
    });
}

// Empty text can mean that there is no handler, that the call failed, or that the handler itself
// returned nothing; only the failure leaves a log entry.
std::string VekoAnalytics::GetPushToken() const {
    return GuardedValue<std::string>(
        "GetPushToken", {}, [this] { return appServices_ ? appServices_->GetPushToken() : std::string(); });
}

std::string VekoAnalytics::GetInstallationId() const {
    return GuardedValue<std::string>("GetInstallationId", {}, [this] {
        return appServices_ ? appServices_->GetInstanceID() : std::string();
    });
}

// The facade's events leave through here, to the analytics server only; mirroring to app services
// is each caller's own step. Nothing is caught here, so a throw skips what follows in the caller,
// the mirror included.
void VekoAnalytics::Send(EventPtr event) {
    analyticsServer_.Send(std::move(event));
}

// ---------------------------------------------------------------------------------------------------------
// Event logging

bool VekoAnalytics::IsMilestone(int progress) {
    // The steps widen with progress: multiples of 10 up to 90, of 20 from 100 to 480, of 50 from
    // 500 to 950. So 90, 100 and 120 are milestones and 110 is not; 0, negative values and
    // everything from 1000 up never are.
    if (progress >= 1 && progress <= 99) {
        return progress % 10 == 0;
    }
    if (progress >= 100 && progress <= 499) {
        return progress % 20 == 0;
    }
    if (progress >= 500 && progress <= 999) {
        return progress % 50 == 0;
    }
    return false;
}

// The caller's time is ignored, hence the unnamed parameter: the duration comes from the start
// stamp that LogLevelEventImpl keeps.
void VekoAnalytics::LogLevelEvent(int progress, int level, LevelStatus status, std::optional<double> /*time*/,
                                  const ExtraParameters& extras) {
    Guarded("LogLevelEvent", [&] { LogLevelEventImpl(progress, level, status, extras); });
}

void VekoAnalytics::LogLevelEvent(int progress, const std::string& level, LevelStatus status,
                                  std::optional<double> /*time*/, const ExtraParameters& extras) {
    Guarded("LogLevelEvent", [&] { LogLevelEventImpl(progress, level, status, extras); });
}

// Progress is read from the record before the level is processed, so a success is reported with
// the value it had before that success raises it. The 0.0 only fills the ignored time parameter.
void VekoAnalytics::LogLevelEvent(int level, LevelStatus status, const ExtraParameters& extras) {
    LogLevelEvent(userData_ ? userData_->Progress() : 0, level, status, 0.0, extras);
}

void VekoAnalytics::LogLevelEvent(const std::string& level, LevelStatus status,
                                  const ExtraParameters& extras) {
    LogLevelEvent(userData_ ? userData_->Progress() : 0, level, status, 0.0, extras);
}

// Shared by the numeric and the text overloads. Timing and counters come first, then the server
// event, the app-services mirror and the conversion tracker. The callers' guard surrounds the
// whole body, so an exception that gets out of one step skips the steps after it.
template <typename Level>
void VekoAnalytics::LogLevelEventImpl(int progress, const Level& level, LevelStatus status,
                                      const ExtraParameters& extras) {
    if (Veko* veko = Veko::Instance()) {
        veko->GetCommandBuffer().OnLevelEvent();
    }

    const std::int64_t now = NowMilliseconds();
    float duration = 0.0f;
    switch (status) {
        case LevelStatus::Fail:
        case LevelStatus::Success:
            // A play is counted when a level ends, won or lost, so an abandoned level adds
            // nothing.
            IncreasePlayCount();
            // Without a start in this run there is nothing to measure from (not the Unix epoch).
            if (lastLevelStartTime_ > 0) {
                // Start at 10,000 ms, end at 75,000 ms and a background stay of 5,000 ms give 60
                // s.
                duration = static_cast<float>(now - lastLevelStartTime_ - lastBackgroundTimeLostLevelEvent_) /
                           1000.0f;
            }
            break;
        case LevelStatus::Start:
            // Cleared together with the new stamp, so that a stay before this level is not taken
            // off its duration.
            lastBackgroundTimeLostLevelEvent_ = 0;
            lastLevelStartTime_ = now;
            // From here on a low frame rate is reported under this level, until the next start
            // replaces it.
            lowPerfTicker_.SetLevel(level);
            break;
        // Other statuses leave the timing alone and are sent with a duration of 0.
        default:
            break;
    }

    if (status == LevelStatus::Fail) {
        // Counts failures in a row, since a success sets it back to 0, while the completed count
        // only grows.
        ++sessionCurrentFailedLevelCount_;
        VekoAds::Instance().GetAdConditions().OnLevelFailed();
    } else if (status == LevelStatus::Success) {
        ++sessionCompletedLevelCount_;
        if (userData_) {
            userData_->SetSuccessfulLevels(userData_->SuccessfulLevels() + 1);
            SaveUserData();
        }
        // Progress goes up on each success, also when a level is replayed, because the level
        // itself is not looked at.
        IncreaseProgress();
        sessionCurrentFailedLevelCount_ = 0;
        VekoAds::Instance().GetAdConditions().OnLevelSuccess();
        // Tests the progress passed in, not the record just raised: when the short overload read
        // 20, the milestone for 20 is sent although the record now holds 21.
        SendMilestones(progress);
    }

    // Decided at compile time, because a numeric level is passed as it is while a text level has
    // to be wrapped in Text first.
    if constexpr (std::is_same_v<Level, int>) {
        Send(std::make_shared<LevelEvent>(progress, level, status, duration, extras));
    } else {
        Send(std::make_shared<LevelEvent>(progress, Text(level), status, duration, extras));
    }
    if (appServices_) {
        appServices_->LogLevelEvent(progress, level, status, static_cast<double>(duration), extras);
    }
    ConversionValueTracker::Instance().OnLevel(status);
}

bool VekoAnalytics::SocialInitialized() const {
    return platform::social::SocialSdk::Current().IsInitialized();
}

// For progress 20 the social hooks and the generic event are used; for 21 nothing is sent.
void VekoAnalytics::SendMilestones(int progress) {
    if (!IsMilestone(progress)) {
        return;
    }
    const std::string name = GenericEventNames::LevelMilestone(progress);
    // The social calls are dropped, not queued, while that SDK is not initialised. The generic
    // event below goes out either way, under the same name.
    if (SocialInitialized()) {
        const LinkTable& links = Links();
        if (links.socialLevelAchieved) {
            links.socialLevelAchieved(static_cast<double>(progress));
        }
        if (links.socialAppEvent) {
            links.socialAppEvent(name);
        }
    }
    LogGenericEvent(name);
}

// Guarded separately although its caller is guarded too, so a failure here costs only the count
// and not the level event.
void VekoAnalytics::IncreasePlayCount() {
    Guarded("IncreasePlayCount", [this] {
        if (userData_) {
            userData_->SetPlayCount(userData_->PlayCount() + 1);
            SaveUserData();
        }
    });
}

void VekoAnalytics::IncreaseProgress() {
    Guarded("IncreaseProgress", [this] {
        if (userData_) {
            userData_->SetProgress(userData_->Progress() + 1);
            SaveUserData();
        }
    });
}

void VekoAnalytics::LogGenericEvent(const std::string& eventName) {
    Guarded("LogGenericEvent", [&] {
        Send(std::make_shared<GenericEvent>(eventName));
        if (appServices_) {
            appServices_->LogGenericEvent(eventName);
        }
    });
}

void VekoAnalytics::LogGenericEventWithParams(const std::string& eventName, const ExtraParameters& extras) {
    Guarded("LogGenericEventWithParams", [&] {
        Send(std::make_shared<GenericEventWithParams>(eventName, extras));
        if (appServices_) {
            appServices_->LogGenericEventWithParams(eventName, extras);
        }
    });
}

// Reports one impression but counts nothing; the counters belong to OnImpression.
void VekoAnalytics::LogImpression(AdUnitType type, const Text& networkName, const Text& placementId,
                                  double revenue, const Text& creativeId, const Text& rewardedPlace) {
    Guarded("LogImpression", [&] {
        // The last argument marks banners and is false for the two other formats.
        auto event = std::make_shared<ImpressionEvent>(type, networkName, placementId, revenue, creativeId,
                                                       type == AdUnitType::Banner);
        // Only a rewarded ad with a named place gets the extra parameter. A place given with
        // another format does not reach the server event but is still passed to the mirror.
        if (type == AdUnitType::Rewarded && rewardedPlace && !rewardedPlace->empty()) {
            event->AppendData(EventParameter("rewarded_place", *rewardedPlace));
        }
        // Sent only after the place was appended, so the server receives the complete event.
        Send(event);
        if (appServices_) {
            appServices_->LogAdImpression(type, networkName, placementId, revenue, creativeId, rewardedPlace);
        }
    });
}

// Keeps two counts per format: one in memory for this run and one in the player record, which is
// saved after each impression. Without a record only the first is kept.
void VekoAnalytics::OnImpression(AdUnitType type) {
    Guarded("OnImpression", [this, type] {
        switch (type) {
            case AdUnitType::Banner:
                ++sessionBannerCount_;
                if (userData_) {
                    userData_->SetAmountBannerImpressions(userData_->AmountBannerImpressions() + 1);
                    SaveUserData();
                }
                break;
            case AdUnitType::Interstitial:
                ++sessionInterCount_;
                if (userData_) {
                    userData_->SetAmountInterstitialImpressions(userData_->AmountInterstitialImpressions() +
                                                                1);
                    SaveUserData();
                }
                break;
            case AdUnitType::Rewarded:
                ++sessionRewardedCount_;
                if (userData_) {
                    userData_->SetAmountRewardedImpressions(userData_->AmountRewardedImpressions() + 1);
                    SaveUserData();
                }
                break;
        }
    });
}

// Counts the requests that find no ad ready, separately for interstitials and rewarded videos.
// Banner requests are not counted.
void VekoAnalytics::OnImpressionRequested(AdUnitType type) {
    Guarded("OnImpressionRequested", [this, type] {
        VekoAds& ads = VekoAds::Instance();
        if (type == AdUnitType::Interstitial) {
            // A missing wrapper counts as a miss, just like one whose ad has not loaded.
            if (ads.Interstitial() == nullptr || !ads.Interstitial()->IsLoaded()) {
                ++sessionMissedInterCount_;
            }
        } else if (type == AdUnitType::Rewarded) {
            // Passes false so that this look at the state does not log a missed opportunity
            // itself.
            if (!ads.IsRewardedLoaded(false)) {
                ++sessionMissedRewardedCount_;
            }
        }
    });
}

// A loaded ad ends the row of misses, so the counters hold the misses since the last load of that
// format.
void VekoAnalytics::OnAdLoad(AdUnitType type) {
    Guarded("OnAdLoad", [this, type] {
        if (type == AdUnitType::Interstitial) {
            sessionMissedInterCount_ = 0;
        } else if (type == AdUnitType::Rewarded) {
            sessionMissedRewardedCount_ = 0;
        }
    });
}

void VekoAnalytics::LogAdRequest(AdUnitType type) {
    Guarded("LogAdRequest", [this, type] {
        Send(std::make_shared<AdRequestEvent>(type));
        if (appServices_) {
            appServices_->LogAdRequest(type);
        }
    });
}

void VekoAnalytics::LogAdStatistics(AdUnitType type, double loadTime,
                                    const platform::admediation::AdInfo& info) {
    Guarded("LogAdStatistics", [&] {
        // Filled by position: network name, network placement, placement, ad unit. Swapping two of
        // them would probably still compile and mislabel the report.
        const AdLoadInfo loadInfo{info.networkName, info.networkPlacement, info.placement,
                                  info.adUnitIdentifier};
        Send(std::make_shared<AdLoadEvent>(type, loadTime, loadInfo));
        if (appServices_) {
            appServices_->LogAdStatistics(type, loadTime, loadInfo);
        }
        // Load statistics mean that an ad has arrived, so the miss counter of this format starts
        // again from 0.
        OnAdLoad(type);
    });
}

void VekoAnalytics::LogMissedOpportunity(AdUnitType type) {
    Guarded("LogMissedOpportunity", [this, type] {
        Send(std::make_shared<MissedOpportunityEvent>(type));
        if (appServices_) {
            appServices_->LogMissedOpportunity(type);
        }
    });
}

void VekoAnalytics::LogLineItemEvent(const StepbackFillEvent& record, bool success) {
    Guarded("LogLineItemEvent", [&] {
        // The flags are set in GameConfigFetched; with neither of them set, the report is dropped
        // before anything is built.
        if (!lineItemSamplingUser_ && !stepbackSamplingUser_) {
            return;
        }
        // The server event gets the format derived from the record's text, while the mirror
        // receives the record itself.
        const AdUnitType type = AdUnitTypeFromNativeText(record.AdType);
        Send(std::make_shared<StepbackFill>(type, record, success));
        if (appServices_) {
            appServices_->LogLineItemEvent(record, success);
        }
    });
}

// Goes to the server only; this event has no app-services mirror.
void VekoAnalytics::LogAdExpiredEvent(EventPtr event) {
    Guarded("LogAdExpiredEvent", [&] { Send(std::move(event)); });
}

void VekoAnalytics::LogMarketEvent(const std::string& type, int id, double cost) {
    Guarded("LogMarketEvent", [&] {
        Send(std::make_shared<MarketEvent>(Text(type), id, cost));
        if (appServices_) {
            appServices_->LogMarketEvent(type, id, cost);
        }
    });
}

void VekoAnalytics::LogMarketEvent(const std::string& type, const std::string& id, double cost) {
    Guarded("LogMarketEvent", [&] {
        Send(std::make_shared<MarketEvent>(type, Text(id), cost));
        if (appServices_) {
            appServices_->LogMarketEvent(type, id, cost);
        }
    });
}

// Just a named generic event, so the guard and the mirror come from LogGenericEvent.
void VekoAnalytics::LogMarketClick() {
    LogGenericEvent(GenericEventNames::MarketClick);
}

void VekoAnalytics::LogInAppPurchase(const std::string& productName, const std::string& currency,
                                     double price, bool validated) {
    Guarded("LogInAppPurchase", [&] {
        // The server event carries the validation result as 1 or 0, the mirror as a bool.
        Send(std::make_shared<InAppPurchaseEvent>(productName, currency, price, validated ? 1 : 0));
        if (appServices_) {
            appServices_->LogInAppPurchase(productName, currency, price, validated);
        }
    });
}

void VekoAnalytics::LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                                            const std::string& creative) {
    Guarded("LogCrossPromoImpression", [&] {
        Send(std::make_shared<CrossPromoImpressionEvent>(gameId, gameName, creative));
        if (appServices_) {
            appServices_->LogCrossPromoImpression(gameId, gameName, creative);
        }
    });
}

void VekoAnalytics::LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                                       const std::string& creative) {
    Guarded("LogCrossPromoClick", [&] {
        Send(std::make_shared<CrossPromoClickEvent>(gameId, gameName, creative));
        if (appServices_) {
            appServices_->LogCrossPromoClick(gameId, gameName, creative);
        }
    });
}

// Adds the prompt's current rules to the player's answer, so the server can relate the choice to
// the settings in force. They are read when the answer is logged, so a config fetched between
// prompt and answer shows its new values.
void VekoAnalytics::LogRateUsChoice(int session, int level, bool choice) {
    Guarded("LogRateUsChoice", [&] {
        const VekoGameConfig& config = VekoGameConfig::Instance();
        const int showLevel = config.GetIntValueWithOverride(GlobalConfigKeys::RateUsShowLevel(),
                                                             GlobalConfigKeys::RateUsShowLevel());
        const int showSession = config.GetIntValueWithOverride(GlobalConfigKeys::RateUsShowSession(),
                                                               GlobalConfigKeys::RateUsShowSession());
        const int showType =
            config.GetIntValueWithOverride(GlobalConfigKeys::RateUsType(), GlobalConfigKeys::RateUsType());
        // The showing session comes before the showing level, in the same order as session and
        // level, though the level is read first above.
        Send(std::make_shared<RateUsChoiceEvent>(session, level, choice, showSession, showLevel, showType));
        if (appServices_) {
            // The mirror gets the answer without the three settings.
            appServices_->LogRateUsChoice(session, level, choice);
        }
    });
}

}  // namespace veko
