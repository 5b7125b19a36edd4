#pragma once

#include "platform/tween/EaseType.h"

namespace vyr {

/// Easing curves: map the linear progress of a tween (0 at its start, 1 at its end) to the
/// fraction of the change that is applied. Every curve gives 0 at 0 and 1 at 1; Back, Elastic
/// and the Out forms of Bounce leave [0, 1] in between on purpose.
class Ease {
public:
    /// Back overshoot, Elastic amplitude and Flash count when a tween does not say otherwise.
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;
    /// Elastic period (0: 0.3 of the duration, 0.45 for InOutElastic) and Flash decay (0: none;
    /// towards 1 the dips shrink as the flash goes on, towards -1 they start small and grow).
    static constexpr float DEFAULT_PERIOD = 0.0f;

    /// The eased value of `t` (normally in [0, 1]). `Unset` (and any number outside the list)
    /// evaluates as `DEFAULT`, OutQuad.
    static float Evaluate(EaseType type, float t, float overshoot = DEFAULT_OVERSHOOT,
                          float period = DEFAULT_PERIOD);
    /// The kind `Unset` stands for in value tweens.
    static constexpr EaseType DEFAULT = EaseType::OutQuad;
};

}  // namespace vyr
