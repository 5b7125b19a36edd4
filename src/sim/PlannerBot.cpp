/*
 * Scores each candidate position for the held fruit and returns the best one. ChooseDrop runs the
 * physics preview for each candidate, values the merges with Merit and the settled board with
 * Judge, and, when the next fruit is known, blends in the best follow-up found by the cheaper drop
 * model. Judge sums Pair over the fruits two by two, then subtracts costs for the height of the
 * pile and for the biggest fruit's distance from a corner.
 */
#include "sim/PlannerBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "sim/DropModel.h"
#include "sim/PhysicsPreview.h"

namespace vyr {

float PlannerBot::ChooseDrop(const BoardView& view) {
    const DropModel quick(view);
    const PhysicsPreview preview(view);
    const bool seesNext = view.next != TypeFruit::T0 && view.RadiusOf(view.next) > 0.0f;
    const std::vector<float> nextXs = quick.Candidates(m_Weights.nextCandidates);
    float bestX = 0.0f;
    float best = -std::numeric_limits<float>::infinity();
    for (float x : quick.Candidates(m_Weights.candidates)) {
        const DropOutcome drop = preview.Drop(view.fruits, view.held, x);
        float value = Merit(drop.gained) + Judge(view, drop.after);
        if (seesNext) {
            // The next fruit on the settled board: the quick guess is enough to tell a board
            // that leaves it somewhere good from one that does not (and costs far less).
            float bestNext = -std::numeric_limits<float>::infinity();
            for (float nx : nextXs) {
                int nextGained = 0;
                const auto then = quick.Drop(drop.after, view.next, nx, nextGained);
                bestNext = std::max(bestNext, Merit(nextGained) + Judge(view, then));
            }
            // The merit of this drop counts in full; only the board's judgement is shared out.
            // With nextWeight 0.3, a board judged 10 and a best follow-up of 20 add 0.7 * 10 + 0.3
            // * 20 = 13.
            value = Merit(drop.gained) + (1.0f - m_Weights.nextWeight) * Judge(view, drop.after) +
                    m_Weights.nextWeight * bestNext;
        }
        // The strict comparison keeps the earlier candidate on a tie.
        if (value > best) {
            best = value;
            bestX = x;
        }
    }
    return bestX;
}

// The square root flattens big gains: with merit 3, a gain of 100 is worth 30 and a gain of 400
// only 60. The gain must not be negative, or the result is NaN.
float PlannerBot::Merit(int gained) const {
    return m_Weights.merit * std::sqrt(static_cast<float>(gained));
}

float PlannerBot::Judge(const BoardView& view, const std::vector<SeenFruit>& fruits) const {
    const float height = view.dangerLine - view.floor;
    float top = view.floor;
    float value = 0.0f;
    const SeenFruit* biggest = nullptr;
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        const SeenFruit& a = fruits[i];
        top = std::max(top, a.position.y + a.radius);
        if (!biggest || a.type > biggest->type) biggest = &a;
        // Starting at i + 1 counts each pair once.
        for (std::size_t j = i + 1; j < fruits.size(); ++j) {
            value += Pair(a, fruits[j]);
        }
    }
    const float fill = height > 0.0f ? (top - view.floor) / height : 0.0f;
    // With the default weights a fill of 0.5 costs 30 * 0.2 * 0.2 = 1.2.
    if (fill > m_Weights.fillSafe)
        value -= m_Weights.fillPenalty * (fill - m_Weights.fillSafe) * (fill - m_Weights.fillSafe);
    // Comes on top of the cost above: a fill of 0.95 adds 400 * 0.05 = 20.
    if (fill > 0.9f) value -= m_Weights.dangerPenalty * (fill - 0.9f);
    if (biggest) {
        const float corner = biggest->position.x < 0.5f * (view.leftWall + view.rightWall)
                                 ? view.leftWall
                                 : view.rightWall;
        // The gap to the nearer wall plus the gap to the floor, both from the fruit's edge. With
        // radius 1, a centre 3 from the wall and 2 above the floor gives 2 + 1 = 3.
        const float off = std::fabs(biggest->position.x - corner) - biggest->radius +
                          (biggest->position.y - biggest->radius - view.floor);
        value -= m_Weights.corner * static_cast<float>(biggest->type) * std::max(0.0f, off);
    }
    return value;
}

float PlannerBot::Pair(const SeenFruit& a, const SeenFruit& b) const {
    const int gap = std::abs(static_cast<int>(a.type) - static_cast<int>(b.type));
    float value = 0.0f;
    if (DropModel::Touching(a, b, 0.3f)) {
        if (gap == 0) value += m_Weights.sameKindNear * static_cast<float>(a.type);
        if (gap == 1)
            value += m_Weights.neighbourKindNear * static_cast<float>(std::min(a.type, b.type));
    }
    // A small fruit under a much bigger one is hard to reach again.
    const SeenFruit& low = a.position.y < b.position.y ? a : b;
    const SeenFruit& high = a.position.y < b.position.y ? b : a;
    // Only the sideways offset is tested, so the bigger fruit may lie at any height above without
    // touching.
    if (high.type > low.type && static_cast<int>(high.type) - static_cast<int>(low.type) >= 2 &&
        std::fabs(high.position.x - low.position.x) < high.radius) {
        value -= m_Weights.buried;
    }
    return value;
}

}  // namespace vyr
