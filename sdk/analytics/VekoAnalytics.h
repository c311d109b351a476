#pragma once
// The SDK's analytics facade: a persistent scene-component singleton that the start hook's main template
// creates right after the facade (AutoInitialize.h). It owns the player record, the session id and the
// per-run counters, the session splitter, the low-performance watch, the event sender and the
// app-services handler.
//
// Creation step (Awake), in order
//   registration; the object survives scene loads; the app-services handler; a new session id; the links
//   of the facade, the game-config client, the conversion-value tracker, the attribution starter and the
//   ads; whether a player record is stored (IsFirstSession: none is); LoadUserData; Init; the
//   conversion-value tracker's Init; RoutineTasks every 5 s of scaled time (split check, then frame rate).
//   Init: the transport restores the previous run's unsent events; "app_update" after a version change
//   ("Veko.AppVersion"); the version stored; not the first session: AmountSession + 1 and "session_start";
//   first session: "first_open", then "session_start" (number 1).
//
// Player record ("Veko.AnalyticsUserData", JSON)
//   LoadUserData()   none stored: a new record (new GUID, first touch now, AmountSession 1), saved.
//                    Stored but unreadable (not JSON, wrong member types, empty): the text is kept under
//                    "Veko.AnalyticsUserData.Unreadable" (unless an earlier one is kept there), an error
//                    line names the reason and the key, then a new record as above is saved over it;
//                    IsFirstSession stays false.
//   SaveUserData()   writes the whole record and saves the store; a failure is logged, the record in
//                    memory stays and is written again at its next change
//
// Lifecycle
//   OnApplicationPause(p)   after the start: HandleApplicationOnBackground(p), then the split check
//   HandleApplicationOnBackground(p)
//                           pause: its time, and a "session_disrupt" report (a new session first when
//                           1800 s have passed). Resume after a pause: the stay is left out of the next
//                           level's duration and of the session time (a negative stay, after the clock
//                           was set back, counts as 0)
//   GameConfigFetched()     every fetch: stepback sampling from "Veko.StepbackSamplingUser" and
//                           "stepback_sampling_reset_in_sessions"; line-item sampling when a draw of
//                           0..99 is below "line_item_sampling_percentage"
//   SetAdvertisingIdentifier(id)   stored in the record; the all-zero id makes IsLAT true for the run
//
// Event logging (the game: LogLevelEvent, LogGenericEvent, LogGenericEventWithParams; the rest: the SDK)
//   LogLevelEvent(progress, level, status, time, extras)
//       the command buffer; Fail/Success: PlayCount + 1 and the duration since the level start less the
//       last background stay (0 without a start in this run); Fail: failed-in-a-row + 1, pacing told;
//       Success: won count + 1, SuccessfulLevels + 1, Progress + 1, failed-in-a-row 0, pacing told,
//       milestones; Start: the start time, the low-performance level, duration 0. Then "level_event" to
//       the tracker, the mirror, the conversion-value tracker. `time` is not used.
//   LogLevelEvent(level, status, extras)   the same with the stored Progress as progress
//   Milestones after a win: progress 10..90 by 10, 100..480 by 20, 500..950 by 50: the social SDK's
//       level-achieved event and "level_<p>" app event (when it is initialised), then LogGenericEvent
//   Ads: LogImpression, OnImpression, OnImpressionRequested, OnAdLoad, LogAdRequest, LogAdStatistics,
//       LogMissedOpportunity, LogLineItemEvent (sampling users only), LogAdExpiredEvent
//   LogMarketEvent, LogMarketClick, LogInAppPurchase, LogCrossPromoImpression/Click, LogRateUsChoice
//
// Links(): the social-network SDK's app events, which its stand-in does not offer; an empty link is
// skipped. SetUtcNow(): the clock of background stays and level durations (tests).
//
// Every public operation catches what fails inside it and logs it (Log::Exception, tagged with the
// operation): nothing reaches the game. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/admediation/AdMediationSdk.h"
#include "platform/attribution/AttributionSdk.h"
#include "sdk/analytics/LowPerformanceIndicator.h"
#include "sdk/analytics/SessionCounter.h"
#include "sdk/analytics/appservices/AppServicesHandler.h"
#include "sdk/analytics/data/UserData.h"
#include "sdk/analytics/events/EventBase.h"
#include "sdk/analytics/events/EventFactsSource.h"
#include "sdk/analytics/events/ExtraParameters.h"
#include "sdk/analytics/transport/AnalyticsGRPC.h"
#include "sdk/config/StepbackRecords.h"
#include "sdk/core/AdUnitType.h"
#include "sdk/core/AutoSingletonComponent.h"
#include "sdk/core/LevelStatus.h"

