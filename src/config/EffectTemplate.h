#pragma once

#include <string>

#include "platform/core/Color.h"

namespace vyr {

/// A burst of particles played where two fruits merge; it removes itself after `lifetime`.
/// Sizes are for a scale of 1 (the merge scales it by half the fruit's radius).
struct EffectTemplate {
    std::string name;
    int particleCount = 0;
    Color color = Color::White();
    Color secondaryColor = Color::White();
    float speed = 0.0f;         ///< world units per second at scale 1
    float lifetime = 0.0f;      ///< seconds of game time
    float particleSize = 0.0f;  ///< world units at scale 1

    bool IsEmpty() const { return particleCount <= 0; }
    bool operator==(const EffectTemplate&) const = default;
};

}  // namespace vyr
