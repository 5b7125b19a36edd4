#pragma once

#include "platform/scene/Component.h"

namespace vyr {

/// Clips what its object's children draw, and where they can be hit, to the object's own
/// rectangle (axis-aligned in output pixels; nested masks intersect). The object itself is
/// drawn as usual. Scroll views use it for their viewport.
class RectMask final : public Component {};

}  // namespace vyr
