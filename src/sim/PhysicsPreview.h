#pragma once

#include <vector>

#include "sim/BoardView.h"

namespace vyr {

/// What one drop does, as `PhysicsPreview` foresees it.
struct DropOutcome {
    /// Merge score the drop earns (the merged kinds' scores, combo bonuses left out).
    int gained = 0;
    int merges = 0;
    /// The board once the drop has settled.
    std::vector<SeenFruit> after;
};

/// A player's feel for the physics, made from what the board shows: the seen fruits are put in
/// a bare rigid-body world of the container at rest, the held fruit falls in at x, and two of a
/// kind that touch become the next kind between them (two of the largest kind leave nothing),
/// until the board settles or a second and a half has passed. The fruits' material is a guess
/// (the board does not show it) and the game's own merge kicks are left out: a forecast to rank
/// drop positions by, while the game decides what really happens. World units.
class PhysicsPreview {
public:
    explicit PhysicsPreview(const BoardView& view) : m_View(view) {}

    DropOutcome Drop(const std::vector<SeenFruit>& fruits, TypeFruit type, float x) const;

private:
    const BoardView& m_View;
};

}  // namespace vyr
