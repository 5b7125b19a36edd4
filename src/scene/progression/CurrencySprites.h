#pragma once

#include "platform/render/Sprite.h"
#include "progression/CurrencyType.h"

namespace vyr {

/// The drawn pictures of the currency bar and the reward popup, painted once per process on
/// first use (see CurrencyArt) and shared by every layout that shows them.
struct CurrencySprites {
    Sprite ticket;
    Sprite hammer;
    Sprite shard;
    Sprite gold;
    /// The large pictures of the reward popup.
    Sprite rewardTicket;
    Sprite rewardHammer;
    Sprite rewardShard;
    Sprite themeAnimal;
    Sprite themeCake;
    Sprite themePlanet;
    Sprite themeToy;
    Sprite counterPill;
    Sprite counterPillSmall;
    Sprite plus;
    Sprite popupPanel;
    Sprite titleRibbon;
    Sprite rays;
    Sprite chestBox;
    Sprite chestLid;
    Sprite chestGlow;

    /// The bar icon of a currency.
    const Sprite& Icon(CurrencyType type) const;

    static const CurrencySprites& Get();
};

}  // namespace vyr
