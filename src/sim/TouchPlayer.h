#pragma once

#include "platform/core/Vec2.h"

namespace vyr {

class Button;

/// A finger on the screen for simulated players: presses, moves and releases fed to the input
/// exactly as the window feeds a touch, so every gesture goes through the UI routing and the
/// touch control of the real game. Each call feeds one event that the next frame takes.
class TouchPlayer {
public:
    /// The finger id fed; a single finger, as multi-touch is off in the game.
    static constexpr int FINGER = 1;

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    bool IsDown() const { return m_Down; }
    Vec2 Position() const { return m_Position; }

    /// The output pixel point of a world point through the main camera; the world point itself
    /// when there is no camera.
    static Vec2 ScreenOf(Vec2 world);
    /// The middle of a button's hit rectangle, output pixels.
    static Vec2 ScreenOf(const Button& button);

private:
    bool m_Down = false;
    Vec2 m_Position{};
};

}  // namespace vyr
