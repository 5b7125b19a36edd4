#pragma once

#include <cstdint>

namespace vyr {

/// The container shapes; `ShapeT0` is the plain container of a normal game.
enum class TypeVariousShape : int32_t {
    ShapeT0 = 0,
    ShapeT1 = 1,
    ShapeT2 = 2,
    ShapeT3 = 3,
    ShapeT4 = 4,
    ShapeT5 = 5,
    ShapeT6 = 6,
};

/// Whether an integer names one of the shapes.
constexpr bool IsTypeVariousShape(int64_t value) {
    return value >= 0 && value <= 6;
}

}  // namespace vyr
