/*
 * Plays an ad SDK from scripted per-unit state: a request changes counters and flags at once and
 * hands its outcome to Deliver, which queues or holds it, so no event is raised inside the call
 * that caused it. A filled load sets the unit's ready flag and a show uses it up; banners have
 * records of their own. The instance must be owned by a shared_ptr, because timed answers watch it
 * through a weak pointer and are dropped once it has expired.
 */
#include "platform/admediation/AdMediationSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace platform::admediation {

namespace {

// Re-posts itself once per drain until the world's unscaled time reaches `due`.
void PostWhenDue(std::weak_ptr<AdMediationSdk> owner, std::int64_t due, std::function<void()> work) {
    // Posting again moves owner and work into a new closure, which is why the lambda is mutable.
    // With no world there is no clock to wait on, and the work is dropped.
    PostToMainThread([owner = std::move(owner), due, work = std::move(work)]() mutable {
        if (owner.expired())
            return;  // the stand-in was replaced: its answers go with it
        engine::World* world = engine::World::TryCurrent();
        if (world == nullptr)
            return;
        if (world->GetTime().UnscaledNanoseconds() < due) {
            PostWhenDue(std::move(owner), due, std::move(work));
            return;
        }
        work();
    });
}

}  // namespace

void AdMediationSdk::Deliver(double seconds, std::function<void()> work) {
    if (delivery_ == Delivery::Held) {
        pending_.push_back(std::move(work));
        return;
    }
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr)
        return;
    // Whole nanoseconds, with a negative delay counted as zero: asked at 2,000,000,000 ns with 1.5
    // s, the work is due at 3,500,000,000 ns.
    const auto delay = static_cast<std::int64_t>(std::llround(std::max(seconds, 0.0) * 1e9));
    PostWhenDue(weak_from_this(), world->GetTime().UnscaledNanoseconds() + delay, std::move(work));
}

std::size_t AdMediationSdk::ReleasePending() {
    // Only what is pending now: answers that cause new requests leave those for the next release.
    std::vector<std::function<void()>> batch = std::move(pending_);
    pending_.clear();
    // Keeps this instance alive through the loop, since a callback may install another one while
    // the remaining jobs still use this one.
    const std::shared_ptr<AdMediationSdk> keep = shared_from_this();
    for (auto& work : batch)
        work();
    return batch.size();
}

void AdMediationSdk::InitializeSdk(std::vector<std::string> adUnitIds) {
    ++initCount_;
    initializedAdUnitIds_ = std::move(adUnitIds);
    calls_.push_back("InitializeSdk");
    Deliver(initSeconds_, [this] {
        // Set before the event, so a listener that asks IsInitialized gets true.
        initialized_ = true;
        OnSdkInitialized.Raise(SdkConfiguration{"US"});
    });
}

bool AdMediationSdk::IsReady(const std::string& adUnitId) const {
    const auto found = units_.find(adUnitId);
    return found != units_.end() && found->second.ready;
}

int AdMediationSdk::LoadCount(const std::string& adUnitId) const {
    const auto found = units_.find(adUnitId);
    return found == units_.end() ? 0 : found->second.loads;
}

AdInfo AdMediationSdk::InfoOf(const std::string& adUnitId) const {
    const auto found = units_.find(adUnitId);
    if (found != units_.end() && found->second.info)
        return *found->second.info;
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.networkName = "StandInNetwork";
    info.networkPlacement = "standin-" + adUnitId;
    info.placement = std::nullopt;
    info.creativeIdentifier = "standin-creative";
    info.revenue = 0.001;
    return info;
}

template <typename Callbacks>
void AdMediationSdk::LoadFullScreen(Callbacks& callbacks, const char* call, const std::string& adUnitId) {
    Record(call, adUnitId);
    ++Unit(adUnitId).loads;
    Deliver(loadSeconds_, [this, &callbacks, adUnitId] {
        // Fill is read when the answer is delivered, so a SetFill made after the load request
        // still counts. Without fill, a unit that was already ready stays ready.
        UnitState& unit = Unit(adUnitId);
        if (unit.fill) {
            unit.ready = true;
            callbacks.Loaded.Raise(adUnitId, InfoOf(adUnitId));
        } else {
            callbacks.LoadFailed.Raise(adUnitId, ErrorInfo{kNoFillCode, "No Fill"});
        }
    });
}

