#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace vyr {

/// Error codes of the store's in-app review.
enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3,
    ErrorUnknown = 4,
};

/// The code's name, e.g. "ErrorLaunchingFlow", for logs.
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

/// The ticket a granted request hands out; needed to launch the flow. Plain value.
struct ReviewInfo {
    uint64_t ticket = 0;  ///< 0 is no ticket
};

struct ReviewRequestResult {
    bool success = false;
    ReviewErrorCode error = ReviewErrorCode::ErrorUnknown;
    ReviewInfo info;  ///< valid when success
};

struct ReviewLaunchResult {
    bool success = false;
    ReviewErrorCode error = ReviewErrorCode::ErrorUnknown;
};

/// Both run on the main thread, in a drain after the call.
using ReviewRequestCallback = std::function<void(const ReviewRequestResult&)>;
using ReviewLaunchCallback = std::function<void(const ReviewLaunchResult&)>;

/// The store's in-app review: request a flow ticket, then launch the flow with it. The store
/// decides whether anything is shown; a successful launch does not mean a review was written.
/// Main thread only.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    virtual void RequestReviewFlow(ReviewRequestCallback done) = 0;
    /// Launches the flow with a ticket of RequestReviewFlow; `done` runs when the flow ended.
    virtual void LaunchReviewFlow(const ReviewInfo& info, ReviewLaunchCallback done) = 0;
};

}  // namespace vyr
