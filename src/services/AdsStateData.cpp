/*
 * Defers ad callbacks by posting them to the main-thread dispatcher.
 */
#include "services/AdsStateData.h"

#include "platform/core/MainThreadDispatcher.h"

namespace vyr {

void AdsStateData::SafeInvoke(AdsCallback callback, const AdsEventArgs& result) {
    // The result is captured by value because the caller's object may be gone when the post runs.
    MainThreadDispatcher::Post([callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

void AdsStateData::SafeInvoke(std::function<void()> callback) {
    MainThreadDispatcher::Post([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace vyr
