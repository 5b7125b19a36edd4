#pragma once

#include <vector>

#include "platform/core/Vec3.h"

namespace vyr {

/// The offset curves of the shaped tweens, as functions of the tween's progress `t` in [0, 1].
/// Each starts and ends at a zero offset, so the value comes back where it began.
class TweenShapes {
public:
    /// A punch: swings towards `punch` and back `vibrato` times with shrinking reach; the
    /// swings to the opposite side reach `elasticity` (0 to 1) of the ones towards it.
    static Vec3 Punch(Vec3 punch, float t, int vibrato, float elasticity);

    /// The corner points of a shake path: about `vibrato` shakes per second over `duration`,
    /// each turned from the last by 180 degrees give or take `randomness` (0 to 180), scaled
    /// per axis by `strength` and, with `fadeOut`, shrinking to nothing. Uses `vyr::EffectRandom`,
    /// so a seeded run shakes the same way every time. The first and last points are zero.
    static std::vector<Vec3> ShakePath(float duration, Vec3 strength, int vibrato, float randomness,
                                       bool fadeOut);
    /// The point of a shake path at `t`, moving straight between corners in equal times.
    static Vec3 OnPath(const std::vector<Vec3>& path, float t);

    /// Height of `jumps` hops at `t`, as a fraction of the jump power (0 on the ground, 1 at
    /// the top of each hop).
    static float Hop(float t, int jumps);
};

}  // namespace vyr
