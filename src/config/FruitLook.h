#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Color.h"

namespace vyr {

/// Surface decoration drawn over a fruit's body.
enum class FruitPattern {
    None,
    Spots,
    Stripes,
    Bands,
    Craters,
    Seeds,
    Sprinkles,
    Swirl,
    Patches,
    Dots,
    Net,
    Segments,
};

/// What sits on top of (or around) a fruit's body.
enum class FruitTopper {
    None,
    Leaf,
    Stem,
    Crown,
    PointedEars,
    RoundEars,
    LongEars,
    Ring,
    Rays,
    Candle,
    Cherry,
    Antenna,
    Bow,
    Tuft,
};

/// Drawing parameters of one fruit of a theme: the vector picture is a round body with a soft
/// highlight and an outline, a pattern, a topper and a face in the four moods.
struct FruitLook {
    Color body = Color::White();
    Color highlight = Color::White();
    Color outline = Color::Black();
    FruitPattern pattern = FruitPattern::None;
    Color patternColor = Color::Clear();
    FruitTopper topper = FruitTopper::None;
    Color topperColor = Color::Clear();
    Color face = Color::Black();  ///< eyes and mouth
    Color cheek = Color::Clear();

    bool operator==(const FruitLook&) const = default;
};

/// Names in the configuration files: "none", "spots", ... (lower camel case of the enumerator).
std::optional<FruitPattern> FruitPatternFromName(std::string_view name);
std::optional<FruitTopper> FruitTopperFromName(std::string_view name);
std::string_view FruitPatternName(FruitPattern pattern);
std::string_view FruitTopperName(FruitTopper topper);

}  // namespace vyr
