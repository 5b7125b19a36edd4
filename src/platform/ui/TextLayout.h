#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RichText.h"

namespace vyr {

/// Measures text for layout, in canvas units. The label's font measurer uses the render
/// facility's fonts; tests may use a fixed-width one.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Width of one line of text (no line breaks).
    virtual float Width(std::string_view text, const TextStyle& style) const = 0;
    /// Distance between baselines, and height above the baseline.
    virtual float LineHeight(const TextStyle& style) const = 0;
    virtual float Ascent(const TextStyle& style) const = 0;
};

/// A stretch of one style placed on a line; x from the line's start, canvas units.
struct TextPiece {
    std::string text;
    TextStyle style;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;   ///< without trailing spaces
    float height = 0.0f;  ///< the tallest piece's line height
    float ascent = 0.0f;  ///< the tallest piece's ascent: where the shared baseline sits
};

/// Breaks styled runs into lines: at every '\n', and, when `wrapWidth` > 0, at spaces so no
/// line is wider than it (a single word wider than the line keeps a line of its own). An
/// empty line (two breaks in a row) is as high as `base` text.
class TextLayout {
public:
    static std::vector<TextLine> Build(const std::vector<TextRun>& runs, float wrapWidth,
                                       const TextMeasurer& measurer, const TextStyle& base);
};

}  // namespace vyr
