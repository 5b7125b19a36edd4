/*
 * Counts the gold shop's items of a kind from its three lists; valid indexes run from 0 to the
 * count minus 1.
 */
#include "config/ShopConfig.h"

namespace vyr {

int ShopConfig::ItemCount(ItemShopType type) const {
    switch (type) {
        case ItemShopType::Theme:
            return static_cast<int>(listThemeConfigs.size());
        case ItemShopType::Background:
            return static_cast<int>(listBGConfig.size());
        case ItemShopType::Trail:
            return static_cast<int>(listTrailConfig.size());
        default:
            return 0;
    }
}

}  // namespace vyr
