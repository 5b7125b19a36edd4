/*
 * Turns the outline of one obstacle into a sprite plus the world position of its centre. Build
 * fits a pixel Frame around the points and packs a painter that fills a closed outline as a block
 * or strokes an open one as a board. Both painters map points through that Frame and share the
 * Wood gradient. The painter captures everything by value, so it does not depend on Build's
 * arguments staying alive.
 */
#include "art/ContainerPieceArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

using namespace art;

// The outline's stroke, as a share of the piece's thickness (boards) or a fixed width.
constexpr float OUTLINE_UNITS = 0.045f;

struct Frame {
    float minX = 0.0f, maxY = 0.0f, ppu = 100.0f;
    int width = 1, height = 1;

    double X(float x) const { return (x - minX) * ppu; }
    // World y grows upward and cairo's y grows downward, so rows are measured down from maxY: with
    // maxY 1.09 and ppu 100, y = 1 lands 9 pixels from the top.
    double Y(float y) const { return (maxY - y) * ppu; }
};

// Needs a non-empty outline, because front() seeds the bounds; Build's size check ensures it.
Frame FrameOf(const std::vector<Vec2>& outline, float margin, float ppu) {
    float minX = outline.front().x, maxX = minX, minY = outline.front().y, maxY = minY;
    for (Vec2 p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Frame frame;
    frame.minX = minX - margin;
    frame.maxY = maxY + margin;
    frame.ppu = ppu;
    frame.width = std::max(1, static_cast<int>(std::lround((maxX - minX + 2 * margin) * ppu)));
    frame.height = std::max(1, static_cast<int>(std::lround((maxY - minY + 2 * margin) * ppu)));
    return frame;
}

void Path(cairo_t* cr, const Frame& f, const std::vector<Vec2>& outline, bool closed) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, f.X(outline[i].x), f.Y(outline[i].y));
        } else {
            cairo_line_to(cr, f.X(outline[i].x), f.Y(outline[i].y));
        }
    }
    if (closed) cairo_close_path(cr);
}

/// The walls' gradient, lit from the upper left.
cairo_pattern_t* Wood(const Frame& f, const ContainerStyle& style) {
    // The gradient runs corner to corner over the whole texture, so it stretches with the piece.
    // The caller owns the returned pattern and must destroy it; cairo holds its own reference once
    // it is the source.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, f.width, f.height);
    Color a = style.wallLight, b = style.wall, c = Darken(style.wall, 0.18f);
    cairo_pattern_add_color_stop_rgba(p, 0.0, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, b.r, b.g, b.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 1);
    return p;
}

void PaintBlock(cairo_t* cr, const Frame& f, const std::vector<Vec2>& outline,
                const ContainerStyle& style) {
    const double line = OUTLINE_UNITS * f.ppu;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Path(cr, f, outline, true);
    cairo_pattern_t* wood = Wood(f, style);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    SetColor(cr, style.wallOutline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // A soft light along the upper edges, as on the walls.
    cairo_save(cr);
    cairo_translate(cr, -line * 0.9, -line * 0.9);
    Path(cr, f, outline, true);
    cairo_restore(cr);
    SetColor(cr, Color::White(), 0.35f);
    cairo_set_line_width(cr, line * 0.8);
    cairo_stroke(cr);
}

void PaintBoard(cairo_t* cr, const Frame& f, const std::vector<Vec2>& outline, float thickness,
                const ContainerStyle& style) {
    const double width = thickness * f.ppu;
    const double line = OUTLINE_UNITS * f.ppu;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Path(cr, f, outline, false);
    SetColor(cr, style.wallOutline);
    cairo_set_line_width(cr, width);
    // The rim is what this wider stroke shows beyond the next one, so the path must survive it. At
    // 100 pixels per unit and thickness 0.26 the strokes are 26 and 17 pixels, leaving 4.5 pixels
    // of rim per side; a thickness of 0.09 or less leaves no wood.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* wood = Wood(f, style);
    cairo_set_source(cr, wood);
    cairo_set_line_width(cr, width - 2 * line);
    cairo_stroke(cr);
    cairo_pattern_destroy(wood);
    cairo_save(cr);
    cairo_translate(cr, 0, -width * 0.18);
    // Cairo does not save the path with the graphics state, so the shifted path outlives the
    // restore and is stroked below.
    Path(cr, f, outline, false);
    cairo_restore(cr);
    SetColor(cr, Color::White(), 0.45f);
    cairo_set_line_width(cr, width * 0.16);
    cairo_stroke(cr);
}

}  // namespace

ContainerPieceArt ContainerPieceArt::Build(const std::vector<Vec2>& outline, bool closed,
                                           const ContainerStyle& style, float pixelsPerUnit,
                                           float thickness) {
    ContainerPieceArt art;
    if (outline.size() < 2) return art;
    // Zero, negative, NaN and infinite scales all fall back to 100.
    const float ppu = pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f;
    // A board spreads half its thickness beyond the line, so the default one gets 0.13 + 0.045 =
    // 0.175 units of margin.
    const float margin = (closed ? OUTLINE_UNITS : thickness * 0.5f) + OUTLINE_UNITS;
    const Frame f = FrameOf(outline, margin, ppu);
    auto paint = [f, outline, closed, thickness, style](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            if (closed) {
                PaintBlock(cr, f, outline, style);
            } else {
                PaintBoard(cr, f, outline, thickness, style);
            }
        }
    };
    art.sprite =
        Sprite::FromTexture(CairoCanvas::Deferred(f.width, f.height, std::move(paint)), ppu);
    // Taken from the rounded pixel size, not the exact bounds, so the pivot matches the middle of
    // the real texture.
    art.centre = {f.minX + f.width / ppu * 0.5f, f.maxY - f.height / ppu * 0.5f};
    return art;
}

}  // namespace vyr
