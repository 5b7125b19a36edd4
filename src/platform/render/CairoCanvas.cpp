#include "platform/render/CairoCanvas.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/render/Font.h"

namespace vyr {

namespace {

constexpr double DEG_TO_RAD = 3.14159265358979323846 / 180.0;
constexpr const char* FONT_FAMILY = "DejaVu Sans";

// Non-finite input becomes 0, tested first because a NaN would pass through the clamp unchanged.
// Gradient offsets go through here too, so a stop at 1.2 lands at 1.
double Channel(float v) {
    return std::isfinite(v) ? std::clamp(double(v), 0.0, 1.0) : 0.0;
}

void AddStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
    for (const GradientStop& stop : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, Channel(stop.offset), Channel(stop.color.r),
                                          Channel(stop.color.g), Channel(stop.color.b),
                                          Channel(stop.color.a));
    }
}

/// The straight value of a premultiplied channel `c` under alpha `a` at [a * 256 + c]: the
/// division (rounded, clamped; zero under no alpha) done once for every pair, not per pixel.
const std::array<std::uint8_t, 256 * 256>& StraightTable() {
    static const std::array<std::uint8_t, 256 * 256> table = [] {
        std::array<std::uint8_t, 256 * 256> t{};
        for (std::uint32_t a = 1; a < 256; ++a) {
            for (std::uint32_t c = 0; c < 256; ++c) {
                // Adding half the divisor rounds to nearest: c = 64 under a = 128 gives (16320 +
                // 64) / 128 = 128. A colour above its alpha, such as c = 200 under a = 128, would
                // give 398 and is held at 255. Row 0 is skipped by the loop, which avoids dividing
                // by zero and leaves it zero.
                t[a * 256 + c] =
                    static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            }
        }
        return t;
    }();
    return table;
}

// Cairo stores premultiplied alpha in native-endian ARGB words; textures hold straight RGBA
// bytes. The rows are copied as they are (no zeroed buffer first), then turned word by word.
void UnpremultiplyInto(const unsigned char* data, int stride, int width, int height,
                       std::vector<std::uint8_t>& out) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    out.clear();
    // Rows without padding can be copied as one block. Otherwise the stride is longer than the row
    // and each row is copied alone, which is also how a single pixel is cut out of a wider
    // surface.
    if (static_cast<std::size_t>(stride) == row) {
        out.assign(data, data + row * height);
    } else {
        out.reserve(row * height);
        for (int y = 0; y < height; ++y)
            out.insert(out.end(), data + y * stride, data + y * stride + row);
    }
    const std::uint8_t* table = StraightTable().data();
    for (std::uint8_t* p = out.data(); p != out.data() + out.size(); p += 4) {
        std::uint32_t argb;
        // The word is copied out before its four bytes are overwritten, since the conversion runs
        // in place. Reading it as a native integer makes the shifts right on either byte order:
        // 0x80400000 is alpha 128 and red 64, and is written as 128, 0, 0, 128.
        std::memcpy(&argb, p, 4);
        const std::uint8_t* straight = table + (argb >> 24) * 256;
        p[0] = straight[(argb >> 16) & 0xFF];
        p[1] = straight[(argb >> 8) & 0xFF];
        p[2] = straight[argb & 0xFF];
        p[3] = static_cast<std::uint8_t>(argb >> 24);
    }
}

// Callers skip the single call when this fails, so a bad point in a path is left out and the path
// goes on from the point before it.
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

