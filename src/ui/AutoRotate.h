#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace vyr {

/// Turns its object steadily: `rotateVector` degrees per second of game time about the
/// object's own axes (`rotateSpace` 0) or the world axes (`rotateSpace` 1).
class AutoRotate : public Component {
public:
    Vec3 rotateVector{};
    int rotateSpace = 0;

    void Update() override;
};

}  // namespace vyr
