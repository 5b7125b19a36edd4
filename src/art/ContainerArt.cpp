/*
 * Builds the container's sprites and its backdrop from world measures and a colour style. Each
 * helper converts its measures to whole pixels, then gives Drawn a painter that issues raw Cairo
 * calls later. The painters hold the style by value, which matters because Build's default
 * arguments are temporaries that end with the call. Within a painter the Cairo context carries the
 * current path and source from call to call, so shapes are gathered, coloured and filled in that
 * order. A painter whose canvas has no context draws nothing.
 */
#include "art/ContainerArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

using namespace art;

/// The background needs no fine detail; drawing it coarser keeps its texture small.
constexpr float BACKGROUND_PIXELS_PER_UNIT = 40.0f;

int Px(float units, float ppu) {
    return std::max(1, static_cast<int>(std::lround(units * ppu)));
}

/// A sprite of `ppu` pixels per unit whose w x h texture `paint` paints when first needed.
Sprite Drawn(int w, int h, float ppu, std::function<void(CairoCanvas&)> paint) {
    return Sprite::FromTexture(CairoCanvas::Deferred(w, h, std::move(paint)), ppu);
}

/// A glossy bar with rounded ends where asked; the light comes from the left.
void Bar(cairo_t* cr, float w, float h, const ContainerStyle& style, bool roundLeft,
         bool roundRight, bool vertical) {
    // The body is inset by half the outline on each side, so the stroke stays inside the texture.
    // The radius 0.45 is half of the remaining 0.9, which makes fully round ends: a 42 pixel wide
    // wall has a line of 4.2, a body of 37.8 and a radius of 18.9.
    float line = std::min(w, h) * 0.1f;
    float r = std::min(w, h) * 0.45f;
    Vec2 size{w - line, h - line};
    RoundRectPath(cr, {w / 2, h / 2}, size, r);
    // Replaces the rounded path with one traced clockwise from the top left, where each end is
    // either two quarter arcs or a straight edge.
    if (!roundLeft || !roundRight) {
        // Square off the end that meets the other gate.
        cairo_new_path(cr);
        float x0 = line / 2, x1 = w - line / 2, y0 = line / 2, y1 = h - line / 2;
        float rl = roundLeft ? r : 0.0f, rr = roundRight ? r : 0.0f;
        cairo_move_to(cr, x0 + rl, y0);
        cairo_line_to(cr, x1 - rr, y0);
        if (rr > 0) {
            cairo_arc(cr, x1 - rr, y0 + rr, rr, -M_PI / 2, 0);
            cairo_arc(cr, x1 - rr, y1 - rr, rr, 0, M_PI / 2);
        } else {
            // The square end goes half a line further, to the texture's very edge, so the two
            // gates meet without a gap. For a gate 472 wide with a line of 5, x1 is 469.5 and the
            // end lies at 472.
            cairo_line_to(cr, x1 + line / 2, y0);
            cairo_line_to(cr, x1 + line / 2, y1);
        }
        cairo_line_to(cr, x0 + rl, y1);
        if (rl > 0) {
            cairo_arc(cr, x0 + rl, y1 - rl, rl, M_PI / 2, M_PI);
            cairo_arc(cr, x0 + rl, y0 + rl, rl, M_PI, 1.5 * M_PI);
        } else {
            cairo_line_to(cr, x0 - line / 2, y1);
            cairo_line_to(cr, x0 - line / 2, y0);
        }
        cairo_close_path(cr);
    }
    // The gradient runs across the bar's thickness: from left to right on a wall, from top to
    // bottom on a gate.
    cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(0, 0, w, 0)
                                  : cairo_pattern_create_linear(0, 0, 0, h);
    Color a = style.wallLight, b = style.wall, c = Darken(style.wall, 0.18f);
    cairo_pattern_add_color_stop_rgba(p, 0.0, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.45, b.r, b.g, b.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 1);
    cairo_set_source(cr, p);
    // Keeps the path after filling, because the stroke below outlines the same shape. A plain
    // cairo_fill would clear it.
    cairo_fill_preserve(cr);
    // Cairo holds its own reference to a pattern set as the source; this releases the one from its
    // creation. The other painters pair create and destroy in the same way.
    cairo_pattern_destroy(p);
    SetColor(cr, style.wallOutline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // A highlight streak along the bar.
    SetColor(cr, Color::White(), 0.45f);
    if (vertical) {
        RoundRectPath(cr, {w * 0.33f, h / 2}, {w * 0.14f, h - r * 2.4f}, w * 0.07f);
    } else {
        RoundRectPath(cr, {w / 2, h * 0.3f}, {w - r * 2.4f, h * 0.13f}, h * 0.06f);
    }
    cairo_fill(cr);
}

Sprite Wall(const ContainerGeometry& g, const ContainerStyle& style, float ppu) {
    int w = Px(g.wallThickness, ppu), h = Px(g.WallHeight(), ppu);
    return Drawn(w, h, ppu, [w, h, style](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) Bar(cr, float(w), float(h), style, true, true, true);
    });
}

// `left` rounds the outer end of the left gate, and its negation that of the right gate; the ends
// that meet stay square. The default measures give 4.3 + 0.42 = 4.72 units, or 472 pixels at 100
// per unit.
Sprite Gate(const ContainerGeometry& g, const ContainerStyle& style, float ppu, bool left) {
    int w = Px(g.GateWidth(), ppu), h = Px(g.floorThickness, ppu);
    return Drawn(w, h, ppu, [w, h, style, left](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) Bar(cr, float(w), float(h), style, left, !left, false);
    });
}

