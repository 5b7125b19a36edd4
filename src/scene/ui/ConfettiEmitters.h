#pragma once

#include <vector>

#include "platform/core/Vec2.h"

namespace vyr {

class ParticleSystem;
class SceneObject;

/// The confetti emitters over the area `areaX` by `areaY` (world units) under `parent`, still
/// (they play when asked), drawn at `sortingOrder`; with `layer` at or above 0 they are on that
/// layer. The emitters, in order.
std::vector<ParticleSystem*> BuildConfettiEmitters(SceneObject& parent, Vec2 areaX, Vec2 areaY,
                                                   int sortingOrder, int layer = -1);

}  // namespace vyr
