#pragma once
// The rewarded-video wrapper over the ad-mediation SDK, for one ad unit.
//
//   MediationRewarded(adUnit, autoFetch)   takes the unit's seven rewarded callbacks and requests the first
//                                          ad at once (when reloading is on)
//   Request()     nothing while a load is under way or the SDK holds a ready ad; else fetching, the time
//                 noted, the SDK's load
//   Show()        not loaded, then the SDK's show          IsLoaded()   the SDK's is-ready answer
//
// Callbacks of other units are ignored. Received reward: remembered for this show. Loaded: a debug line
// with the load time, the analytics' load statistics, the base's loaded step. Load failed: retry with the
// back-off. Failed to display: the show completes with false. Hidden: the next load starts, then the show
// completes with whether the reward arrived since the previous close. Main thread.

#include <cstdint>
#include <string>

#include "sdk/ads/MediationSubscriptions.h"
#include "sdk/ads/RewardedAd.h"

namespace veko {

class MediationRewarded final : public RewardedAd {
public:
    MediationRewarded(std::string adUnit, bool autoFetch);
    ~MediationRewarded() override;

    void Request() override;
    void Show() override;
    bool IsLoaded() const override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnLoaded(const platform::admediation::AdInfo& info);
    void OnHidden();

    MediationSubscriptions subscriptions_;
    std::int64_t adRequestStartTime_ = 0;  // UTC Unix milliseconds
    bool receivedReward_ = false;
};

}  // namespace veko
