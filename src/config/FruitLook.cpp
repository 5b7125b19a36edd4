#include "config/FruitLook.h"

#include <array>
#include <utility>

namespace vyr {

namespace {

constexpr std::array<std::pair<FruitPattern, std::string_view>, 12> PATTERNS{{
    {FruitPattern::None, "none"},
    {FruitPattern::Spots, "spots"},
    {FruitPattern::Stripes, "stripes"},
    {FruitPattern::Bands, "bands"},
    {FruitPattern::Craters, "craters"},
    {FruitPattern::Seeds, "seeds"},
    {FruitPattern::Sprinkles, "sprinkles"},
    {FruitPattern::Swirl, "swirl"},
    {FruitPattern::Patches, "patches"},
    {FruitPattern::Dots, "dots"},
    {FruitPattern::Net, "net"},
    {FruitPattern::Segments, "segments"},
}};

constexpr std::array<std::pair<FruitTopper, std::string_view>, 14> TOPPERS{{
    {FruitTopper::None, "none"},
    {FruitTopper::Leaf, "leaf"},
    {FruitTopper::Stem, "stem"},
    {FruitTopper::Crown, "crown"},
    {FruitTopper::PointedEars, "pointedEars"},
    {FruitTopper::RoundEars, "roundEars"},
    {FruitTopper::LongEars, "longEars"},
    {FruitTopper::Ring, "ring"},
    {FruitTopper::Rays, "rays"},
    {FruitTopper::Candle, "candle"},
    {FruitTopper::Cherry, "cherry"},
    {FruitTopper::Antenna, "antenna"},
    {FruitTopper::Bow, "bow"},
    {FruitTopper::Tuft, "tuft"},
}};

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::pair<E, std::string_view>, N>& table,
                          std::string_view name) {
    for (const auto& [value, text] : table) {
        if (text == name) return value;
    }
    return std::nullopt;
}

template <class E, std::size_t N>
std::string_view ToName(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [entry, text] : table) {
        if (entry == value) return text;
    }
    return "none";
}

}  // namespace

std::optional<FruitPattern> FruitPatternFromName(std::string_view name) {
    return FromName(PATTERNS, name);
}

std::optional<FruitTopper> FruitTopperFromName(std::string_view name) {
    return FromName(TOPPERS, name);
}

std::string_view FruitPatternName(FruitPattern pattern) {
    return ToName(PATTERNS, pattern);
}

std::string_view FruitTopperName(FruitTopper topper) {
    return ToName(TOPPERS, topper);
}

}  // namespace vyr
