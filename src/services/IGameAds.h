#pragma once

#include <functional>
#include <string_view>

namespace vyr {

/// The ad requests of the game's screens and controllers, answered by the services hub. The
/// hub registers itself under this interface in `Controllers` when it is located; reach it with
/// `Services<IGameAds>()` (null in a scene without services). Continuations run on the main
/// thread; the pacing is measured in real time. Main thread only.
class IGameAds {
public:
    /// A continuation of an ad request.
    using AdsAction = std::function<void()>;

    virtual ~IGameAds() = default;

    /// The paced interstitial: when it may show (not blocked on the first level, no no-ads)
    /// and at least `timeCondition` real seconds have passed since the last one, the ad and
    /// true; otherwise `closeCallback` at once and false. `closeCallback` always runs exactly
    /// once; `canShowCallback` only when an ad was shown.
    virtual bool ShowFullAdsWithTime(float timeCondition, AdsAction closeCallback,
                                     AdsAction canShowCallback = {},
                                     std::string_view position = {}) = 0;
    /// The rewarded flow. `closeCallback` means the reward is granted, `skipCallback` that it
    /// is not. Returns false when no rewarded ad is ready ("The ads is not ready" is shown and
    /// neither callback will run); true means exactly one of them will run.
    /// `isResetInterCD` restarts the interstitial cooldown when the ad is shown.
    virtual bool ShowRewardAds(AdsAction closeCallback, AdsAction skipCallback,
                               bool isResetInterCD) = 0;
};

}  // namespace vyr
