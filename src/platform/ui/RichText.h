#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace vyr {

/// How one stretch of text looks. Sizes are canvas units; a colour of nothing means the
/// label's own colour.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    float size = 36.0f;
    std::optional<Color> color;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

/// The label markup: `<b>`, `<i>`, `<size=n>` (n canvas units, 0 < n <= MAX_SIZE) and
/// `<color=c>` (a hex colour "#RRGGBB" / "#RRGGBBAA" or a colour name, optionally quoted),
/// each closed by `</b>`, `</i>`, `</size>`, `</color>`. Tags nest; an inner size or colour
/// wins over an outer one. Names are matched without regard to letter case. A tag that is
/// unknown, malformed, never closed, or a closing tag with nothing to close is shown as the
/// literal text it is; a closing tag closes the nearest open tag of its name, and tags opened
/// inside it that are still open are shown literally.
class RichText {
public:
    static constexpr float MAX_SIZE = 1000.0f;

    /// The runs of `text` starting from `base`; neighbouring runs of one style are merged and
    /// empty text gives no runs.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    /// The text a reader sees: the markup that applies removed, literal tags kept.
    static std::string VisibleText(std::string_view text);
};

}  // namespace vyr
