#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace vyr {

class Texture;

/// Where text sits in its label's rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
/// Whether lines wrap at the rectangle's width or run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
/// Whether lines below the rectangle are dropped or drawn past it.
enum class VerticalWrapMode { Truncate, Overflow };

/// Text drawn in its rectangle with the default font family (see the render facility's
/// `Font`), with the rich-text markup of `RichText` when `richText` is on. Sizes are canvas
/// units; glyphs are rendered at the canvas's pixel scale and then follow the object's scale
/// and rotation like any graphic. Unlike images, labels are not raycast targets by default:
/// text laid over a play area should not swallow the player's touches.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    /// Multiplies the distance between lines.
    float lineSpacing = 1.0f;

    /// Sets the text (a shorthand that reads well at call sites).
    void SetText(std::string value) { text = std::move(value); }
    /// The style of text outside any tag.
    TextStyle BaseStyle() const;
    /// The styled runs of the text (one run of the whole text when rich text is off).
    std::vector<TextRun> Runs() const;
    /// What the player reads: the text with the applied markup removed.
    std::string VisibleText() const;

    /// A placed piece of text, relative to the rectangle: `topLeft` is canvas units from the
    /// rectangle's top-left corner (x right, y down).
    struct PlacedPiece {
        TextPiece piece;
        Vec2 topLeft;
        float ascent = 0.0f;
    };
    /// Lays the text out in a rectangle of `size` canvas units: wrapping, truncation and
    /// alignment applied.
    std::vector<PlacedPiece> Place(Vec2 size, const TextMeasurer& measurer) const;
    /// The size the whole text needs without wrapping, canvas units, measured with the
    /// default font at `canvasScale` output pixels per canvas unit.
    Vec2 PreferredSize(float canvasScale) const;

    void Draw(Renderer& renderer, const UiGeometry& geometry, float groupAlpha) const override;

private:
    struct CachedPiece {
        std::shared_ptr<Texture> texture;
        Vec2 topLeft;  ///< canvas units from the rectangle's top-left (y down)
        Vec2 size;     ///< canvas units
        std::optional<Color> color;
    };
    struct Cache {
        std::string key;
        std::vector<CachedPiece> pieces;
    };
    const std::vector<CachedPiece>& Pieces(Vec2 size, float scale) const;

    mutable Cache m_Cache;  ///< glyph textures of the last layout; rebuilt when it changes
};

}  // namespace vyr
