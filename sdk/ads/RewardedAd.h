#pragma once
// The rewarded-video format base: its events and completion rules. MediationRewarded binds it to the
// ad-mediation SDK.
//
//   OnComplete          the completion handlers of the current show, run once with the reward flag
//   OnRewardedLoaded()  static: raised whenever any rewarded ad loaded (the game's hint button listens)
//   IsFetching()        a load is under way
//   Request()           fetching, not loaded       AutoRequest()   the back-off, when reloading is on
//   Show()              not loaded                  IsLoaded()      the loaded flag; IsShowing() false
//   Destroy()           back-off reset, then UnregisterEvents (every handler dropped)
//   Complete(reward)    not loaded, OnComplete(reward)
//
// Handlers for the concrete wrapper: loaded (loaded, back-off reset, not fetching, OnRewardedLoaded, then
// OnAdLoaded); load failed (not fetching, retry count + 1, AutoRequest, OnAdFailed); failed to play
// (Complete(false), AutoRequest); hidden (AutoRequest). Main thread.

#include <string>

#include "sdk/ads/AdBase.h"
#include "sdk/ads/OneShotHandlers.h"

namespace veko {

class RewardedAd : public AdBase {
public:
    OneShotHandlers<bool> OnComplete;
    static engine::Event<>& OnRewardedLoaded();

    bool IsFetching() const { return isFetching_; }

    void Request() override {
        isFetching_ = true;
        isLoaded_ = false;
    }
    virtual void AutoRequest();
    virtual void Show() { isLoaded_ = false; }
    virtual bool IsShowing() const { return false; }
    virtual bool IsLoaded() const { return isLoaded_; }
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents();

    void Destroy();
    void Complete(bool complete);

protected:
    RewardedAd(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {}

    void HandleLoaded();
    void HandleLoadFailed();
    void HandleFailedToPlay();
    void HandleHidden() { AutoRequest(); }

    bool isFetching_ = false;
};

}  // namespace veko
