/*
 * Hands out numbered review tickets and accepts them back for launching. Both methods decide the
 * result at once and post the callback, which is skipped if this object is gone by then.
 */
#include "platform/sdk/DesktopInAppReview.h"

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"

namespace vyr {

void DesktopInAppReview::RequestReviewFlow(ReviewRequestCallback done) {
    const ReviewRequestResult result{true, ReviewErrorCode::NoError, ReviewInfo{++m_LastTicket}};
    MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), done = std::move(done), result] {
        if (watcher.Alive() && done) done(result);
    });
}

void DesktopInAppReview::LaunchReviewFlow(const ReviewInfo& info, ReviewLaunchCallback done) {
    // Tickets start at 1, so after three requests 1 to 3 are accepted while 0 and 4 fail.
    const bool ours = info.ticket != 0 && info.ticket <= m_LastTicket;
    ReviewLaunchResult result{
        ours, ours ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow};
    if (ours) Log::Info(NOTHING_OPENED_LOG);
    MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), done = std::move(done), result] {
        if (watcher.Alive() && done) done(result);
    });
}

}  // namespace vyr