namespace veko {

class VekoAnalytics : public AutoSingletonComponent<VekoAnalytics>,
                      public EventFactsSource,
                      private SessionCounter::Facade,
                      private LowPerformanceIndicator::Facade {
public:
    using Text = std::optional<std::string>;
    using UtcNowMilliseconds = std::function<std::int64_t()>;

    static constexpr const char* kAllZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr double kRoutinePeriodSeconds = 5.0;

    // What the facade needs of the social-network SDK beyond its initialised flag.
    struct LinkTable {
        // Its standard level-achieved app event, with the progress as the value to sum.
        std::function<void(double valueToSum)> socialLevelAchieved;
        // An app event by name, without value or parameters.
        std::function<void(const std::string& eventName)> socialAppEvent;
    };
    static LinkTable& Links();

    // Null restores the system's UTC clock.
    static void SetUtcNow(UtcNowMilliseconds now);

    VekoAnalytics();
    ~VekoAnalytics() override;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

    // Start, player record, lifecycle.
    void LoadUserData();
    void SaveUserData();
    void Init();
    void HandleApplicationOnBackground(bool pause);
    void OnApplicationResign();
    void ApplicationWillEnterForeground();
    void GameConfigFetched();
    void SetAdvertisingIdentifier(const std::string& id);
    void IncreaseSessionNumber() override;
    void LogSessionDisruptEvent(float time) override;
    void LogLowPerformanceEvent(const std::string& level, float fps, int threshold) override;
    std::int64_t GetSessionId() const override { return sessionId_; }
    void SetSessionId(std::int64_t session) override { sessionId_ = session; }
    std::int64_t CalculateEngagementTime(std::int64_t now) const { return now - lastEngagementSentTime_; }
    std::int64_t GetLastTimeSpentInBackground() const { return lastTimeSpentInBackground_; }
    void InitPushNotifications();
    std::string GetPushToken() const override;
    std::string GetInstallationId() const override;

    // Event logging.
    void LogLevelEvent(int progress, int level, LevelStatus status, std::optional<double> time = std::nullopt,
                       const ExtraParameters& extras = {});
    void LogLevelEvent(int progress, const std::string& level, LevelStatus status,
                       std::optional<double> time = std::nullopt, const ExtraParameters& extras = {});
    void LogLevelEvent(int level, LevelStatus status, const ExtraParameters& extras = {});
    void LogLevelEvent(const std::string& level, LevelStatus status, const ExtraParameters& extras = {});
    void IncreasePlayCount();
    void IncreaseProgress();
    void LogGenericEvent(const std::string& eventName);
    void LogGenericEventWithParams(const std::string& eventName, const ExtraParameters& extras);
    void LogImpression(AdUnitType type, const Text& networkName, const Text& placementId, double revenue,
                       const Text& creativeId, const Text& rewardedPlace);
    void OnImpression(AdUnitType type);
    void OnImpressionRequested(AdUnitType type);
    void OnAdLoad(AdUnitType type);
    void LogAdRequest(AdUnitType type);
    void LogAdStatistics(AdUnitType type, double loadTime, const platform::admediation::AdInfo& info);
    void LogMissedOpportunity(AdUnitType type);
    void LogLineItemEvent(const StepbackFillEvent& record, bool success);
    void LogAdExpiredEvent(EventPtr event);
    void LogMarketEvent(const std::string& type, int id, double cost);
    void LogMarketEvent(const std::string& type, const std::string& id, double cost);
    void LogMarketClick();
    void LogInAppPurchase(const std::string& productName, const std::string& currency, double price,
                          bool validated);
    void LogCrossPromoImpression(const std::string& gameId, const std::string& gameName,
                                 const std::string& creative);
    void LogCrossPromoClick(const std::string& gameId, const std::string& gameName,
                            const std::string& creative);
    void LogRateUsChoice(int session, int level, bool choice);

    // Properties.
    const std::optional<platform::attribution::AttributionRecord>& UserAttribution() const {
        return userAttribution_;
    }
    void SetUserAttribution(std::optional<platform::attribution::AttributionRecord> value) {
        userAttribution_ = std::move(value);
    }
    const std::optional<veko::UserData>& UserData() const { return userData_; }
    void SetUserData(std::optional<veko::UserData> value) { userData_ = std::move(value); }
    const veko::UserData* CurrentUserData() const override { return userData_ ? &*userData_ : nullptr; }
    bool IsLAT() const override { return isLAT_; }
    void SetIsLAT(bool value) { isLAT_ = value; }
    bool LineItemSamplingUser() const { return lineItemSamplingUser_; }
    void SetLineItemSamplingUser(bool value) { lineItemSamplingUser_ = value; }
    bool StepbackSamplingUser() const { return stepbackSamplingUser_; }
    void SetStepbackSamplingUser(bool value) { stepbackSamplingUser_ = value; }
    // No player record was stored when the facade started: the game shows its tutorial.
    bool IsFirstSession() const { return isFirstSession_; }
    void SetIsFirstSession(bool value) { isFirstSession_ = value; }
    std::int32_t SessionBannerCount() const override { return sessionBannerCount_; }
    void SetSessionBannerCount(std::int32_t value) { sessionBannerCount_ = value; }
    std::int32_t SessionInterCount() const override { return sessionInterCount_; }
    void SetSessionInterCount(std::int32_t value) { sessionInterCount_ = value; }
    std::int32_t SessionRewardedCount() const override { return sessionRewardedCount_; }
    void SetSessionRewardedCount(std::int32_t value) { sessionRewardedCount_ = value; }
    std::int32_t SessionMissedInterCount() const override { return sessionMissedInterCount_; }
    void SetSessionMissedInterCount(std::int32_t value) { sessionMissedInterCount_ = value; }
    std::int32_t SessionMissedRewardedCount() const override { return sessionMissedRewardedCount_; }
    void SetSessionMissedRewardedCount(std::int32_t value) { sessionMissedRewardedCount_ = value; }
    std::int32_t SessionCompletedLevelCount() const { return sessionCompletedLevelCount_; }
    void SetSessionCompletedLevelCount(std::int32_t value) { sessionCompletedLevelCount_ = value; }
    std::int32_t SessionCurrentFailedLevelCount() const { return sessionCurrentFailedLevelCount_; }
    void SetSessionCurrentFailedLevelCount(std::int32_t value) { sessionCurrentFailedLevelCount_ = value; }

    AnalyticsGRPC& AnalyticsServer() { return analyticsServer_; }
    AppServicesHandler* AppServices() const { return appServices_.get(); }
    bool DidInit() const { return didInit_; }

    // For tests: the session splitter and the low-performance watch.
    SessionCounter& GetSessionCounter() { return sessionCounter_; }
    LowPerformanceIndicator& GetLowPerformanceIndicator() { return lowPerfTicker_; }

    static bool IsMilestone(int progress);

private:
    // SessionCounter::Facade
    int AmountSession() const override { return userData_ ? userData_->AmountSession() : 0; }
    void OnSessionChange() override;

    engine::Routine RoutineTasks();
    static std::int64_t NowMilliseconds();
    void Send(EventPtr event);
    void LinkOthers();
    template <typename Level>
    void LogLevelEventImpl(int progress, const Level& level, LevelStatus status,
                           const ExtraParameters& extras);
    void SendMilestones(int progress);
    bool SocialInitialized() const;

    std::optional<platform::attribution::AttributionRecord> userAttribution_;
    std::optional<veko::UserData> userData_;
    std::int64_t lastEngagementSentTime_ = 0;
    std::int64_t lastBackgroundTimeLostLevelEvent_ = 0;
    std::int64_t lastLevelStartTime_ = 0;
    std::int64_t sessionId_ = 0;
    SessionCounter sessionCounter_{*this};
    LowPerformanceIndicator lowPerfTicker_{*this};
    bool isLAT_ = false;
    std::int64_t lastTimeSpentInBackground_ = 0;
    std::int64_t lastAppWentIntoBackgroundTime_ = 0;
    AnalyticsGRPC analyticsServer_;
    bool lineItemSamplingUser_ = false;
    bool stepbackSamplingUser_ = false;
    bool isFirstSession_ = false;
    std::int32_t sessionBannerCount_ = 0;
    std::int32_t sessionInterCount_ = 0;
    std::int32_t sessionRewardedCount_ = 0;
    std::int32_t sessionMissedInterCount_ = 0;
    std::int32_t sessionMissedRewardedCount_ = 0;
    std::int32_t sessionCompletedLevelCount_ = 0;
    std::int32_t sessionCurrentFailedLevelCount_ = 0;
    std::unique_ptr<AppServicesHandler> appServices_;
    bool didInit_ = false;
    engine::EventToken fetchedToken_;
};

}  // namespace veko