template <typename Callbacks>
std::optional<AdInfo> AdMediationSdk::StartShow(Callbacks& callbacks, const char* call,
                                                const std::string& adUnitId) {
    Record(call, adUnitId);
    UnitState& unit = Unit(adUnitId);
    // Taken once, so every event of this show carries the same info even if SetAdInfo is called
    // before Hidden.
    const AdInfo info = InfoOf(adUnitId);
    if (!unit.ready || unit.failNextDisplay) {
        // Not ready wins over the scripted failure, and either way the script is used up: a unit
        // that is not ready and has FailNextDisplay set reports -1, and a show after the next
        // filled load goes through.
        const ErrorInfo error = unit.ready ? ErrorInfo{kDisplayFailedCode, "Display failed"}
                                           : ErrorInfo{kNotReadyCode, "Ad not ready"};
        unit.failNextDisplay = false;
        unit.ready = false;
        Deliver(0.0, [&callbacks, adUnitId, error, info] {
            callbacks.DisplayFailed.Raise(adUnitId, error, info);
        });
        return std::nullopt;
    }
    // Cleared at the call rather than at Displayed, so a second show before the unit is ready
    // again fails with -1.
    unit.ready = false;
    Deliver(0.0, [&callbacks, adUnitId, info] {
        callbacks.Displayed.Raise(adUnitId, info);
        callbacks.RevenuePaid.Raise(adUnitId, info);
    });
    return info;
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    LoadFullScreen(Interstitial, "LoadInterstitial", adUnitId);
}

void AdMediationSdk::ShowInterstitial(const std::string& adUnitId) {
    if (const std::optional<AdInfo> info = StartShow(Interstitial, "ShowInterstitial", adUnitId))
        Deliver(showSeconds_, [this, adUnitId, info = *info] { Interstitial.Hidden.Raise(adUnitId, info); });
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    LoadFullScreen(Rewarded, "LoadRewardedAd", adUnitId);
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
    // Fixed at the call: a SetGrantsReward made while the ad is showing affects later shows, not
    // this one.
    const bool grants = Unit(adUnitId).grantsReward;
    if (const std::optional<AdInfo> info = StartShow(Rewarded, "ShowRewardedAd", adUnitId)) {
        Deliver(showSeconds_, [this, adUnitId, info = *info, grants] {
            if (grants)
                Rewarded.ReceivedReward.Raise(adUnitId, Reward{"coins", 1}, info);
            Rewarded.Hidden.Raise(adUnitId, info);
        });
    }
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", adUnitId);
    // Creating again leaves the banner hidden until ShowBanner, while createCount goes on counting
    // and an earlier background colour is kept.
    BannerRecord& banner = banners_[adUnitId];
    banner.created = true;
    banner.shown = false;
    banner.destroyed = false;
    banner.position = position;
    ++banner.createCount;
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    Record("SetBannerBackgroundColor", adUnitId);
    banners_[adUnitId].backgroundColor = color;
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", adUnitId);
    BannerRecord& banner = banners_[adUnitId];
    // The call is recorded even for a banner that was not created or has been destroyed, but
    // nothing loads.
    if (!banner.created)
        return;
    banner.shown = true;
    LoadBanner(adUnitId);
}

void AdMediationSdk::RefreshBanner(const std::string& adUnitId) {
    const auto found = banners_.find(adUnitId);
    if (found != banners_.end() && found->second.shown)
        LoadBanner(adUnitId);
}

void AdMediationSdk::LoadBanner(const std::string& adUnitId) {
    ++Unit(adUnitId).loads;
    Deliver(loadSeconds_, [this, adUnitId] {
        // A banner still hidden or destroyed when its load is answered gets no event. If it is
        // hidden and shown again before that, both loads are answered and Loaded can run twice.
        if (!banners_[adUnitId].shown)
            return;
        if (Unit(adUnitId).fill) {
            const AdInfo info = InfoOf(adUnitId);
            Banner.Loaded.Raise(adUnitId, info);
            Banner.RevenuePaid.Raise(adUnitId, info);
        } else {
            Banner.LoadFailed.Raise(adUnitId, ErrorInfo{kNoFillCode, "No Fill"});
        }
    });
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", adUnitId);
    banners_[adUnitId].shown = false;
}

void AdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner", adUnitId);
    // The record stays in the map with its count and colour, so BannerOf can still report the
    // destroyed banner.
    BannerRecord& banner = banners_[adUnitId];
    banner.created = false;
    banner.shown = false;
    banner.destroyed = true;
}

BannerRecord AdMediationSdk::BannerOf(const std::string& adUnitId) const {
    const auto found = banners_.find(adUnitId);
    return found == banners_.end() ? BannerRecord{} : found->second;
}

void AdMediationSdk::ShowMediationDebugger() {
    calls_.push_back("ShowMediationDebugger");
    ++debuggerShown_;
}

}  // namespace platform::admediation
