/*
 * Translates the enumerators that describe a fruit's look to and from their names in the
 * configuration files. Each enumeration has one constant table of pairs, and two templates search
 * it in either direction; the public functions only choose the table. Reading and writing thus
 * share the same spelling, and a new enumerator needs just a row in its table. The searches are
 * linear, over fewer than twenty rows each.
 */
#include "config/FruitLook.h"

#include <array>
#include <utility>

namespace vyr {

namespace {

// The size is written out and has to grow with the rows. Too small a number does not compile, but
// too large a one does: the spare rows are then zero-initialised, and an empty name would match
// them and yield None.
constexpr std::array<std::pair<FruitPattern, std::string_view>, 16> PATTERNS{{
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
    {FruitPattern::EyePatches, "eyePatches"},
    {FruitPattern::EyePatch, "eyePatch"},
    {FruitPattern::Lattice, "lattice"},
    {FruitPattern::Rivets, "rivets"},
}};

constexpr std::array<std::pair<FruitTopper, std::string_view>, 18> TOPPERS{{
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
    {FruitTopper::Calyx, "calyx"},
    {FruitTopper::FloppyEars, "floppyEars"},
    {FruitTopper::BigEars, "bigEars"},
    {FruitTopper::Horn, "horn"},
}};

// Unlike the other four tables this one has no "none" row, because the enumeration has no such
// value; a shape named "none" is therefore not recognised.
constexpr std::array<std::pair<FruitShape, std::string_view>, 11> SHAPES{{
    {FruitShape::Round, "round"},
    {FruitShape::Berry, "berry"},
    {FruitShape::Apple, "apple"},
    {FruitShape::Pear, "pear"},
    {FruitShape::Lemon, "lemon"},
    {FruitShape::Peach, "peach"},
    {FruitShape::Rock, "rock"},
    {FruitShape::Donut, "donut"},
    {FruitShape::Cupcake, "cupcake"},
    {FruitShape::Macaron, "macaron"},
    {FruitShape::Squircle, "squircle"},
}};

constexpr std::array<std::pair<FruitDetail, std::string_view>, 11> DETAILS{{
    {FruitDetail::None, "none"},
    {FruitDetail::Muzzle, "muzzle"},
    {FruitDetail::Frosting, "frosting"},
    {FruitDetail::Icing, "icing"},
    {FruitDetail::Wrapper, "wrapper"},
    {FruitDetail::Filling, "filling"},
    {FruitDetail::Blush, "blush"},
    {FruitDetail::StormSpot, "stormSpot"},
    {FruitDetail::PolarCap, "polarCap"},
    {FruitDetail::Clouds, "clouds"},
    {FruitDetail::Rim, "rim"},
}};

constexpr std::array<std::pair<FruitNose, std::string_view>, 6> NOSES{{
    {FruitNose::None, "none"},
    {FruitNose::Button, "button"},
    {FruitNose::Whiskers, "whiskers"},
    {FruitNose::Beak, "beak"},
    {FruitNose::Trunk, "trunk"},
    {FruitNose::Snout, "snout"},
}};

// Compares the whole text and is case-sensitive: "eyePatch" finds its own row and not
// "eyePatches", while "EyePatch" finds nothing. No value is returned for an unknown name, so the
// caller decides whether that is an error.
template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::pair<E, std::string_view>, N>& table,
                          std::string_view name) {
    for (const auto& [value, text] : table) {
        if (text == name) return value;
    }
    return std::nullopt;
}

// The fallback is reached only by a value without a row, such as an enumerator added to the header
// but not to its table.
template <class E, std::size_t N>
std::string_view ToName(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [entry, text] : table) {
        if (entry == value) return text;
    }
    return "none";
}

}  // namespace

// An empty result differs from a found FruitPattern::None: "none" is a valid name and gives the
// latter.
std::optional<FruitPattern> FruitPatternFromName(std::string_view name) {
    return FromName(PATTERNS, name);
}

std::optional<FruitTopper> FruitTopperFromName(std::string_view name) {
    return FromName(TOPPERS, name);
}

// The view refers to a string literal, so it stays valid for the whole run and the caller need not
// copy it.
std::string_view FruitPatternName(FruitPattern pattern) {
    return ToName(PATTERNS, pattern);
}

std::string_view FruitTopperName(FruitTopper topper) {
    return ToName(TOPPERS, topper);
}

std::optional<FruitShape> FruitShapeFromName(std::string_view name) {
    return FromName(SHAPES, name);
}

// As with patterns, "none" gives FruitDetail::None, while a misspelt name gives no value.
std::optional<FruitDetail> FruitDetailFromName(std::string_view name) {
    return FromName(DETAILS, name);
}

std::optional<FruitNose> FruitNoseFromName(std::string_view name) {
    return FromName(NOSES, name);
}

std::string_view FruitShapeName(FruitShape shape) {
    return ToName(SHAPES, shape);
}

std::string_view FruitDetailName(FruitDetail detail) {
    return ToName(DETAILS, detail);
}

std::string_view FruitNoseName(FruitNose nose) {
    return ToName(NOSES, nose);
}

}  // namespace vyr
