/*
 * Filters a stored board in two independent passes. Sanitize checks each fruit by itself, then the
 * container shape, and DropOverlaps compares fruits with each other using radii supplied by the
 * caller. Both build a list of kept fruits in the saved order, move it over the input and return
 * texts for what they changed.
 */
#include "persistence/BoardSanitizer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace vyr {

namespace {

bool IsSaneCoordinate(float value) {
    return std::isfinite(value) && std::fabs(value) <= BoardSanitizer::MAX_COORDINATE;
}

/// Why a saved fruit cannot be restored, or empty when it can.
std::string FruitProblem(const DataFruitSave& fruit) {
    // The first problem found is the one reported, so a fruit with a bad type and a bad position
    // is logged for its type.
    if (!BoardSanitizer::IsRestorableType(fruit.fruitType)) return "unknown fruit type";
    if (!IsSaneCoordinate(fruit.fruitPosx) || !IsSaneCoordinate(fruit.fruitPosy) ||
        !IsSaneCoordinate(fruit.fruitPosz)) {
        return "position not finite or beyond the play area";
    }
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
    // fmod keeps the sign of its input: 725 gives 5, but -90 stays -90 and needs the added turn to
    // become 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle wraps to 360 in float arithmetic.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

std::vector<std::string> BoardSanitizer::Sanitize(PlayerLevelDataSave& board) {
    std::vector<std::string> warnings;
    std::vector<DataFruitSave> kept;
    kept.reserve(std::min(board.allFruitData.size(), MAX_FRUITS));
    std::size_t dropped = 0;
    std::size_t beyondLimit = 0;
    for (std::size_t i = 0; i < board.allFruitData.size(); ++i) {
        DataFruitSave fruit = board.allFruitData[i];
        std::string problem = FruitProblem(fruit);
        if (!problem.empty()) {
            // Counts every unusable fruit but describes only the first MAX_FRUIT_WARNINGS, so a
            // badly damaged record cannot flood the log.
            if (++dropped <= MAX_FRUIT_WARNINGS) {
                warnings.push_back("Saved fruit " + std::to_string(i) + " (type " +
                                   std::to_string(static_cast<int>(fruit.fruitType)) +
                                   ") dropped: " + problem);
            }
            continue;
        }
        // Tested after the soundness check, so unusable fruits take no place from sound ones and
        // are still reported with their own problem.
        if (kept.size() == MAX_FRUITS) {
            ++beyondLimit;
            continue;
        }
        fruit.fruitRotx = NormalizeDegrees(fruit.fruitRotx);
        fruit.fruitRoty = NormalizeDegrees(fruit.fruitRoty);
        fruit.fruitRotz = NormalizeDegrees(fruit.fruitRotz);
        kept.push_back(fruit);
    }
    // With 23 unusable fruits there are 20 single warnings and this one for the other 3.
    if (dropped > MAX_FRUIT_WARNINGS) {
        warnings.push_back(std::to_string(dropped - MAX_FRUIT_WARNINGS) +
                           " more saved fruits dropped: type, position or rotation unusable");
    }
    if (beyondLimit > 0) {
        warnings.push_back(std::to_string(beyondLimit) + " saved fruits beyond the first " +
                           std::to_string(MAX_FRUITS) + " dropped: a container holds no more");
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

std::vector<std::string> BoardSanitizer::DropOverlaps(
    std::vector<DataFruitSave>& fruits, const std::function<float(TypeFruit)>& radius) {
    std::vector<DataFruitSave> kept;
    std::vector<float> keptRadii;
    kept.reserve(fruits.size());
    std::size_t dropped = 0;
    for (const DataFruitSave& fruit : fruits) {
        const float r = radius(fruit.fruitType);
        bool inside = false;
        for (std::size_t k = 0; k < kept.size() && !inside; ++k) {
            // Two fruits of radius 0.34 have a reach of 0.5 * 0.68 = 0.34: with centres 0.3 apart
            // the later one goes, at 0.4 both stay.
            const float reach = MAX_OVERLAP * (r + keptRadii[k]);
            const float dx = fruit.fruitPosx - kept[k].fruitPosx;
            const float dy = fruit.fruitPosy - kept[k].fruitPosy;
            // Comparing squares saves the square root. Depth (z) plays no part.
            inside = dx * dx + dy * dy < reach * reach;
        }
        if (inside) {
            ++dropped;
            // A dropped fruit never enters the kept list, so it cannot push out a later fruit that
            // overlaps only with it.
            continue;
        }
        kept.push_back(fruit);
        // Must grow together with kept, since both are read with the same index.
        keptRadii.push_back(r);
    }
    fruits = std::move(kept);
    if (dropped == 0) return {};
    return {std::to_string(dropped) +
            " saved fruits dropped: each lay deep inside another saved fruit"};
}

void BoardSanitizer::SanitizeAndLog(PlayerLevelDataSave& board) {
    for (const std::string& warning : Sanitize(board)) Log::Warning(warning);
}

}  // namespace vyr