Sprite Panel(const ContainerGeometry& g, const ContainerStyle& style, float ppu) {
    int w = Px(g.innerWidth, ppu), h = Px(g.innerHeight + g.wallAbove, ppu);
    return Drawn(w, h, ppu, [w, h, style](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
            // The panel fades to half its own alpha at the top, so a more transparent style colour
            // keeps the same proportion.
            Color top = style.panel.WithAlpha(style.panel.a * 0.5f), bottom = style.panel;
            cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
            cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // Faint vertical lines, like a glass jar seen from the front.
            for (float x : {0.18f, 0.24f, 0.82f}) {
                cairo_rectangle(cr, w * x, h * 0.04, w * 0.012, h * 0.9);
            }
            SetColor(cr, Color::White(), 0.28f);
            cairo_fill(cr);
        }
    });
}

Sprite DangerLine(const ContainerGeometry& g, const ContainerStyle& style, float ppu) {
    int w = Px(g.innerWidth, ppu), h = Px(ContainerArt::DANGER_LINE_HEIGHT, ppu);
    return Drawn(w, h, ppu, [h, w, style, ppu](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            // Dashes scale with `ppu`, not with the line's width, so they keep their world length:
            // 32 pixels and a gap of 18 at 100 per unit. The first starts half a gap in; one that
            // crosses the right edge is cut off there.
            float mid = h / 2.0f, thick = h * 0.32f, dash = ppu * 0.32f, gap = ppu * 0.18f;
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, h);
            Color c = style.dangerLine;
            cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(glow, 0.5, c.r, c.g, c.b, 0.3);
            cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
            // The glow is filled before the dashes are added to the path; filling clears the path,
            // so the band's rectangle is not painted again in the dash colour.
            cairo_set_source(cr, glow);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            for (float x = gap / 2; x < w; x += dash + gap) {
                RoundRectPath(cr, {x + dash / 2, mid}, {dash, thick}, thick / 2);
            }
            SetColor(cr, c);
            cairo_fill(cr);
        }
    });
}

Sprite DangerWarning(const ContainerGeometry& g, const ContainerStyle& style, float ppu) {
    int w = Px(g.innerWidth, ppu), h = Px(1.0f, ppu);
    return Drawn(w, h, ppu, [w, h, style](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            cairo_rectangle(cr, 0, 0, w, h);
            // The gradient's start is at the bottom, so stop 0 with alpha 0.45 is the lower edge
            // and the band fades out upwards.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, h, 0, 0);
            Color c = style.dangerLine;
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    });
}

Sprite DashLine(const ContainerGeometry& g, const ContainerStyle& style, float ppu) {
    int w = Px(ContainerArt::DASH_LINE_WIDTH, ppu), h = Px(g.innerHeight, ppu);
    return Drawn(w, h, ppu, [ppu, h, w, style](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            float dash = ppu * 0.22f, gap = ppu * 0.16f;
            // The first dash begins right at the top, unlike the danger line's half gap. At 100
            // per unit the dashes are 22 long and repeat every 38 pixels.
            for (float y = 0; y < h; y += dash + gap) {
                RoundRectPath(cr, {w / 2.0f, y + dash / 2}, {float(w), dash}, w / 2.0f);
            }
            SetColor(cr, style.guideLine);
            cairo_fill(cr);
        }
    });
}

Sprite Background(const ContainerStyle& style, Vec2 size) {
    float ppu = BACKGROUND_PIXELS_PER_UNIT;
    int w = Px(size.x, ppu), h = Px(size.y, ppu);
    return Drawn(w, h, ppu, [w, h, style, ppu](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
            Color a = style.backgroundTop, b = style.backgroundBottom;
            cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
            cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 1);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // Soft polka dots on a diagonal grid, larger towards the bottom.
            float step = ppu * 1.4f;
            int row = 0;
            // Odd rows shift by half a step, and rows lie 0.87 of a step apart, close to the
            // height of an equilateral triangle, so neighbouring dots are about equally far from
            // each other. Both loops run one step past the edges so that dots cut by the right and
            // bottom borders are included. At 40 per unit the step is 56, and the radius grows
            // from 6.4 at the top to 12 at y = h.
            for (float y = step / 2; y < h + step; y += step * 0.87f, ++row) {
                for (float x = (row % 2) ? step / 2 : 0.0f; x < w + step; x += step) {
                    CirclePath(cr, {x, y}, ppu * (0.16f + 0.14f * y / float(h)));
                }
            }
            SetColor(cr, style.backgroundDots);
            cairo_fill(cr);
        }
    });
}

}  // namespace

Sprite ContainerArt::DrawBackground(const ContainerStyle& style, Vec2 backgroundSize) {
    return Background(style, backgroundSize);
}

ContainerArt ContainerArt::Build(const ContainerGeometry& geometry, const ContainerStyle& style,
                                 float pixelsPerUnit, Vec2 backgroundSize) {
    // Zero, negative, infinite or NaN input falls back to 100; NaN already fails the first
    // comparison. The backdrop ignores this value and uses its own coarser scale.
    float ppu = pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f;
    ContainerArt art;
    art.leftWall = Wall(geometry, style, ppu);
    // Both walls have the same size, rounding and light from the left, so one sprite serves for
    // both. The gates need two, since their round ends are on opposite sides.
    art.rightWall = art.leftWall;
    art.gateLeft = Gate(geometry, style, ppu, true);
    art.gateRight = Gate(geometry, style, ppu, false);
    art.backPanel = Panel(geometry, style, ppu);
    art.dangerLine = DangerLine(geometry, style, ppu);
    art.dangerWarning = DangerWarning(geometry, style, ppu);
    art.dashLine = DashLine(geometry, style, ppu);
    art.background = Background(style, backgroundSize);
    art.backgroundSize = backgroundSize;
    return art;
}

}  // namespace vyr
