#pragma once

#include <functional>

#include "platform/core/Vec3.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

namespace vyr {

class RectTransform;

/// Which way a home element flies off screen.
enum class HomeElementMoveDir { UP = 0, RIGHT = 1, LEFT = 2, DOWN = 3 };

/// One element of a page that flies off screen and back (the home elements making room for the
/// album, the album's own controls). The default position is the target's anchored position
/// when the flight is made; the destination lies `DISTANCE` canvas units away in the element's
/// direction (a direction outside the four goes `FALLBACK_DISTANCE` up). A new flight or
/// placement stops the one under way, so the element always ends where it was last sent.
/// Flights take `TWEEN_TIME` seconds of game time with in-quad easing. Main thread only.
class HomeMoveOutAnimation {
public:
    static constexpr float DISTANCE = 1000.0f;
    static constexpr float FALLBACK_DISTANCE = 500.0f;
    static constexpr float TWEEN_TIME = 0.3f;

    /// Takes `target`'s anchored position as the default; a null target makes every call do
    /// nothing (the completion of `MoveBack` still runs).
    HomeMoveOutAnimation(RectTransform* target, HomeElementMoveDir dir);

    WeakRef<RectTransform> target;
    HomeElementMoveDir dir;
    /// Anchored position when made, z = 0.
    Vec3 defaultPos;

    /// Flies to the destination.
    void MoveOut();
    /// Placed at the destination / the default at once.
    void SetPosOut();
    void SetPosDefault();
    /// Flies back to the default, then `onComplete` (if any).
    void MoveBack(std::function<void()> onComplete = {});
    /// Placed at the destination, then flies back.
    void SetOutMoveBack();
    /// The default plus the flight in the element's direction.
    Vec3 GetDestinationPos() const;

private:
    void Fly(Vec3 to, std::function<void()> onComplete);
    void Place(Vec3 at);

    Tween m_Flight;
};

}  // namespace vyr
