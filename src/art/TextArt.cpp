/*
 * Draws outlined text by stroking the glyph outlines and painting the fill over them, and works
 * out the font size at which a caption fits a given width.
 */
#include "art/TextArt.h"

#include <string>

#include <cairo.h>

namespace vyr::hud {

void DrawOutlinedText(CairoCanvas& canvas, std::string_view text, Vec2 baseline, float pixelSize,
                      const Paint& fill, Color outline, float outlineWidth, CanvasTextAlign align,
                      bool bold) {
    if (!canvas.IsValid() || text.empty()) return;
    // Measuring selects the canvas's own DejaVu face on the context, so the outline path
    // below is the same glyphs the fill draws.
    const Vec2 size = canvas.MeasureText(text, pixelSize, bold);
    // Turns the alignment into a left edge once, so outline and fill start at the same x; the fill
    // is therefore drawn with Left.
    float x = baseline.x;
    if (align == CanvasTextAlign::Center) x -= size.x * 0.5f;
    if (align == CanvasTextAlign::Right) x -= size.x;
    cairo_t* cr = canvas.Context();
    const std::string line(text);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline.y);
    cairo_text_path(cr, line.c_str());
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
    // Doubled because the fill covers the inner half of the stroke: 7 gives a line of 14, with 7
    // showing.
    cairo_set_line_width(cr, outlineWidth * 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    canvas.DrawText(text, {x, baseline.y}, pixelSize, fill, CanvasTextAlign::Left, bold);
}

float FitTextSize(const CairoCanvas& canvas, std::string_view text, float pixelSize, float maxWidth,
                  bool bold) {
    const float width = canvas.MeasureText(text, pixelSize, bold).x;
    if (width <= maxWidth || width <= 0.0f) return pixelSize;
    // Only shrinks, in proportion: 400 wide at size 60 becomes 45 for a limit of 300.
    return pixelSize * maxWidth / width;
}

}  // namespace vyr::hud
