#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vyr {

class Canvas;
class RectTransform;

/// Keeps its object's rect transform over the part of the screen that the device leaves free
/// (notches, rounded corners, home bars): stretched across its parent, inset by the screen's
/// safe-area insets converted to canvas units. HUD content goes below it; full-screen
/// backdrops stay outside it. Refreshed when enabled and after every frame's updates, so a
/// rotation or resize is followed. Without a rect transform or a canvas above it does nothing.
class SafeAreaPanel : public Component {
public:
    /// Applies the current insets now.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    /// Its rect transform and the canvas above, found again only after the hierarchy changed.
    WeakRef<RectTransform> m_Rect;
    WeakRef<Canvas> m_Canvas;
    uint64_t m_PartsSeen = ~0ull;
};

}  // namespace vyr
