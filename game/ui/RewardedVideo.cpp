/*
 * Passes rewarded-video calls on to one replaceable source kept in a function-local static.
 * Callers listen to Loaded(), which stays the same event while Use moves the forwarding from one
 * source to the next.
 */
#include "game/ui/RewardedVideo.h"

namespace Gameplay {

RewardedVideo::State& RewardedVideo::Current() {
    static State state;
    return state;
}

void RewardedVideo::Use(Source source) {
    State& state = Current();
    // Must come before the move below, which overwrites the pointer and is followed by a new
    // token: after that the old subscription could no longer be removed.
    if (state.source.loaded != nullptr)
        state.source.loaded->Unsubscribe(state.forward);
    state.source = std::move(source);
    state.forward = state.source.loaded != nullptr ? state.source.loaded->Subscribe([] { Loaded().Raise(); })
                                                   : engine::EventToken{};
}

bool RewardedVideo::IsLoaded() {
    const Source& source = Current().source;
    return source.isLoaded && source.isLoaded();
}

void RewardedVideo::Show(Completion done, const std::string& placement) {
    // A copy: the video's completion may install another source.
    const ShowFunction show = Current().source.show;
    if (show) {
        show(std::move(done), placement);
        return;
    }
    // Calling an empty std::function throws, so a caller without a completion is skipped.
    if (done)
        done(false);
}

void RewardedVideo::ShowThroughGame(Completion done, const std::string& placement) {
    const ShowFunction show = Current().source.showThroughGame;
    if (show)
        show(std::move(done), placement);
    else
        Show(std::move(done), placement);
}

engine::Event<>& RewardedVideo::Loaded() {
    static engine::Event<> loaded;
    return loaded;
}

}  // namespace Gameplay
