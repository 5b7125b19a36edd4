#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

/// The fruit kinds. The numbers are fixed: themes, saved boards and analytics use them.
enum class TypeFruit : int32_t {
    T0 = 0,  ///< no fruit
    T1 = 1,
    T2 = 2,
    T3 = 3,
    T4 = 4,
    T5 = 5,
    T6 = 6,
    T7 = 7,
    T8 = 8,
    T9 = 9,
    T10 = 10,
    T11 = 11,  ///< the largest playable fruit
    T12 = 12,
    T13 = 13,
    T14 = 14,
    RAINBOW = 99,  ///< wildcard: merges with any fruit that is not a rainbow
};

/// The smallest and largest fruit of the playable chain.
inline constexpr TypeFruit FIRST_CHAIN_FRUIT = TypeFruit::T1;
inline constexpr TypeFruit LAST_CHAIN_FRUIT = TypeFruit::T11;

/// `T1` ... `T11`.
constexpr bool IsChainFruit(TypeFruit type) {
    return type >= FIRST_CHAIN_FRUIT && type <= LAST_CHAIN_FRUIT;
}

/// The declared kind of an integer, or nothing for a number no kind has.
std::optional<TypeFruit> TypeFruitFromInt(int64_t value);

/// "T0" ... "T14", "RAINBOW".
std::string TypeFruitName(TypeFruit type);

}  // namespace vyr
