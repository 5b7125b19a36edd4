/*
 * Paints the shared building blocks of the interface: soft shadows, rounded panels and candy-like
 * discs. Layers go from back to front, shadow first, then body, gloss and edge line. DrawPanel
 * makes a texture of its own with room for the shadow, while PaintDisc paints on a canvas the
 * caller provides, usually sized and centred with DiscStyle's helpers. Both rely on
 * PaintSoftShadow for the shadow.
 */
#include "art/PanelArt.h"

#include <algorithm>

#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::hud {

// The shares are fractions of the diameter, so buttons of different sizes keep the same look.
DiscStyle DiscStyle::Button(float diameter, Color body, float rimShare, float blurShare) {
    DiscStyle style;
    style.diameter = diameter;
    style.body = body;
    style.rimDepth = diameter * rimShare;
    style.shadowBlur = diameter * blurShare;
    style.shadow = palette::PANEL_SHADOW;
    return style;
}

namespace {

// Layers of the blurred shadow: more layers, smoother rim.
constexpr int SHADOW_LAYERS = 10;

// Scales the colour's own alpha, so a colour that is already translucent becomes fainter still.
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

}  // namespace

void PaintSoftShadow(CairoCanvas& canvas, Vec2 topLeft, Vec2 size, float radius, float blur,
                     Color shadow) {
    if (shadow.a <= 0.0f) return;
    // Concentric rounded rectangles from the full spread inwards, each faint, add up to a
    // soft edge without a blur filter.
    for (int i = 0; i < SHADOW_LAYERS; ++i) {
        // Runs from the full blur down to a tenth of it: 14, 12.6 and so on to 1.4 for a blur of
        // 14. The radius grows by the same amount, which keeps the corners concentric.
        const float grow = blur * (1.0f - float(i) / SHADOW_LAYERS);
        const Rect rect{topLeft.x - grow, topLeft.y - grow, size.x + 2 * grow, size.y + 2 * grow};
        // All ten layers overlap in the middle, but stacked alpha adds up to less than the sum: a
        // shadow alpha of 0.5 gives about 0.40 there.
        canvas.FillRoundedRect(rect, radius + grow, WithAlpha(shadow, 1.0f / SHADOW_LAYERS));
    }
}

std::shared_ptr<Texture> DrawPanel(const PanelStyle& style) {
    // Blur plus drop is just what the shadow needs below the panel. The default 400 by 200 panel
    // gets a pad of 22 and a texture of 444 by 244.
    const float pad = style.ShadowPad();
    const int width = int(style.size.x + 2 * pad + 0.5f);
    const int height = int(style.size.y + 2 * pad + 0.5f);
    return CairoCanvas::Deferred(width, height, [style, pad](CairoCanvas& canvas) {
        const Vec2 topLeft{pad, pad};
        PaintSoftShadow(canvas, {topLeft.x, topLeft.y + style.shadowDrop}, style.size, style.radius,
                        style.shadowBlur, style.shadow);
        const Rect body{topLeft.x, topLeft.y, style.size.x, style.size.y};
        canvas.FillRoundedRect(body, style.radius,
                               Paint::Linear({0, body.y}, {0, body.y + body.h},
                                             {{0.0f, style.top}, {1.0f, style.bottom}}));
        if (style.gloss > 0.0f) {
            const float inset = std::max(4.0f, style.edgeWidth + 4.0f);
            const Rect band{body.x + inset, body.y + inset, body.w - 2 * inset, body.h * 0.45f};
            // The corner radius shrinks with the inset so that the band runs parallel to the
            // panel's edge, and stops at zero for panels with small corners.
            canvas.FillRoundedRect(band, std::max(0.0f, style.radius - inset),
                                   Paint::Linear({0, band.y}, {0, band.y + band.h},
                                                 {{0.0f, WithAlpha(Color::White(), style.gloss)},
                                                  {1.0f, WithAlpha(Color::White(), 0.0f)}}));
        }
        if (style.edgeWidth > 0.0f && style.edge.a > 0.0f) {
            // A stroke is centred on its path, so moving the path in by half the width keeps the
            // line inside the body. A 6 pixel edge on radius 40 is drawn 3 pixels in with radius
            // 37.
            const float half = style.edgeWidth * 0.5f;
            const Rect line{body.x + half, body.y + half, body.w - style.edgeWidth,
                            body.h - style.edgeWidth};
            canvas.StrokeRoundedRect(line, std::max(0.0f, style.radius - half), style.edge,
                                     style.edgeWidth);
        }
    });
}

void PaintDisc(CairoCanvas& canvas, Vec2 center, const DiscStyle& style) {
    const float r = style.diameter * 0.5f;
    const Color rim = Color::Lerp(style.body, Color::Black(), 0.28f);
    const Color light = Color::Lerp(style.body, Color::White(), 0.35f);
    const Color deep = Color::Lerp(style.body, Color::Black(), 0.08f);
    PaintSoftShadow(canvas, {center.x - r, center.y - r + style.rimDepth + 4.0f},
                    {style.diameter, style.diameter}, r, style.shadowBlur, style.shadow);
    // A circle of the body's size, shifted down by rimDepth. The body painted next covers all but
    // a crescent at the bottom.
    canvas.FillCircle({center.x, center.y + style.rimDepth}, r, rim);
    // The gradient starts from a small circle up and to the left of the centre, so the light seems
    // to fall from there.
    canvas.FillCircle(center, r,
                      Paint::Radial({center.x - r * 0.3f, center.y - r * 0.45f}, r * 0.1f, center,
                                    r * 1.05f, {{0.0f, light}, {1.0f, deep}}));
    // The gloss: a pale ellipse across the upper part of the body.
    canvas.FillEllipse({center.x, center.y - r * 0.52f}, {r * 0.62f, r * 0.3f},
                       Paint::Linear({0, center.y - r * 0.82f}, {0, center.y - r * 0.2f},
                                     {{0.0f, WithAlpha(Color::White(), 0.55f)},
                                      {1.0f, WithAlpha(Color::White(), 0.0f)}}));
    // With radius r - 1.5 and a width of 3, the pale ring ends exactly at the body's border.
    canvas.StrokeCircle(center, r - 1.5f, WithAlpha(Color::White(), 0.35f), 3.0f);
}

}  // namespace vyr::hud
