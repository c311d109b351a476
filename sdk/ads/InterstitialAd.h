#pragma once
// The interstitial format base: its events and completion rules. MediationInterstitial binds it to the
// ad-mediation SDK.
//
//   OnComplete      the completion handlers of the current show, run once when it ends: true when the ad
//                   closed, false when it failed to display
//   OnShowing, OnAdClicked, and AdBase's OnAdLoaded / OnAdFailed
//   Request()       clears the loaded flag        AutoRequest()   the back-off, when reloading is on
//   Show()          raises OnShowing              IsLoaded()      the loaded flag; IsShowing() false
//   Destroy()       back-off reset, then UnregisterEvents (every handler dropped)
//   Complete()      the ad closed: not loaded, OnComplete(true), back-off reset, AutoRequest
//
// Handlers for the concrete wrapper: loaded (back-off reset, loaded, OnAdLoaded); load failed (retry count
// + 1, AutoRequest, OnAdFailed); display failed (the show completes with false, then as a load failure);
// closed (Complete); clicked (OnAdClicked). Main thread.

#include <string>

#include "sdk/ads/AdBase.h"
#include "sdk/ads/OneShotHandlers.h"

namespace veko {

class InterstitialAd : public AdBase {
public:
    engine::Event<> OnAdClicked;
    OneShotHandlers<bool> OnComplete;
    engine::Event<> OnShowing;

    void Request() override { isLoaded_ = false; }
    virtual void AutoRequest();
    virtual void Show() { OnShowing.Raise(); }
    virtual bool IsLoaded() const { return isLoaded_; }
    virtual bool IsShowing() const { return false; }
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents();

    void Destroy();
    void Complete();

protected:
    InterstitialAd(std::string adUnit, bool autoFetch) : AdBase(std::move(adUnit), autoFetch) {}

    void HandleLoaded();
    void HandleLoadFailed();
    void HandleDisplayFailed();
    void HandleClosed() { Complete(); }
    void HandleClicked() { OnAdClicked.Raise(); }
};

}  // namespace veko
