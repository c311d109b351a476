#pragma once
// Subscriptions to the ad-mediation SDK's callbacks that end together: Clear() (and the destructor) removes
// every one of them, unless that SDK instance is gone already.
//
//   AdMediationSdk& sdk = subscriptions.Sdk();      // the current SDK, fixed at the first call
//   subscriptions.Add(sdk.Interstitial.Loaded, [this](const std::string& id, const AdInfo& info) { ... });
//   subscriptions.Clear();
//
// Main thread.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "platform/admediation/AdMediationSdk.h"

namespace veko {

class MediationSubscriptions {
public:
    MediationSubscriptions() = default;
    MediationSubscriptions(const MediationSubscriptions&) = delete;
    MediationSubscriptions& operator=(const MediationSubscriptions&) = delete;
    ~MediationSubscriptions() { Clear(); }

    // The SDK instance the subscriptions are made on; the current one when Add is first called.
    platform::admediation::AdMediationSdk& Sdk() {
        std::shared_ptr<platform::admediation::AdMediationSdk> sdk = sdk_.lock();
        if (!sdk) {
            sdk = platform::admediation::AdMediationSdk::Current().shared_from_this();
            sdk_ = sdk;
        }
        return *sdk;
    }

    template <typename... A>
    void Add(engine::Event<A...>& event, typename engine::Event<A...>::Handler handler) {
        const engine::EventToken token = event.Subscribe(std::move(handler));
        removers_.push_back([sdk = sdk_, e = &event, token] {
            if (!sdk.expired())
                e->Unsubscribe(token);
        });
    }

    void Clear() {
        for (const auto& remove : std::exchange(removers_, {}))
            remove();
    }
    bool Empty() const { return removers_.empty(); }

private:
    std::weak_ptr<platform::admediation::AdMediationSdk> sdk_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace veko