FontStyle StyleOf(bool bold, bool italic) {
    if (bold && italic) return FontStyle::BoldItalic;
    if (bold) return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

// Returns a new Cairo face that the caller owns, or null when FreeType cannot open the file. The
// library must outlive the face, because the clean-up hook calls back into FreeType.
cairo_font_face_t* FaceFromFile(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo identifies user data by the address of its key, so the key has to be static; its
    // content does not matter.
    static const cairo_user_data_key_t FACE_KEY{};
    // The FreeType face lives exactly as long as Cairo's face that reads it.
    cairo_font_face_set_user_data(cairoFace, &FACE_KEY, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cairoFace;
}

// The DejaVu face of each style, made once for the process: the file of the style, or the
// regular file emboldened or slanted when that file is not installed; null when even the
// regular file is missing (Cairo's own font look-up then stands in).
cairo_font_face_t* DejaVuFace(FontStyle style) {
    static FT_Library library = nullptr;
    static bool libraryFailed = false;
    static cairo_font_face_t* faces[4] = {};
    static bool tried[4] = {};
    const int index = static_cast<int>(style);
    if (tried[index]) return faces[index];
    // Marked before the attempt, so a failure is remembered as well: later calls return the stored
    // null without touching the disk or repeating the warning.
    tried[index] = true;
    if (library == nullptr && !libraryFailed) libraryFailed = FT_Init_FreeType(&library) != 0;
    if (libraryFailed) return nullptr;
    faces[index] = FaceFromFile(library, Font::DefaultPath(style));
    if (faces[index] == nullptr && style != FontStyle::Regular) {
        // A separate face is opened for each missing style rather than sharing the regular one,
        // because the synthesis flags are set on the face itself and would otherwise embolden or
        // slant regular text too.
        faces[index] = FaceFromFile(library, Font::DefaultPath(FontStyle::Regular));
        if (faces[index]) {
            const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
            const bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
            unsigned synthesize = 0;
            if (bold) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
            if (italic) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
            cairo_ft_font_face_set_synthesize(faces[index], synthesize);
        }
    }
    if (faces[index] == nullptr) {
        Log::Warning("CairoCanvas: cannot open " + Font::DefaultPath(style) +
                     "; canvas text uses the system's font look-up");
    }
    return faces[index];
}

}  // namespace

namespace {

bool g_DrawingEnabled = true;

/// Drawing switched on for as long as it lives, then back as it was.
struct DrawingOn {
    bool was = g_DrawingEnabled;
    DrawingOn() { g_DrawingEnabled = true; }
    ~DrawingOn() { g_DrawingEnabled = was; }
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;
};

bool SizeFits(int width, int height) {
    return width > 0 && height > 0 && width <= Texture::MAX_SIZE && height <= Texture::MAX_SIZE;
}

// Gives EngineState a function that puts the switch back to its starting value.
const EngineState::Facility kDrawingSwitch{[] { g_DrawingEnabled = true; }};

}  // namespace

void CairoCanvas::SetDrawingEnabled(bool enabled) {
    g_DrawingEnabled = enabled;
}

bool CairoCanvas::DrawingEnabled() {
    return g_DrawingEnabled;
}

// On either failure path the context stays null and the size stays 0 x 0, which is what the other
// methods test for. Surface and context are therefore both set or both null once construction
// ends.
CairoCanvas::CairoCanvas(int width, int height) {
    if (!SizeFits(width, height)) {
        Log::Warning("CairoCanvas: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " is empty or too large; nothing will be drawn");
        return;
    }
    // Drawing off: a one-pixel surface takes (and clips away) every call cheaply.
    m_Blank = !g_DrawingEnabled;
    m_Surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_Blank ? 1 : width, m_Blank ? 1 : height);
    if (cairo_surface_status(m_Surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error(std::string("CairoCanvas: cannot make a surface (") +
                   cairo_status_to_string(cairo_surface_status(m_Surface)) + ")");
        // Cairo returns an error object rather than null, and that object still has to be
        // released.
        cairo_surface_destroy(m_Surface);
        m_Surface = nullptr;
        return;
    }
    m_Context = cairo_create(m_Surface);
    m_Width = width;
    m_Height = height;
    cairo_set_antialias(m_Context, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_cap(m_Context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_Context, CAIRO_LINE_JOIN_ROUND);
}

// The context holds its own reference to the surface, so both must be released.
CairoCanvas::~CairoCanvas() {
    if (m_Context) cairo_destroy(m_Context);
    if (m_Surface) cairo_surface_destroy(m_Surface);
}

// The save and restore pair keeps the caller's transform, clip and operator. The current path is
// not part of that saved state and is left as it was.
void CairoCanvas::Clear(Color color) {
    if (!m_Context) return;
    cairo_save(m_Context);
    cairo_identity_matrix(m_Context);
    cairo_reset_clip(m_Context);
    // Source replaces pixels instead of blending over them; with the default operator, clearing to
    // transparent would change nothing.
    cairo_set_operator(m_Context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(m_Context, Channel(color.r), Channel(color.g), Channel(color.b),
                          Channel(color.a));
    cairo_paint(m_Context);
    cairo_restore(m_Context);
}

void CairoCanvas::Save() {
    if (m_Context) cairo_save(m_Context);
}

// Must pair with an earlier `Save`: an unmatched restore puts the Cairo context into its error
// state. Clip, source, line width and font come back along with the transform.
void CairoCanvas::Restore() {
    if (m_Context) cairo_restore(m_Context);
}

void CairoCanvas::Translate(Vec2 offset) {
    if (m_Context && Finite(offset)) cairo_translate(m_Context, offset.x, offset.y);
}

void CairoCanvas::Rotate(float degrees) {
    if (m_Context && std::isfinite(degrees)) cairo_rotate(m_Context, degrees * DEG_TO_RAD);
}

void CairoCanvas::Scale(Vec2 factors) {
    if (!m_Context) return;
    // A zero or non-finite scale would put the Cairo context into a permanent error state.
    if (!Finite(factors) || factors.x == 0.0f || factors.y == 0.0f) {
        Log::Warning("CairoCanvas: refused a degenerate scale");
        return;
    }
    cairo_scale(m_Context, factors.x, factors.y);
}

void CairoCanvas::BeginPath() {
    if (m_Context) cairo_new_path(m_Context);
}

void CairoCanvas::MoveTo(Vec2 p) {
    if (m_Context && Finite(p)) cairo_move_to(m_Context, p.x, p.y);
}

void CairoCanvas::LineTo(Vec2 p) {
    if (m_Context && Finite(p)) cairo_line_to(m_Context, p.x, p.y);
}

void CairoCanvas::CurveTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (m_Context && Finite(c1) && Finite(c2) && Finite(p)) {
        cairo_curve_to(m_Context, c1.x, c1.y, c2.x, c2.y, p.x, p.y);
    }
}

// With a current point present, Cairo first draws a line from it to the start of the arc. An end
// angle below the start is raised by full turns, so 270 to 90 runs from 270 to 450, half a circle.
// The negated radius test refuses NaN as well as zero and negative values.
void CairoCanvas::Arc(Vec2 center, float radius, float startDegrees, float endDegrees) {
    if (!m_Context || !Finite(center) || !(radius > 0.0f) || !std::isfinite(startDegrees) ||
        !std::isfinite(endDegrees)) {
        return;
    }
    cairo_arc(m_Context, center.x, center.y, radius, startDegrees * DEG_TO_RAD,
              endDegrees * DEG_TO_RAD);
}

void CairoCanvas::ClosePath() {
    if (m_Context) cairo_close_path(m_Context);
}

void CairoCanvas::Circle(Vec2 center, float radius) {
    if (!m_Context || !Finite(center) || !(radius > 0.0f)) return;
    // Starts a separate sub-path, so no line joins the previous current point to the circle.
    cairo_new_sub_path(m_Context);
    cairo_arc(m_Context, center.x, center.y, radius, 0.0, 2.0 * 3.14159265358979323846);
    cairo_close_path(m_Context);
}

void CairoCanvas::Ellipse(Vec2 center, Vec2 radii) {
    if (!m_Context || !Finite(center) || !(radii.x > 0.0f) || !(radii.y > 0.0f)) return;
    cairo_save(m_Context);
    cairo_translate(m_Context, center.x, center.y);
    // The ellipse is a unit circle drawn through a scale by its radii. A zero radius would make
    // that transform impossible to invert, hence the strict check above.
    cairo_scale(m_Context, radii.x, radii.y);
    cairo_new_sub_path(m_Context);
    cairo_arc(m_Context, 0.0, 0.0, 1.0, 0.0, 2.0 * 3.14159265358979323846);
    cairo_close_path(m_Context);
    // The path keeps its device coordinates; only the transform is restored.
    cairo_restore(m_Context);
}

void CairoCanvas::Rectangle(const Rect& rect) {
    if (!m_Context || !Finite({rect.x, rect.y}) || !Finite({rect.w, rect.h})) return;
    cairo_rectangle(m_Context, rect.x, rect.y, rect.w, rect.h);
}

// Traces four quarter arcs clockwise on screen from the top-right corner; Cairo adds the straight
// edges by joining each arc to the one before.
void CairoCanvas::RoundedRectangle(const Rect& rect, float radius) {
    if (!m_Context || !Finite({rect.x, rect.y}) || !(rect.w > 0.0f) || !(rect.h > 0.0f)) return;
    // A 100 x 40 rectangle with radius 30 gets 20, so opposite arcs meet without crossing. A
    // non-finite radius counts as 0 and gives square corners.
    const double r = std::clamp(std::isfinite(radius) ? double(radius) : 0.0, 0.0,
                                std::min(rect.w, rect.h) * 0.5);
    if (r <= 0.0) {
        Rectangle(rect);
        return;
    }
    const double x0 = rect.x, y0 = rect.y, x1 = rect.XMax(), y1 = rect.YMax();
    const double quarter = 90.0 * DEG_TO_RAD;
    cairo_new_sub_path(m_Context);
    cairo_arc(m_Context, x1 - r, y0 + r, r, -quarter, 0.0);
    cairo_arc(m_Context, x1 - r, y1 - r, r, 0.0, quarter);
    cairo_arc(m_Context, x0 + r, y1 - r, r, quarter, 2.0 * quarter);
    cairo_arc(m_Context, x0 + r, y0 + r, r, 2.0 * quarter, 3.0 * quarter);
    cairo_close_path(m_Context);
}

void CairoCanvas::Polygon(std::span<const Vec2> points) {
    if (!m_Context || points.size() < 3) return;
    // Checked in full before anything is added, so one bad point drops the whole polygon instead
    // of leaving part of it in the path.
    for (const Vec2& p : points) {
        if (!Finite(p)) return;
    }
    cairo_move_to(m_Context, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(m_Context, points[i].x, points[i].y);
    cairo_close_path(m_Context);
}

// Callers must have checked the context. A gradient without stops falls back to the paint's plain
// colour.
void CairoCanvas::SetSource(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid || paint.stops.empty()) {
        const Color& c = paint.color;
        cairo_set_source_rgba(m_Context, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        return;
    }
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(paint.from.x, paint.from.y,
                                          std::max(0.0f, paint.innerRadius), paint.to.x, paint.to.y,
                                          std::max(0.0f, paint.outerRadius));
    AddStops(pattern, paint.stops);
    // Gradient coordinates are tied to the transform in force at this moment, so the source is set
    // right before painting. The context takes its own reference, which is why ours is dropped on
    // the next line.
    cairo_set_source(m_Context, pattern);
    cairo_pattern_destroy(pattern);
}

void CairoCanvas::Fill(const Paint& paint, bool keepPath) {
    if (!m_Context) return;
    SetSource(paint);
    keepPath ? cairo_fill_preserve(m_Context) : cairo_fill(m_Context);
}

// The new region is intersected with the clip already in force, so repeated calls can only shrink
// it.
void CairoCanvas::Clip() {
    if (m_Context) cairo_clip(m_Context);
}

void CairoCanvas::Stroke(const Paint& paint, float width, bool keepPath) {
    if (!m_Context) return;
    if (!(width > 0.0f) || !std::isfinite(width)) {
        // A refused width still clears the path, as a painted stroke would; otherwise the shape
        // would leak into the next one.
        if (!keepPath) cairo_new_path(m_Context);
        return;
    }
    SetSource(paint);
    // The width goes through the current transform: after a scale by 2, a width of 3 paints 6
    // pixels.
    cairo_set_line_width(m_Context, width);
    keepPath ? cairo_stroke_preserve(m_Context) : cairo_stroke(m_Context);
}

void CairoCanvas::FillCircle(Vec2 center, float radius, const Paint& paint) {
    // Shapes append, so leftovers of an earlier path would be painted too without this. If the
    // circle is then refused, the path is empty and the fill paints nothing. The other shorthands
    // rely on the same order.
    BeginPath();
    Circle(center, radius);
    Fill(paint);
}

void CairoCanvas::StrokeCircle(Vec2 center, float radius, const Paint& paint, float width) {
    BeginPath();
    Circle(center, radius);
    Stroke(paint, width);
}

void CairoCanvas::FillEllipse(Vec2 center, Vec2 radii, const Paint& paint) {
    BeginPath();
    Ellipse(center, radii);
    Fill(paint);
}

void CairoCanvas::FillRect(const Rect& rect, const Paint& paint) {
    BeginPath();
    Rectangle(rect);
    Fill(paint);
}

void CairoCanvas::FillRoundedRect(const Rect& rect, float radius, const Paint& paint) {
    BeginPath();
    RoundedRectangle(rect, radius);
    Fill(paint);
}

void CairoCanvas::StrokeRoundedRect(const Rect& rect, float radius, const Paint& paint,
                                    float width) {
    BeginPath();
    RoundedRectangle(rect, radius);
    Stroke(paint, width);
}

// Works on any Cairo context and leaves the face and size set there. The size is in user units, so
// the context's transform scales the text.
void CairoCanvas::SelectFont(cairo_t* cr, float pixelSize, bool bold, bool italic) {
    if (!cr) return;
    if (cairo_font_face_t* face = DejaVuFace(StyleOf(bold, italic))) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, FONT_FAMILY,
                               italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_size(cr, pixelSize);
}

void CairoCanvas::SelectFont(float pixelSize, bool bold, bool italic) const {
    SelectFont(m_Context, pixelSize, bold, italic);
}

void CairoCanvas::DrawText(std::string_view utf8, Vec2 position, float pixelSize,
                           const Paint& paint, CanvasTextAlign align, bool bold, bool italic) {
    if (!m_Context || utf8.empty() || !Finite(position) || !(pixelSize > 0.0f) ||
        !std::isfinite(pixelSize)) {
        return;
    }
    // The view need not end in a zero byte, which Cairo's text calls require.
    const std::string text(utf8);
    SelectFont(pixelSize, bold, italic);
    cairo_text_extents_t extents;
    cairo_text_extents(m_Context, text.c_str(), &extents);
    double x = position.x;
    // Alignment uses the advance, not the inked width, so trailing spaces count. With an advance
    // of 80 and x at 100, centred text starts at 60 and right-aligned text at 20.
    if (align == CanvasTextAlign::Center) x -= extents.x_advance * 0.5;
    if (align == CanvasTextAlign::Right) x -= extents.x_advance;
    SetSource(paint);
    // Text discards the path under construction, so fill or stroke a shape before writing. The
    // second clearing removes the current point that Cairo leaves at the end of the text, which a
    // following line or arc would connect to.
    cairo_new_path(m_Context);
    cairo_move_to(m_Context, x, position.y);
    cairo_show_text(m_Context, text.c_str());
    cairo_new_path(m_Context);
}

// Works on a blank canvas too, since its context is real. Empty text gives width 0 but the full
// line height, because the height comes from the font and not from the letters. The font stays
// selected on the context afterwards, although the method is const.
Vec2 CairoCanvas::MeasureText(std::string_view utf8, float pixelSize, bool bold,
                              bool italic) const {
    if (!m_Context || !(pixelSize > 0.0f) || !std::isfinite(pixelSize)) return {};
    const std::string text(utf8);
    SelectFont(pixelSize, bold, italic);
    cairo_text_extents_t extents;
    cairo_text_extents(m_Context, text.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(m_Context, &font);
    return {float(extents.x_advance), float(font.ascent + font.descent)};
}

std::vector<std::uint8_t> CairoCanvas::StraightPixels() const {
    if (!m_Surface || m_Blank) return {};
    // An error is logged but does not stop the read: the picture as it stood is still returned.
    if (cairo_status(m_Context) != CAIRO_STATUS_SUCCESS) {
        Log::Error(std::string("CairoCanvas: drawing failed (") +
                   cairo_status_to_string(cairo_status(m_Context)) + ")");
    }
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read
    // directly.
    cairo_surface_flush(m_Surface);
    std::vector<std::uint8_t> rgba;
    UnpremultiplyInto(cairo_image_surface_get_data(m_Surface),
                      cairo_image_surface_get_stride(m_Surface), m_Width, m_Height, rgba);
    return rgba;
}

std::shared_ptr<Texture> CairoCanvas::ToTexture() const {
    if (!m_Surface) return std::make_shared<Texture>();
    // A blank canvas has no pixels to hand over, so a texture of the requested size is made
    // without any.
    if (m_Blank) return Texture::Create(m_Width, m_Height);
    return Texture::FromPixels(m_Width, m_Height, StraightPixels());
}

std::shared_ptr<Texture> CairoCanvas::Deferred(int width, int height,
                                               std::function<void(CairoCanvas&)> paint) {
    // Goes through a real canvas only to get the constructor's warning and the empty texture it
    // leads to.
    if (!SizeFits(width, height)) return CairoCanvas(width, height).ToTexture();
    if (!g_DrawingEnabled || !paint) return Texture::Create(width, height);
    // The size and painter are captured by value because the lambda can run long after this call
    // returns.
    return Texture::Deferred(width, height, [width, height, paint = std::move(paint)] {
        // Painted as it would have been when asked for, whatever the switch says now; art
        // the painter makes for itself (and draws in) follows the same rule.
        const DrawingOn drawing;
        CairoCanvas canvas(width, height);
        paint(canvas);
        return canvas.StraightPixels();
    });
}

// Converts just the one pixel, but flushes the surface on each call, so reading a whole picture is
// cheaper through `ToTexture`.
Color CairoCanvas::PixelAt(int x, int y) const {
    if (!m_Surface || m_Blank || x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return Color::Clear();
    }
    cairo_surface_flush(m_Surface);
    const unsigned char* data = cairo_image_surface_get_data(m_Surface);
    const int stride = cairo_image_surface_get_stride(m_Surface);
    std::vector<std::uint8_t> pixel;
    UnpremultiplyInto(data + y * stride + x * 4, stride, 1, 1, pixel);
    return Color::Rgba8(pixel[0], pixel[1], pixel[2], pixel[3]);
}

}  // namespace vyr
