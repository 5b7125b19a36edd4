#pragma once

#include <string>

namespace vyr {

/// The body a fruit type is made with: what the gameplay's fruit template builds (a circle
/// collider of `radius` world units on a dynamic body). Empty (radius 0) when a theme has no
/// entry for the type.
struct FruitTemplate {
    std::string name;           ///< name of the made object, e.g. "Fruit_T3"
    float radius = 0.0f;        ///< world units
    float density = 1.0f;       ///< kg per square world unit
    float gravityScale = 1.0f;  ///< multiplier of the world's gravity

    bool IsEmpty() const { return radius <= 0.0f; }
    bool operator==(const FruitTemplate&) const = default;
};

}  // namespace vyr
