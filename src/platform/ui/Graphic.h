#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vyr {

class Renderer;
struct UiGeometry;

/// Base of what a canvas draws and hits (images, labels). A graphic covers its object's
/// layout rectangle; it is hit there when `raycastTarget` is on, whatever its colour (a fully
/// transparent image is a valid input surface). The drawn colour is `color` times the state
/// tint a button sets, times the group alpha.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    /// The tint a selectable applies for its state (pressed, disabled); white by default.
    Color StateTint() const { return m_StateTint; }
    void SetStateTint(Color tint) { m_StateTint = tint; }
    /// `color` times the state tint, with the alpha also multiplied by `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    /// Draws the graphic into `geometry`'s rectangle. Called by the UI renderer only, after
    /// the frame's logic, with the effective group alpha (> 0).
    virtual void Draw(Renderer& renderer, const UiGeometry& geometry, float groupAlpha) const = 0;

private:
    Color m_StateTint = Color::White();
};

}  // namespace vyr
