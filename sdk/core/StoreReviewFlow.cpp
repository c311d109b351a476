/*
 * Runs the store review as two routines over one shared State: Prefetch stores a client and a
 * handle, Launch spends the handle and on success starts Prefetch again. Each routine holds its
 * own shared_ptr to the State, so it can finish after the flow object is gone.
 */
#include "sdk/core/StoreReviewFlow.h"

#include <string>

#include "sdk/core/Log.h"

namespace veko {

namespace review = platform::storereview;

StoreReviewFlow::StoreReviewFlow(engine::Component* host) : state_(std::make_shared<State>()) {
    state_->host = host;
}

engine::Routine StoreReviewFlow::Prefetch(std::shared_ptr<State> state) {
    state->reviewManager = review::StoreReview::Current().CreateClient();
    const std::shared_ptr<const review::ReviewOperation> request = state->reviewManager->RequestReviewFlow();
    while (!request->IsDone())
        co_await engine::WaitForNextFrame();
    if (request->Error() != review::ReviewErrorCode::NoError || !request->Info()) {
        Log::Error(review::ReviewErrorCodeName(request->Error()), "GetReviewInfoAndroid");
        co_return;
    }
    state->reviewInfo = request->Info();
}

engine::Routine StoreReviewFlow::Launch(std::shared_ptr<State> state) {
    if (!state->reviewInfo || !state->reviewManager) {
        Log::Warn("StartReview - No Review Info", "StartReview");
        co_return;
    }
    const std::shared_ptr<const review::ReviewOperation> launch =
        state->reviewManager->LaunchReviewFlow(*state->reviewInfo);
    while (!launch->IsDone())
        co_await engine::WaitForNextFrame();
    // Cleared before the error check, so a failed launch spends the handle too and the next call
    // ends at the warning above.
    state->reviewInfo.reset();
    if (launch->Error() != review::ReviewErrorCode::NoError) {
        Log::Info("StartReview - " + std::string(review::ReviewErrorCodeName(launch->Error())),
                  "StartReview");
        co_return;
    }
    // The host may have gone while the review was open; then nothing is fetched.
    if (engine::Component* host = state->host.Get())
        host->StartRoutine(Prefetch(state));
}

}  // namespace veko
