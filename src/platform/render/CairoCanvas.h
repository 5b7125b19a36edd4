#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/render/Paint.h"
#include "platform/render/Texture.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vyr {

/// Where a canvas text call anchors its position horizontally (the position's y is the
/// baseline).
enum class CanvasTextAlign { Left, Center, Right };

/// Vector drawing with Cairo into a picture of width x height pixels (y down, origin top-left),
/// anti-aliased, then copied into a `Texture`. Draws fruits, faces, icons and panels (through
/// `Deferred`, when first shown) and, for tools, charts. Shapes are added to the current path and
/// painted by `Fill` / `Stroke`, which clear the path unless asked to keep it. The canvas starts
/// fully transparent. A canvas of zero or oversized size logs a warning and ignores every call (its
/// texture is empty). Main thread only.
class CairoCanvas {
public:
    CairoCanvas(int width, int height);
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    /// Process-wide: off makes canvases made from then on draw nothing and hand out transparent
    /// textures of their full size (text is still measured), so runs that show nothing (the
    /// balance simulator) keep every layout while skipping the drawing. On by default.
    static void SetDrawingEnabled(bool enabled);
    static bool DrawingEnabled();
    bool IsValid() const { return m_Context != nullptr; }
    /// The Cairo context for anything not wrapped here; null for an invalid canvas. Owned by
    /// the canvas.
    cairo_t* Context() const { return m_Context; }

    /// Every pixel set to `color` (transparent by default), ignoring the current transform.
    void Clear(Color color = Color::Clear());

    /// Transform stack: later shapes are drawn through it. Angles in degrees, clockwise on
    /// screen.
    void Save();
    void Restore();
    void Translate(Vec2 offset);
    void Rotate(float degrees);
    void Scale(Vec2 factors);

    void BeginPath();
    void MoveTo(Vec2 p);
    void LineTo(Vec2 p);
    /// A cubic Bezier from the current point through control points c1, c2 to p.
    void CurveTo(Vec2 c1, Vec2 c2, Vec2 p);
    /// An arc of `radius` about `center` from `startDegrees` to `endDegrees` (clockwise on
    /// screen, 0 pointing right).
    void Arc(Vec2 center, float radius, float startDegrees, float endDegrees);
    void ClosePath();
    void Circle(Vec2 center, float radius);
    void Ellipse(Vec2 center, Vec2 radii);
    void Rectangle(const Rect& rect);
    /// Corners rounded by `radius` (clamped to half the shorter side).
    void RoundedRectangle(const Rect& rect, float radius);
    /// A closed polygon through the points (fewer than 3 points add nothing).
    void Polygon(std::span<const Vec2> points);

    /// Paints the inside of the current path.
    void Fill(const Paint& paint, bool keepPath = false);
    /// Restricts later painting to the inside of the current path (and clears the path) until
    /// the matching `Restore`.
    void Clip();
    /// Paints the outline of the current path, `width` pixels wide, with round joins and caps.
    void Stroke(const Paint& paint, float width, bool keepPath = false);

    /// Shorthands: one shape filled or outlined.
    void FillCircle(Vec2 center, float radius, const Paint& paint);
    void StrokeCircle(Vec2 center, float radius, const Paint& paint, float width);
    void FillEllipse(Vec2 center, Vec2 radii, const Paint& paint);
    void FillRect(const Rect& rect, const Paint& paint);
    void FillRoundedRect(const Rect& rect, float radius, const Paint& paint);
    void StrokeRoundedRect(const Rect& rect, float radius, const Paint& paint, float width);

    /// Draws one line of UTF-8 text in DejaVu Sans at `pixelSize`; `position` is on the
    /// baseline, at the left edge, centre or right edge per `align`.
    void DrawText(std::string_view utf8, Vec2 position, float pixelSize, const Paint& paint,
                  CanvasTextAlign align = CanvasTextAlign::Left, bool bold = false,
                  bool italic = false);
    /// Width (advance) and height (ascent + descent) of the text, pixels.
    Vec2 MeasureText(std::string_view utf8, float pixelSize, bool bold = false,
                     bool italic = false) const;

    /// The picture so far as a new straight-alpha texture (Cairo's premultiplied pixels are
    /// converted).
    std::shared_ptr<Texture> ToTexture() const;
    /// The texture `paint` would leave on a fresh width x height canvas, painted only when
    /// its pixels are first read (see `Texture::Deferred`): the same pixels, later. `paint`
    /// captures its inputs by value. It paints as drawing was when this was called: with
    /// drawing off (or no `paint`) the texture is transparent at once and `paint` never runs. A bad
    /// size warns now and gives an empty texture, as a canvas of that size would.
    static std::shared_ptr<Texture> Deferred(int width, int height,
                                             std::function<void(CairoCanvas&)> paint);
    /// The colour of one pixel so far (straight alpha); transparent outside the canvas.
    Color PixelAt(int x, int y) const;

    /// Makes `cr` write in the canvases' DejaVu Sans at `pixelSize`, for painters that lay text
    /// out as paths themselves.
    static void SelectFont(cairo_t* cr, float pixelSize, bool bold, bool italic = false);

private:
    /// The picture so far as straight RGBA bytes; empty for an invalid canvas.
    std::vector<std::uint8_t> StraightPixels() const;
    void SetSource(const Paint& paint);
    void SelectFont(float pixelSize, bool bold, bool italic) const;

    int m_Width = 0;
    int m_Height = 0;
    /// Made with drawing off: the surface is one pixel, the texture transparent.
    bool m_Blank = false;
    cairo_surface_t* m_Surface = nullptr;
    cairo_t* m_Context = nullptr;
};

}  // namespace vyr
