/*
 * Plays the store's review flow from scripted results. A client forwards its calls to the service
 * that created it, the service builds an operation, and Finish settles it later, through the
 * main-thread queue or the held list. Caller and pending completion share the same operation
 * object, so the caller sees the result by polling it.
 */
#include "platform/storereview/StoreReview.h"

namespace platform::storereview {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::InternalError:
            return "InternalError";
        case ReviewErrorCode::RequestNotCompleted:
            return "RequestNotCompleted";
    }
    return "Unknown";
}

std::shared_ptr<const ReviewOperation> ReviewClient::RequestReviewFlow() {
    if (const std::shared_ptr<StoreReview> service = service_.lock())
        return service->Request();
    return StoreReview::Failed();
}

std::shared_ptr<const ReviewOperation> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    if (const std::shared_ptr<StoreReview> service = service_.lock())
        return service->Launch(info);
    return StoreReview::Failed();
}

// The client gets only a weak reference, so it does not keep a replaced service alive; its later
// calls then take the Failed path.
std::shared_ptr<ReviewClient> StoreReview::CreateClient() {
    ++clients_;
    // The installed instance is always owned by a shared pointer (see Installed.h).
    return std::shared_ptr<ReviewClient>(new ReviewClient(weak_from_this()));
}

// Handles count up from 1, and a request scripted to fail uses up no number: success, failure,
// success yields ids 1 and 2.
std::shared_ptr<const ReviewOperation> StoreReview::Request() {
    ++requests_;
    auto operation = std::make_shared<ReviewOperation>();
    std::optional<ReviewInfo> info;
    if (requestError_ == ReviewErrorCode::NoError)
        info = ReviewInfo{nextHandle_++};
    Finish(operation, requestError_, info);
    return operation;
}

std::shared_ptr<const ReviewOperation> StoreReview::Launch(const ReviewInfo& info) {
    launched_.push_back(info.id);
    auto operation = std::make_shared<ReviewOperation>();
    Finish(operation, launchError_, std::nullopt);
    return operation;
}

// The result is fixed when the call is made, so changing the scripted error afterwards does not
// alter an operation already waiting.
void StoreReview::Finish(std::shared_ptr<ReviewOperation> operation, ReviewErrorCode error,
                         std::optional<ReviewInfo> info) {
    if (delivery_ == Delivery::Held) {
        pending_.push_back({std::move(operation), error, std::move(info)});
        return;
    }
    // Captures the operation rather than the service, so the completion still works if the service
    // is destroyed before the queue drains.
    PostToMainThread([operation = std::move(operation), error, info = std::move(info)] {
        operation->error_ = error;
        operation->info_ = info;
        operation->done_ = true;
    });
}

std::size_t StoreReview::ReleasePending() {
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (Pending& item : pending) {
        item.operation->error_ = item.error;
        item.operation->info_ = std::move(item.info);
        item.operation->done_ = true;
    }
    return pending.size();
}

std::shared_ptr<const ReviewOperation> StoreReview::Failed() {
    auto operation = std::make_shared<ReviewOperation>();
    operation->error_ = ReviewErrorCode::InternalError;
    operation->done_ = true;
    return operation;
}

}  // namespace platform::storereview
