#pragma once

#include <functional>

#include "services/IAdsService.h"

namespace vyr {

/// The state of one full-screen ad kind inside the ad-mediation module: the pending load and
/// show callbacks and where the unit stands. Main thread only.
struct AdsStateData {
    AdsCallback onLoad;
    AdsCallback onShow;
    std::function<void()> onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    /// Clears the three flags.
    void Reset() { isLoading = isLoaded = isWaitToShow = false; }

    /// Posts `callback(result)` to the main-thread dispatcher, so the game gets it on the main
    /// thread at the earliest in the next frame; an empty callback is skipped then.
    static void SafeInvoke(AdsCallback callback, const AdsEventArgs& result);
    static void SafeInvoke(std::function<void()> callback);
};

}  // namespace vyr
