#pragma once
// The banner format base: its events and showing state. MediationBanner binds it to the ad-mediation SDK.
//
//   OnAdShown           the shown callback, run once with the banner height in points at the next load
//   OnAdClicked, and AdBase's OnAdFailed
//   OnBannerShowing(), OnBannerHiding()   static: a loaded banner is showing / the banner went away (the
//                       banner background listens)
//   Show()              showing                     Hide()   not showing, OnBannerHiding
//   Destroy()           not showing, UnregisterEvents (every handler dropped), OnBannerHiding
//   IsShowing()
//
// Handlers for the concrete wrapper: loaded with a height (OnAdShown once, then OnBannerShowing while
// showing); load failed (OnAdFailed, OnBannerHiding); clicked (OnAdClicked). Main thread.

#include <string>

#include "sdk/ads/AdBase.h"
#include "sdk/ads/OneShotHandlers.h"

namespace veko {

class BannerAd : public AdBase {
public:
    OneShotHandlers<float> OnAdShown;
    engine::Event<> OnAdClicked;
    static engine::Event<>& OnBannerShowing();
    static engine::Event<>& OnBannerHiding();

    virtual void Show() { isShowing_ = true; }
    virtual void Hide();
    virtual void Destroy();
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents();

    bool IsShowing() const { return isShowing_; }

protected:
    explicit BannerAd(std::string adUnit) : AdBase(std::move(adUnit), false) {}

    void HandleLoaded(float height);
    void HandleLoadFailed();
    void HandleClicked() { OnAdClicked.Raise(); }

    bool isShowing_ = false;
};

}  // namespace veko
