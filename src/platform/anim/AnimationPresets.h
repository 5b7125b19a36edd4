#pragma once

#include <string>

#include "platform/anim/AnimationDef.h"

namespace vyr {

/// Ready-made procedural motions for figures authored in code. Each returns one track over
/// `duration` seconds that starts and ends at the part's rest pose, so it loops seamlessly and
/// tracks can be combined freely in one `AnimationDef`.
namespace AnimationPresets {

/// Squash and stretch: flattens by `amount` (0.2 = 20 % wider and lower), springs up taller by
/// half as much, and settles back. The part's pivot should be at its base.
AnimTrackDef SquashAndStretch(std::string part, float duration, float amount = 0.2f);
/// Bob: rises by `height` (in the parent's units) and comes back down, eased at both ends.
AnimTrackDef Bob(std::string part, float duration, float height = 0.1f);
/// Spin: `degrees` about z at constant speed (positive is counter-clockwise).
AnimTrackDef Spin(std::string part, float duration, float degrees = -360.0f);
/// Pulse: grows evenly to `scale` and back.
AnimTrackDef Pulse(std::string part, float duration, float scale = 1.15f);
/// Swing: tilts to +`degrees`, to -`degrees` and back, like a pendulum.
AnimTrackDef Swing(std::string part, float duration, float degrees = 10.0f);
/// Fade: the part's alpha from `fromAlpha` to `toAlpha` (does not return to rest).
AnimTrackDef Fade(std::string part, float duration, float fromAlpha, float toAlpha);

/// An animation of the given tracks whose duration is `duration`.
AnimationDef Make(std::string name, float duration, std::vector<AnimTrackDef> tracks);

}  // namespace AnimationPresets

}  // namespace vyr
