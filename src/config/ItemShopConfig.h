#pragma once

#include <string>

#include "config/ItemShopType.h"
#include "config/Picture.h"

namespace vyr {

/// Base of every shop item: id (unique within its kind), kind, display name and icon.
struct ItemShopConfig {
    int idItem = 0;
    ItemShopType itemShopType = ItemShopType::Theme;
    std::string name;
    Picture spriteIcon;
};

}  // namespace vyr
