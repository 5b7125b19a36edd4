#pragma once

#include <functional>

namespace vyr {

class Component;

/// The two ad calls of the result screens, made on behalf of a screen that may be gone by the
/// time the ad's result arrives: a continuation runs only while its `owner` lives. Both go
/// through the services hub; without one (a scene built without services) nothing is shown
/// and the outcome is decided at once. Main thread only.
class ScreenAds {
public:
    /// A paced interstitial with the usual interval (`Game::timeDelayFullAds`).
    /// `continuation` always runs once: after the ad closes, or at once when none is due.
    static void Interstitial(Component& owner, std::function<void()> continuation);
    /// The same with `interval` real seconds between interstitials (the longer interval of the
    /// ways home).
    static void Interstitial(Component& owner, float interval, std::function<void()> continuation);

    /// A rewarded ad that restarts the interstitial cooldown. `granted` runs after a completed
    /// view (at once where rewarded ads are switched off by configuration); `notGranted` when
    /// no ad can be shown (the hub shows the "not ready" toast; then it runs at once), the ad
    /// fails to show or is closed early. Exactly one of the two runs (either may be empty).
    /// Returns whether a request is now waiting for its ad, i.e. the outcome is still to come.
    static bool Rewarded(Component& owner, std::function<void()> granted,
                         std::function<void()> notGranted = {});
};

}  // namespace vyr
