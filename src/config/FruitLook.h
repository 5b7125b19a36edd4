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
    EyePatches,  ///< two dark patches around the eyes (a panda)
    EyePatch,    ///< one patch around the left eye
    Lattice,     ///< crossed pastry strips
    Rivets,      ///< panel seams and bolts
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
    Calyx,       ///< a star of small leaves (a strawberry)
    FloppyEars,  ///< ears hanging at the sides
    BigEars,     ///< large round ears at the sides (an elephant)
    Horn,
};

/// The silhouette of a fruit's body; every one fills the collider's circle.
enum class FruitShape {
    Round,
    Berry,     ///< wide top, tapering to a rounded point
    Apple,     ///< two lobes and a dimple at the top
    Pear,      ///< narrower top, full bottom
    Lemon,     ///< wide oval with small tips at the sides
    Peach,     ///< round with a cleft
    Rock,      ///< lumpy
    Donut,     ///< a ring around a small hole
    Cupcake,   ///< a dome over a pleated cup
    Macaron,   ///< two shells around a filling
    Squircle,  ///< a rounded square
};

/// A second element of the body, drawn in `FruitLook::accent`.
enum class FruitDetail {
    None,
    Muzzle,     ///< a lighter snout area around nose and mouth
    Frosting,   ///< drips from the top
    Icing,      ///< the glaze of a ring
    Wrapper,    ///< the pleated cup of a cupcake
    Filling,    ///< the cream between two shells
    Blush,      ///< a soft flush on one side
    StormSpot,  ///< an oval storm of a banded planet
    PolarCap,   ///< an ice cap at the top
    Clouds,     ///< wisps of cloud
    Rim,        ///< a raised ring around the edge
};

/// The nose drawn between eyes and mouth, in `FruitLook::noseColor`.
enum class FruitNose {
    None,
    Button,
    Whiskers,  ///< a small nose with whiskers
    Beak,
    Trunk,
    Snout,  ///< a large oval nose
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
    FruitShape shape = FruitShape::Round;
    FruitDetail detail = FruitDetail::None;
    Color accent = Color::Clear();  ///< colour of the detail
    FruitNose nose = FruitNose::None;
    Color noseColor = Color::Clear();

    bool operator==(const FruitLook&) const = default;
};

/// Names in the configuration files: "none", "spots", ... (lower camel case of the enumerator).
std::optional<FruitPattern> FruitPatternFromName(std::string_view name);
std::optional<FruitTopper> FruitTopperFromName(std::string_view name);
std::string_view FruitPatternName(FruitPattern pattern);
std::string_view FruitTopperName(FruitTopper topper);
std::optional<FruitShape> FruitShapeFromName(std::string_view name);
std::optional<FruitDetail> FruitDetailFromName(std::string_view name);
std::optional<FruitNose> FruitNoseFromName(std::string_view name);
std::string_view FruitShapeName(FruitShape shape);
std::string_view FruitDetailName(FruitDetail detail);
std::string_view FruitNoseName(FruitNose nose);

}  // namespace vyr
