#pragma once
// The game's way to the SDK's rewarded videos, one seam for the hint button, the skin offer and the shop.
// The game scene wires it to the SDK; tests give their own source.
//
//   Use(source)                   installs the source (a default Source: no video is ever loaded); the
//                                 previous source's loaded event is let go (so it must still live)
//   IsLoaded()                    source.isLoaded (VekoAds::IsRewardedLoaded(false)); false without one
//   Show(done, placement)         source.show (VekoAds::ShowRewardedVideo); without one done(false) at once,
//                                 as the SDK does without a rewarded unit. `done` may be empty
//   ShowThroughGame(done, place)  source.showThroughGame (AdsController::ShowRewardedVideo, for the hint);
//                                 falls back to Show
//   Loaded()                      raised whenever the source's loaded event is (RewardedAd::OnRewardedLoaded);
//                                 one event for the whole run, so listeners outlive any source
//
// The completion runs exactly once on every path, maybe inside the call. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Gameplay {

class RewardedVideo {
public:
    using Completion = std::function<void(bool)>;
    using ShowFunction = std::function<void(Completion, const std::string&)>;

    struct Source {
        std::function<bool()> isLoaded;
        ShowFunction show;
        ShowFunction showThroughGame;
        engine::Event<>* loaded = nullptr;
    };

    static void Use(Source source);
    static bool IsLoaded();
    static void Show(Completion done, const std::string& placement);
    static void ShowThroughGame(Completion done, const std::string& placement);
    static engine::Event<>& Loaded();

private:
    struct State {
        Source source;
        engine::EventToken forward;
    };
    static State& Current();
};

}  // namespace Gameplay
