#pragma once

#include "platform/core/Color.h"

namespace vyr {

class Scene;

/// A small scene that exercises the engine until the game's scene exists: a container that
/// fills with bouncing circles, a button that drops more, a burst of sparks on each landing, a
/// pulsing title and a counter driven by a routine.
class DemoScene {
public:
    static constexpr Color CLEAR_COLOR{0.11f, 0.13f, 0.20f, 1.0f};
    static void Build(Scene& scene);
};

}  // namespace vyr
