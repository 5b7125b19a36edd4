#pragma once

#include <vector>

#include "sim/BoardView.h"

namespace vyr {

/// A bot's guess of where a dropped fruit comes to rest, made from what the player sees: the
/// fruit falls straight down from the dropper, then slides off round fruits into the nearest
/// hollow (the pile itself is taken as still). A guess, not the game's physics: bots use it to
/// rank drop positions, and the real game decides what happens.
class DropModel {
public:
    explicit DropModel(const BoardView& view) : m_View(view) {}

    /// Where a fruit of `radius` dropped at x comes to rest among `fruits`.
    Vec2 Rest(const std::vector<SeenFruit>& fruits, float x, float radius) const;
    /// The first point where a fruit of `radius` falling straight at x touches the pile or the
    /// floor.
    Vec2 FirstTouch(const std::vector<SeenFruit>& fruits, float x, float radius) const;

    /// The board after dropping `type` at x, with the merges it sets off (same kinds touching
    /// become the next kind between them, again and again); `gained` receives the merge score.
    std::vector<SeenFruit> Drop(std::vector<SeenFruit> fruits, TypeFruit type, float x,
                                int& gained) const;

    /// Whether two fruits touch (with a small allowance for the guess's error).
    static bool Touching(const SeenFruit& a, const SeenFruit& b, float slack = 0.12f);
    /// Drop positions evenly spread over the dropper's range, ends included.
    std::vector<float> Candidates(int count) const;

private:
    Vec2 Settle(const std::vector<SeenFruit>& fruits, Vec2 start, float radius) const;

    const BoardView& m_View;
};

}  // namespace vyr
