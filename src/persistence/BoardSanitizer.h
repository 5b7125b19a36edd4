#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "persistence/PlayerLevelDataSave.h"

namespace vyr {

/// Keeps a stored board from handing the physics what it cannot take. Rules:
/// - a fruit whose type is not `T1` ... `T11` or `RAINBOW` (the types that have a body) is
///   dropped;
/// - a fruit with a non-finite position or rotation, or a position beyond +-`MAX_COORDINATE`
///   world units (where live fruits are removed anyway), is dropped;
/// - a finite rotation outside [0, 360) is brought into that range;
/// - fruits beyond the first `MAX_FRUITS` sound ones are dropped;
/// - an unknown container shape becomes `ShapeT0`.
/// Each change gives a warning text (also logged as a warning by `SanitizeAndLog`); past
/// `MAX_FRUIT_WARNINGS` dropped fruits the rest are summed up in one.
class BoardSanitizer {
public:
    static constexpr float MAX_COORDINATE = 100.0f;
    /// What a container can hold, with room to spare: below the danger line it is 8.6 x 9 world
    /// units, where even the smallest fruit (radius 0.34) packed as densely as circles pack
    /// fits about 190 times, and a pile that stays above the line ends the game. The physics
    /// steps a few hundred bodies in well under a millisecond.
    static constexpr std::size_t MAX_FRUITS = 300;
    static constexpr std::size_t MAX_FRUIT_WARNINGS = 20;
    /// Two fruits whose centres are closer than this share of the sum of their radii cannot
    /// have come from play (resting fruits barely touch); the later one is dropped.
    static constexpr float MAX_OVERLAP = 0.5f;

    /// Changes the board in place; returns the warnings, empty when the board was sound.
    static std::vector<std::string> Sanitize(PlayerLevelDataSave& board);
    /// The same, logging each warning.
    static void SanitizeAndLog(PlayerLevelDataSave& board);
    /// Drops each fruit whose centre lies closer to an earlier kept fruit than `MAX_OVERLAP`
    /// times the sum of their radii (`radius` gives a type's radius in world units), so a
    /// restore never starts the physics inside a pile; returns the warnings.
    static std::vector<std::string> DropOverlaps(std::vector<DataFruitSave>& fruits,
                                                 const std::function<float(TypeFruit)>& radius);

    static bool IsRestorableType(TypeFruit type);
    /// The angle in [0, 360) for a finite angle in degrees.
    static float NormalizeDegrees(float degrees);
};

}  // namespace vyr
