#pragma once

#include <cstdint>

namespace vyr {

/// Kinds of shop item.
enum class ItemShopType : int32_t {
    Theme = 0,
    Background = 1,
    Trail = 2,
    Gold = 99,
};

}  // namespace vyr
