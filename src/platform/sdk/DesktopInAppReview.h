#pragma once

#include <cstdint>

#include "platform/sdk/IInAppReview.h"
#include "platform/sdk/LifetimeToken.h"

namespace vyr {

/// The in-app review on a desktop, where there is no store: requests are granted with a
/// ticket; launching with a ticket of this object opens nothing, says so in one info line and
/// completes without error (the flow ended, as a store's flow may end without showing
/// anything); a ticket it did not hand out fails with ErrorLaunchingFlow. Main thread only.
class DesktopInAppReview final : public IInAppReview {
public:
    static constexpr const char* NOTHING_OPENED_LOG =
        "In-app review: there is no store on this desktop, so no review is shown";

    void RequestReviewFlow(ReviewRequestCallback done) override;
    void LaunchReviewFlow(const ReviewInfo& info, ReviewLaunchCallback done) override;

private:
    uint64_t m_LastTicket = 0;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
