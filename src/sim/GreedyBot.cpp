#include "sim/GreedyBot.h"

#include <algorithm>
#include <limits>

#include "sim/DropModel.h"

namespace vyr {

namespace {

// Far enough to count as "no big fruit near" in the container.
constexpr float NO_BIG_FRUIT = 20.0f;
// Merging is worth more than any distance from big fruits.
constexpr float MERGE_VALUE = 1000.0f;
// Between equal distances, the lower rest wins.
constexpr float HEIGHT_TIE_BREAK = 0.01f;

float Score(const BoardView& view, Vec2 rest, float radius) {
    const SeenFruit placed{view.held, rest, radius};
    float nearestBig = NO_BIG_FRUIT;
    for (const SeenFruit& f : view.fruits) {
        if (f.type == view.held && DropModel::Touching(f, placed)) return MERGE_VALUE - rest.y;
        if (f.type > view.held) {
            nearestBig = std::min(nearestBig, Vec2::Distance(f.position, rest) - f.radius);
        }
    }
    return nearestBig - HEIGHT_TIE_BREAK * rest.y;
}

}  // namespace

float GreedyBot::ChooseDrop(const BoardView& view) {
    const DropModel model(view);
    const float radius = view.RadiusOf(view.held);
    float bestX = 0.0f;
    float best = -std::numeric_limits<float>::infinity();
    for (float x : model.Candidates(CANDIDATES)) {
        const float score = Score(view, model.Rest(view.fruits, x, radius), radius);
        if (score > best) {
            best = score;
            bestX = x;
        }
    }
    return bestX;
}

}  // namespace vyr
