#pragma once
// What the event records read from the analytics facade: the player record, the session and the ad
// counters. The facade implements this and registers itself when it is created; until one is registered,
// records behave as when the facade has no player record (no user facts, counters 0, not LAT).
//
//   EventFactsSource::Register(&facade)     the facade, at creation
//   EventFactsSource::Unregister(&facade)   at its destruction; only the registered source is removed
//   EventFactsSource::Current()             the registered source, or nullptr
// Main thread.

#include <cstdint>
#include <string>

namespace veko {

class UserData;

class EventFactsSource {
public:
    // The player record, or nullptr when the facade has none.
    virtual const UserData* CurrentUserData() const = 0;
    virtual std::int64_t GetSessionId() const = 0;
    // An all-zero advertising identifier was set in this run.
    virtual bool IsLAT() const = 0;
    // The app-services handler's push token and installation id; empty texts while there are none.
    virtual std::string GetPushToken() const = 0;
    virtual std::string GetInstallationId() const = 0;
    // Impressions and missed show requests counted in this run ("ad_load").
    virtual std::int32_t SessionBannerCount() const = 0;
    virtual std::int32_t SessionInterCount() const = 0;
    virtual std::int32_t SessionRewardedCount() const = 0;
    virtual std::int32_t SessionMissedInterCount() const = 0;
    virtual std::int32_t SessionMissedRewardedCount() const = 0;

    static void Register(const EventFactsSource* source);
    static void Unregister(const EventFactsSource* source);
    static const EventFactsSource* Current();

protected:
    ~EventFactsSource() = default;
};

}  // namespace veko
