#pragma once

#include <array>
#include <vector>

#include "config/TypeFruit.h"
#include "platform/core/Vec2.h"

namespace vyr {

class GamePlayGroup;
class UserControl;

/// A fruit as a player sees it on the board: its kind, where it is and how big (world units).
struct SeenFruit {
    TypeFruit type = TypeFruit::T0;
    Vec2 position{};
    float radius = 0.0f;
};

/// What a player can see at one moment, and all a bot may decide from: the fruits on the board,
/// the fruit in hand and the next one, the container's inside and how far the dropper goes.
/// World units (y up).
struct BoardView {
    /// Highest kind the size and score tables cover.
    static constexpr int MAX_TYPE = 15;

    std::vector<SeenFruit> fruits;
    TypeFruit held = TypeFruit::T0;
    TypeFruit next = TypeFruit::T0;
    /// Inner faces of the side walls and the top of the floor.
    float leftWall = -4.5f;
    float rightWall = 4.5f;
    float floor = -7.5f;
    /// The danger line: a landed fruit above it for long loses the game.
    float dangerLine = 6.0f;
    /// The range of the dropper and its height.
    float minDropX = -4.0f;
    float maxDropX = 4.0f;
    float dropY = 7.5f;
    /// Size and merge score of each kind in the theme in force, as the player learns them from
    /// the fruits and score pop-ups (index = kind; 0 where the theme has no such fruit).
    std::array<float, MAX_TYPE + 1> radiusOf{};
    std::array<int, MAX_TYPE + 1> scoreOf{};

    /// Looks at the running game; empty fields where there is nothing to see.
    static BoardView Observe(const GamePlayGroup& field, const UserControl& control);

    float RadiusOf(TypeFruit type) const;
    int ScoreOf(TypeFruit type) const;
};

}  // namespace vyr
