#include "platform/social/SocialSdk.h"

namespace platform::social {

SocialSdk::SocialSdk() : state_(std::make_shared<State>()) {}

void SocialSdk::Complete(State& state, const std::function<void()>& onComplete) {
    if (state.initSucceeds)
        state.initialized = true;
    if (onComplete)
        onComplete();
}

void SocialSdk::Init(std::function<void()> onComplete) {
    ++state_->inits;
    if (state_->delivery == Delivery::Held) {
        state_->pending.push_back(std::move(onComplete));
        return;
    }
    PostToMainThread([weak = std::weak_ptr<State>(state_), onComplete = std::move(onComplete)] {
        if (const std::shared_ptr<State> state = weak.lock())
            Complete(*state, onComplete);
    });
}

void SocialSdk::Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHide) {
    state_->onHide = std::move(onHide);
    Init(std::move(onComplete));
}

void SocialSdk::HideGame(bool isGameShown) const {
    if (const std::function<void(bool)> onHide = state_->onHide)  // a copy: the callback may replace it
        onHide(isGameShown);
}

std::size_t SocialSdk::ReleasePending() {
    std::vector<std::function<void()>> pending = std::move(state_->pending);
    state_->pending.clear();
    const std::shared_ptr<State> keep = state_;
    for (const auto& onComplete : pending)
        Complete(*keep, onComplete);
    return pending.size();
}

}  // namespace platform::social
