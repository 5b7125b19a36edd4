#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr {
class CairoCanvas;
}

namespace vyr::hud {

/// A rounded panel: a vertical gradient from `top` to `bottom`, an inner edge line and a soft
/// drop shadow. The texture is `size` plus `ShadowPad()` on every side, so the panel itself
/// keeps `size` pixels when the picture is shown at its native size.
struct PanelStyle {
    Vec2 size{400.0f, 200.0f};
    float radius = 40.0f;
    Color top = Color::White();
    Color bottom = Color::White();
    Color edge = Color::Clear();
    float edgeWidth = 0.0f;
    /// Width of the shadow's soft rim and how far it falls below the panel, pixels.
    float shadowBlur = 14.0f;
    float shadowDrop = 8.0f;
    Color shadow = Color::Clear();
    /// Opacity of a light band along the upper half, for a glossy look (0: none).
    float gloss = 0.0f;

    float ShadowPad() const { return shadowBlur + shadowDrop; }
};

std::shared_ptr<Texture> DrawPanel(const PanelStyle& style);

/// A round "candy" button face: a darker rim below, a gradient body and a glossy highlight.
struct DiscStyle {
    float diameter = 160.0f;
    Color body = Color::White();
    float rimDepth = 10.0f;  ///< pixels of the darker rim showing below the body
    float shadowBlur = 10.0f;
    Color shadow = Color::Clear();

    /// Pixels around the body on every side that the rim and shadow need.
    float Pad() const { return shadowBlur + rimDepth; }
    /// Side of a square texture that holds the whole disc.
    int TextureSide() const { return int(diameter + 2.0f * Pad() + 0.5f); }
    /// Where the body's centre sits in that texture: the rim shows below it.
    Vec2 BodyCentre() const {
        const int side = TextureSide();
        return {side * 0.5f, side * 0.5f - rimDepth * 0.5f};
    }

    /// A round button's disc: rim and shadow in proportion to its diameter, the panel shadow.
    static DiscStyle Button(float diameter, Color body, float rimShare, float blurShare);
};

/// Paints the disc with its body centred on `center`.
void PaintDisc(CairoCanvas& canvas, Vec2 center, const DiscStyle& style);
/// A soft blurred shadow of a rounded rectangle (x, y top-left; pixels).
void PaintSoftShadow(CairoCanvas& canvas, Vec2 topLeft, Vec2 size, float radius, float blur,
                     Color shadow);

}  // namespace vyr::hud
