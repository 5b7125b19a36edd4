#pragma once

#include <functional>
#include <string>

#include "services/AdsEnum.h"
#include "services/AdsEventArgs.h"

namespace vyr {

/// Runs on the main thread, at the earliest in the next frame.
using AdsCallback = std::function<void(const AdsEventArgs&)>;

/// The ads service: banner, interstitial and rewarded units. Results reach the game through
/// the main-thread dispatcher. Main thread only.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// The unit id of that kind.
    virtual std::string GetInfo(AdsEnum adsType) const = 0;
    virtual bool IsAcceptGDPR() const = 0;
    /// Starts loading; `loadCallback` may be empty.
    virtual void Load(AdsEnum adsType, AdsCallback loadCallback = {}) = 0;
    /// Shows; `showCallback` may be empty.
    virtual void Show(AdsEnum adsType, AdsCallback showCallback = {}) = 0;
    virtual void SetOnClick(AdsEnum adsType, std::function<void()> clickCallback) = 0;
    virtual bool IsLoaded(AdsEnum adsType) const = 0;
    virtual void Hide(AdsEnum adsType) = 0;
    virtual double GetEcpm(AdsEnum adsType) const = 0;
    /// Pixels.
    virtual float GetBannerHeight() const = 0;
};

}  // namespace vyr
