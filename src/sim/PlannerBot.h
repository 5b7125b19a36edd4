#pragma once

#include <vector>

#include "sim/Bot.h"

namespace vyr {

/// Weights of the planner's view of a board (tuned on simulated games).
struct PlanWeights {
    int candidates = 17;
    int nextCandidates = 11;
    /// Share of the judgement given to the best board after the next fruit.
    float nextWeight = 0.3f;
    float merit = 3.0f;
    float sameKindNear = 0.6f;
    float neighbourKindNear = 0.25f;
    float buried = 2.0f;
    float corner = 0.1f;
    /// The pile may fill this share of the container's height freely; above, it costs.
    float fillSafe = 0.3f;
    float fillPenalty = 30.0f;
    float dangerPenalty = 400.0f;
};

/// Plays ahead by one drop: tries positions for the held fruit, foresees each with the physics
/// preview (where it rolls, what it merges, what the merges push about), and on each settled
/// board the best position for the next fruit by the quick guess; it keeps the position that
/// scores the merges made plus a board judged by how low the pile is, how many same kinds (and
/// neighbouring kinds) lie next to each other, how few small fruits lie buried under big ones,
/// and how close the biggest fruit keeps to a bottom corner.
class PlannerBot : public Bot {
public:
    explicit PlannerBot(PlanWeights weights = {}) : m_Weights(weights) {}
    float ChooseDrop(const BoardView& view) override;

    /// The value of a board: higher is better.
    float Judge(const BoardView& view, const std::vector<SeenFruit>& fruits) const;

private:
    float Merit(int gained) const;
    float Pair(const SeenFruit& a, const SeenFruit& b) const;

    PlanWeights m_Weights;
};

}  // namespace vyr
