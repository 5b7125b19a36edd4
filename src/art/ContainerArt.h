#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// The measures of the plain container, world units. The floor's top is the container's bottom
/// and the danger line lies `innerHeight` above it; the walls rise `wallAbove` higher.
struct ContainerGeometry {
    float innerWidth = 8.6f;
    float innerHeight = 11.0f;
    float wallThickness = 0.42f;
    float floorThickness = 0.5f;
    float wallAbove = 0.9f;

    /// Height of each wall sprite (from the floor's bottom to its top end).
    float WallHeight() const { return floorThickness + innerHeight + wallAbove; }
    /// Width of one floor gate (each gate is half the floor, walls included).
    float GateWidth() const { return innerWidth * 0.5f + wallThickness; }
};

/// Colours of the container and the play field behind it.
struct ContainerStyle {
    Color wall = Color::Rgba8(0xE0, 0x9A, 0x5A);
    Color wallLight = Color::Rgba8(0xFF, 0xD6, 0x9C);
    Color wallOutline = Color::Rgba8(0x8A, 0x4E, 0x24);
    Color panel = Color::Rgba8(0xFF, 0xF8, 0xEE, 0x73);
    Color dangerLine = Color::Rgba8(0xFF, 0x4D, 0x6D);
    Color guideLine = Color::Rgba8(0xFF, 0xFF, 0xFF, 0xC0);
    Color backgroundTop = Color::Rgba8(0xFF, 0xE3, 0xC2);
    Color backgroundBottom = Color::Rgba8(0xFF, 0xC2, 0xB4);
    Color backgroundDots = Color::Rgba8(0xFF, 0xFF, 0xFF, 0x38);
};

/// The drawn parts of the plain container `ShapeT0` and the play field's background. Every
/// sprite has a centred pivot and is drawn at `pixelsPerUnit`, so at scale 1 it covers exactly
/// the world size its collider has: walls `wallThickness` x `WallHeight()`, gates
/// `GateWidth()` x `floorThickness`, the back panel the inside of the container, the danger
/// line and the warning band the inner width, the dashed guide the inner height. Pure.
struct ContainerArt {
    Sprite leftWall;
    Sprite rightWall;
    Sprite gateLeft;   ///< rounded at its outer (left) end
    Sprite gateRight;  ///< rounded at its outer (right) end
    Sprite backPanel;
    Sprite dangerLine;     ///< a dashed red line with a soft glow, 0.16 units tall
    Sprite dangerWarning;  ///< a red band fading upwards, 1 unit tall, for the warning visual
    Sprite dashLine;       ///< the vertical dashed guide, 0.08 units wide
    Sprite background;     ///< the play field's backdrop, `backgroundSize` world units

    Vec2 backgroundSize{};

    static constexpr float DANGER_LINE_HEIGHT = 0.16f;
    static constexpr float DASH_LINE_WIDTH = 0.08f;

    /// The play field's backdrop alone, as `Build` draws it.
    static Sprite DrawBackground(const ContainerStyle& style = {},
                                 Vec2 backgroundSize = {16.0f, 28.0f});
    /// Draws every part; `backgroundSize` should cover the camera's view (world units).
    static ContainerArt Build(const ContainerGeometry& geometry = {},
                              const ContainerStyle& style = {}, float pixelsPerUnit = 100.0f,
                              Vec2 backgroundSize = {16.0f, 28.0f});
};

}  // namespace vyr
