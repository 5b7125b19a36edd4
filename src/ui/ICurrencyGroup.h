#pragma once

#include <functional>

#include "platform/core/Vec3.h"

namespace vyr {

/// A currency display the interface drives (the groups of the top currency bar, the in-game
/// claim display). Implemented by the currency displays of the progression layer; the
/// interface layer reaches them only through this.
class ICurrencyGroup {
public:
    virtual ~ICurrencyGroup() = default;
    /// Shows the currency's current amount from player data.
    virtual void UpdateCurrency() = 0;
    /// Plays the claim effect: `addAmount` flies from the world point `worldPos` to the
    /// counter, which then shows `endAmount`, then `onComplete` runs; `delay` in seconds of
    /// game time.
    virtual void SpawnEffectFromUIWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                           std::function<void()> onComplete, float delay) = 0;
};

}  // namespace vyr
