#pragma once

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
/// - an unknown container shape becomes `ShapeT0`.
/// Each change gives one warning text (also logged as a warning by `SanitizeBoard`).
class BoardSanitizer {
public:
    static constexpr float MAX_COORDINATE = 100.0f;

    /// Changes the board in place; returns the warnings, empty when the board was sound.
    static std::vector<std::string> Sanitize(PlayerLevelDataSave& board);
    /// The same, logging each warning.
    static void SanitizeAndLog(PlayerLevelDataSave& board);

    static bool IsRestorableType(TypeFruit type);
    /// The angle in [0, 360) for a finite angle in degrees.
    static float NormalizeDegrees(float degrees);
};

}  // namespace vyr
