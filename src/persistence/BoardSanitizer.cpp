/*
 * Repairs a saved board in place: fruits with an unknown type or unusable numbers are left out,
 * the angles of the others are wrapped, and an unknown container shape is replaced. `Sanitize`
 * returns a warning for each dropped fruit and for a replaced shape, and `SanitizeAndLog` writes
 * them to the log.
 */
#include "persistence/BoardSanitizer.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vyr {

namespace {

bool IsSaneCoordinate(float value) {
    return std::isfinite(value) && std::fabs(value) <= BoardSanitizer::MAX_COORDINATE;
}

/// Why a saved fruit cannot be restored, or empty when it can.
std::string FruitProblem(const DataFruitSave& fruit) {
    if (!BoardSanitizer::IsRestorableType(fruit.fruitType)) return "unknown fruit type";
    if (!IsSaneCoordinate(fruit.fruitPosx) || !IsSaneCoordinate(fruit.fruitPosy) ||
        !IsSaneCoordinate(fruit.fruitPosz)) {
        return "position not finite or beyond the play area";
    }
    // Rotations have no size limit, because `NormalizeDegrees` can wrap any finite angle; infinity
    // and NaN have no wrapped value.
    if (!std::isfinite(fruit.fruitRotx) || !std::isfinite(fruit.fruitRoty) ||
        !std::isfinite(fruit.fruitRotz)) {
        return "rotation not finite";
    }
    return {};
}

}  // namespace

bool BoardSanitizer::IsRestorableType(TypeFruit type) {
    return IsChainFruit(type) || type == TypeFruit::RAINBOW;
}

float BoardSanitizer::NormalizeDegrees(float degrees) {
    // `std::fmod` keeps the sign of the angle, hence the correction below: -450 gives -90 and then
    // 270, while 725 gives 5 directly.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle wraps to 360 in float arithmetic.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

std::vector<std::string> BoardSanitizer::Sanitize(PlayerLevelDataSave& board) {
    std::vector<std::string> warnings;
    std::vector<DataFruitSave> kept;
    kept.reserve(board.allFruitData.size());
    for (std::size_t i = 0; i < board.allFruitData.size(); ++i) {
        DataFruitSave fruit = board.allFruitData[i];
        std::string problem = FruitProblem(fruit);
        if (!problem.empty()) {
            // The number is the fruit's index in the saved list, not among the kept fruits, which
            // move up as others are dropped.
            warnings.push_back("Saved fruit " + std::to_string(i) + " (type " +
                               std::to_string(static_cast<int>(fruit.fruitType)) +
                               ") dropped: " + problem);
            continue;
        }
        fruit.fruitRotx = NormalizeDegrees(fruit.fruitRotx);
        fruit.fruitRoty = NormalizeDegrees(fruit.fruitRoty);
        fruit.fruitRotz = NormalizeDegrees(fruit.fruitRotz);
        kept.push_back(fruit);
    }
    board.allFruitData = std::move(kept);
    if (!IsTypeVariousShape(static_cast<int>(board.typeVariousShape))) {
        warnings.push_back("Saved container shape " +
                           std::to_string(static_cast<int>(board.typeVariousShape)) +
                           " is unknown; using the plain container");
        board.typeVariousShape = TypeVariousShape::ShapeT0;
    }
    return warnings;
}

void BoardSanitizer::SanitizeAndLog(PlayerLevelDataSave& board) {
    for (const std::string& warning : Sanitize(board)) Log::Warning(warning);
}

}  // namespace vyr
