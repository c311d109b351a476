#pragma once
// The store's in-app review (platform/storereview/StoreReview.h), fetched ahead so that the review opens at
// once when the rate-us prompt asks: the facade's review fields and its two review routines.
//
//   StoreReviewFlow flow(host)        host: the component the prefetch runs on (the facade)
//   host.StartRoutine(flow.GetReviewInfoAndroid())
//        one pass: a new review client, a review-flow request waited for a frame at a time; the handle is
//        kept, or on an error Log::Error of the code's name (tag "GetReviewInfoAndroid") and the old one
//        stays
//   someHost.StartRoutine(flow.StartReview())
//        without a handle: Log::Warn "StartReview - No Review Info"; else launch with it and wait, clear it
//        (a handle serves one launch), then on an error Log::Info "StartReview - " + the code's name, on
//        success a new prefetch on the host. Tag "StartReview".
//
// After a failed launch no handle is fetched again in this run. The routines outlive the flow object
// safely. Main thread.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/storereview/StoreReview.h"

namespace veko {

class StoreReviewFlow {
public:
    explicit StoreReviewFlow(engine::Component* host = nullptr);

    void SetHost(engine::Component* host) { state_->host = host; }

    engine::Routine GetReviewInfoAndroid() { return Prefetch(state_); }
    engine::Routine StartReview() { return Launch(state_); }

    bool HasReviewInfo() const { return state_->reviewInfo.has_value(); }
    const std::shared_ptr<platform::storereview::ReviewClient>& ReviewManager() const {
        return state_->reviewManager;
    }

private:
    struct State {
        engine::Ref<engine::Component> host;
        std::shared_ptr<platform::storereview::ReviewClient> reviewManager;
        std::optional<platform::storereview::ReviewInfo> reviewInfo;
    };

    static engine::Routine Prefetch(std::shared_ptr<State> state);
    static engine::Routine Launch(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace veko
