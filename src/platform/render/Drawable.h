#pragma once

#include "platform/scene/Component.h"

namespace vyr {

class Renderer;
struct CameraView;

/// Base of components drawn in the world pass (sprites, particles, world text). Each camera
/// draws the active, enabled drawables of the scene in `sortingOrder` (lower first, so higher
/// numbers appear on top); ties keep hierarchy order. Derive from it to draw something new.
class Drawable : public Component {
public:
    int sortingOrder = 0;

    /// Draws this object for one camera: `view` maps world units to the renderer's output
    /// pixels. Called only from `Renderer::DrawWorld`, never during the game's update hooks.
    virtual void Draw(Renderer& renderer, const CameraView& view) const = 0;
};

}  // namespace vyr
