#pragma once
// Stand-in for the store's in-app review flow: a review client asks for a review handle, and launches the
// review with it; both complete later with or without an error code.
//
//   auto client = StoreReview::Current().CreateClient();
//   auto request = client->RequestReviewFlow();     // poll request->IsDone() once per frame
//   request->Error(), request->Info()               the code, and the handle when the code is NoError
//   auto launch = client->LaunchReviewFlow(*request->Info());
//
// Scripting: SetRequestError(code), SetLaunchError(code) (NoError by default), SetDelivery(d) (operations
// complete at the next queue drain, or when ReleasePending() is called). Records: ClientCount(),
// RequestCount(), LaunchedHandles() (the handle ids launched, in order). Main thread.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/standin/Delivery.h"
#include "platform/standin/Installed.h"

namespace platform::storereview {

enum class ReviewErrorCode {
    NoError,
    StoreNotFound,
    InvalidRequest,
    ServiceUnavailable,
    InternalError,
    RequestNotCompleted,
};

// The member's name, e.g. "ServiceUnavailable"; "Unknown" for any other value.
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// A review handle; it serves one launch.
struct ReviewInfo {
    int id = 0;
};

class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    ReviewErrorCode Error() const { return error_; }
    // The handle of a successful review-flow request.
    const std::optional<ReviewInfo>& Info() const { return info_; }

private:
    friend class StoreReview;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info_;
};

class StoreReview;

class ReviewClient {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow();
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

private:
    friend class StoreReview;
    explicit ReviewClient(std::weak_ptr<StoreReview> service) : service_(std::move(service)) {}
    std::weak_ptr<StoreReview> service_;
};

class StoreReview : public Installed<StoreReview>, public std::enable_shared_from_this<StoreReview> {
public:
    std::shared_ptr<ReviewClient> CreateClient();

    void SetRequestError(ReviewErrorCode code) { requestError_ = code; }
    void SetLaunchError(ReviewErrorCode code) { launchError_ = code; }
    void SetDelivery(Delivery delivery) { delivery_ = delivery; }
    std::size_t ReleasePending();

    int ClientCount() const { return clients_; }
    int RequestCount() const { return requests_; }
    const std::vector<int>& LaunchedHandles() const { return launched_; }

private:
    friend class ReviewClient;
    std::shared_ptr<const ReviewOperation> Request();
    std::shared_ptr<const ReviewOperation> Launch(const ReviewInfo& info);
    // For a client whose service was replaced: done at once, InternalError.
    static std::shared_ptr<const ReviewOperation> Failed();
    void Finish(std::shared_ptr<ReviewOperation> operation, ReviewErrorCode error,
                std::optional<ReviewInfo> info);

    ReviewErrorCode requestError_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchError_ = ReviewErrorCode::NoError;
    Delivery delivery_ = Delivery::Automatic;
    struct Pending {
        std::shared_ptr<ReviewOperation> operation;
        ReviewErrorCode error;
        std::optional<ReviewInfo> info;
    };
    std::vector<Pending> pending_;
    int clients_ = 0;
    int requests_ = 0;
    int nextHandle_ = 1;
    std::vector<int> launched_;
};

}  // namespace platform::storereview
