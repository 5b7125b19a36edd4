#pragma once

#include <memory>
#include <vector>

#include "config/ItemShopConfig.h"
#include "config/ThemeConfig.h"
#include "framework/BaseConfig.h"

namespace vyr {

/// A backdrop of the play field sold in the gold shop; its index in the shop's list is what
/// the player record stores.
struct BackgroundConfig : ItemShopConfig {
    Picture sprMain;
};

/// A look of the particles along the drop line sold in the gold shop.
struct TrailConfig : ItemShopConfig {
    Picture trailFalling1;
    Picture trailFalling2;
    Picture trailFalling3;
};

/// What the gold shop sells, in display order. Entry 0 of the backgrounds and trails is the
/// look every player owns from the start.
struct ShopConfig : BaseConfig {
    std::vector<std::shared_ptr<const ThemeConfig>> listThemeConfigs;
    std::vector<BackgroundConfig> listBGConfig;
    std::vector<TrailConfig> listTrailConfig;
    /// Players reach the shop only while this is on (a designer's switch; `--dev` always).
    bool showShopButton = false;

    /// The number of items of a kind (0 for any other kind).
    int ItemCount(ItemShopType type) const;
};

}  // namespace vyr
