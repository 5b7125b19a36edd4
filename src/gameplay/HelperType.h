#pragma once

#include <cstdint>
#include <string_view>

namespace vyr {

/// The four boosters of the in-game screen. The numbers are fixed.
enum class HelperType : int32_t {
    Clear = 0,
    Bomb = 1,
    Upgrade = 2,
    Shake = 3,
};

/// The kind's name as declared ("Clear", "Bomb", "Upgrade", "Shake"); empty for a value that
/// names no kind.
constexpr std::string_view HelperTypeName(HelperType type) {
    switch (type) {
        case HelperType::Clear:
            return "Clear";
        case HelperType::Bomb:
            return "Bomb";
        case HelperType::Upgrade:
            return "Upgrade";
        case HelperType::Shake:
            return "Shake";
    }
    return {};
}

}  // namespace vyr
