/*
 * Lays out styled text and draws it as tinted glyph textures. Place turns the runs into pieces
 * measured from the rectangle's top-left corner, Pieces renders those to textures and keeps them
 * under a key of what shaped them, and Draw fetches, colours and positions them. Measuring uses
 * the font at the canvas's pixel scale but answers in canvas units, so wrapping agrees with the
 * glyphs that are rendered. The cache is filled from const methods, so drawing one label from two
 * threads at once would race.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiLayout.h"

namespace vyr {
namespace {

FontStyle FontStyleOf(const TextStyle& s) {
    if (s.bold && s.italic) return FontStyle::BoldItalic;
    if (s.bold) return FontStyle::Bold;
    return s.italic ? FontStyle::Italic : FontStyle::Regular;
}

/// Measures with the default font at the canvas's pixel scale, answering in canvas units.
class FontMeasurer : public TextMeasurer {
public:
    // The scale is a divisor in the measurements, so zero, negative and non-finite values are
    // replaced by 1.
    explicit FontMeasurer(float scale)
        : m_Scale(scale > 0.0f && std::isfinite(scale) ? scale : 1.0f) {}

    std::shared_ptr<Font> FontFor(const TextStyle& s) const {
        float px = std::round(s.size * m_Scale);
        // A non-finite size is replaced before the cast to int, which is undefined for such
        // values. Size 36 at scale 1.5 asks for 54 pixels before the clamp.
        int size = std::clamp(static_cast<int>(std::isfinite(px) ? px : 1.0f), Font::MIN_PIXEL_SIZE,
                              Font::MAX_PIXEL_SIZE);
        return Font::Default(FontStyleOf(s), size);
    }
    float Scale() const { return m_Scale; }

    float Width(std::string_view text, const TextStyle& s) const override {
        return text.empty() ? 0.0f : FontFor(s)->Measure(text).x / m_Scale;
    }
    float LineHeight(const TextStyle& s) const override {
        return float(FontFor(s)->LineHeight()) / m_Scale;
    }
    float Ascent(const TextStyle& s) const override {
        return float(FontFor(s)->Ascent()) / m_Scale;
    }

private:
    float m_Scale;
};

// The share of the spare width that goes to the left of a line: none, half or all of it.
float HorizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float VerticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// An empty string counts as blank too, as there is no other character to find.
bool Blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

TextStyle Label::BaseStyle() const {
    TextStyle s;
    s.bold = bold;
    s.italic = italic;
    // A size that is zero, negative or not finite falls back to 1, so layout always gets a
    // positive number.
    s.size = std::isfinite(fontSize) && fontSize > 0.0f ? fontSize : 1.0f;
    return s;
}

std::vector<TextRun> Label::Runs() const {
    if (richText) return RichText::Parse(text, BaseStyle());
    if (text.empty()) return {};
    return {TextRun{text, BaseStyle()}};
}

std::string Label::VisibleText() const {
    return richText ? RichText::VisibleText(text) : text;
}

std::vector<Label::PlacedPiece> Label::Place(Vec2 size, const TextMeasurer& measurer) const {
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(size.x, 0.0f) : 0.0f;
    // A wrapping label of no width would break after every word; treat it as not wrapping.
    std::vector<TextLine> lines = TextLayout::Build(Runs(), wrap, measurer, BaseStyle());
    float spacing = std::isfinite(lineSpacing) && lineSpacing > 0.0f ? lineSpacing : 1.0f;

    float total = 0.0f;
    std::size_t kept = 0;
    for (const TextLine& line : lines) {
        // Spacing scales the whole advance, the last line's included. With lines of 40 in a height
        // of 100, truncation keeps two, as the third would reach 120.
        float advance = line.height * spacing;
        // Small tolerance: a line that fits exactly must not vanish to rounding.
        if (verticalOverflow == VerticalWrapMode::Truncate && total + advance > size.y + 0.01f)
            break;
        total += advance;
        ++kept;
    }

    std::vector<PlacedPiece> out;
    // The total covers the kept lines only, so truncated text is aligned by what remains: 80 of
    // 100 units leaves 10 above when centred. Overflowing text gives a negative top when centred
    // and sticks out equally above and below.
    float top = (size.y - total) * VerticalShare(alignment);
    float hShare = HorizontalShare(alignment);
    for (std::size_t i = 0; i < kept; ++i) {
        const TextLine& line = lines[i];
        float left = (size.x - line.width) * hShare;
        for (const TextPiece& p : line.pieces) {
            float ascent = measurer.Ascent(p.style);
            // The difference of ascents puts mixed sizes on one baseline: a piece of ascent 20 in
            // a line of ascent 35 starts 15 units lower.
            out.push_back({p, {left + p.x, top + (line.ascent - ascent)}, ascent});
        }
        top += line.height * spacing;
    }
    return out;
}

Vec2 Label::PreferredSize(float canvasScale) const {
    FontMeasurer measurer(canvasScale);
    float spacing = std::isfinite(lineSpacing) && lineSpacing > 0.0f ? lineSpacing : 1.0f;
    Vec2 size{};
    // A wrap width of 0 means no wrapping. Heights add up with the same spacing rule as in Place,
    // so the two must change together.
    for (const TextLine& line : TextLayout::Build(Runs(), 0.0f, measurer, BaseStyle())) {
        size.x = std::max(size.x, line.width);
        size.y += line.height * spacing;
    }
    return size;
}

const std::vector<Label::CachedPiece>& Label::Pieces(Vec2 size, float scale) const {
    // A new field that affects layout or glyphs must join this key, or stale textures would be
    // drawn. The label's colour is left out because Draw applies it; tag colours are covered by
    // the text itself.
    std::string key = text;
    for (float v : {fontSize, lineSpacing, size.x, size.y, scale}) key += '|' + std::to_string(v);
    for (int v : {int(bold), int(italic), int(alignment), int(richText), int(horizontalOverflow),
                  int(verticalOverflow)}) {
        key += '|' + std::to_string(v);
    }
    if (key == m_Cache.key) return m_Cache.pieces;

    FontMeasurer measurer(scale);
    m_Cache.key = std::move(key);
    m_Cache.pieces.clear();
    for (const PlacedPiece& placed : Place(size, measurer)) {
        // Runs of spaces have already taken their width in the layout and need no texture.
        if (Blank(placed.piece.text)) continue;
        // Glyphs are rendered white and tinted when drawn, so colour changes (fades) reuse
        // the textures.
        auto texture = measurer.FontFor(placed.piece.style)->Render(placed.piece.text);
        if (!texture || texture->IsEmpty()) continue;
        // Texture pixels go back to canvas units: 90 pixels at scale 1.5 cover 60 units.
        Vec2 drawn{float(texture->Width()) / measurer.Scale(),
                   float(texture->Height()) / measurer.Scale()};
        m_Cache.pieces.push_back({texture, placed.topLeft, drawn, placed.piece.style.color});
    }
    return m_Cache.pieces;
}

void Label::Draw(Renderer& renderer, const UiGeometry& geometry, float groupAlpha) const {
    const Rect& r = geometry.rect;
    Color base = DrawColor(groupAlpha);
    // The label's alpha also fades tagged pieces, so nothing could show here; returning early also
    // spares rendering glyphs for a hidden label.
    if (base.a <= 0.0f || text.empty()) return;
    for (const CachedPiece& p : Pieces(r.Size(), geometry.scale)) {
        // A tagged colour replaces the label's colour; the label's alpha still fades it.
        Color tint = base;
        if (p.color) {
            tint = *p.color * StateTint();
            // Only the alpha of the label's colour is used. With 0.5 for the label and 0.5 for the
            // group, a quarter of the tinted tag's alpha is left.
            tint.a *= color.a * groupAlpha;
        }
        float left = r.x + p.topLeft.x;
        // Pieces are measured downwards from the top edge while layout y runs upwards, hence the
        // subtraction.
        float top = r.YMax() - p.topLeft.y;
        Quad quad{{geometry.ToScreen({left, top}), geometry.ToScreen({left + p.size.x, top}),
                   geometry.ToScreen({left + p.size.x, top - p.size.y}),
                   geometry.ToScreen({left, top - p.size.y})}};
        renderer.DrawTexture(*p.texture, p.texture->Bounds(), quad, tint);
    }
}

}  // namespace vyr
