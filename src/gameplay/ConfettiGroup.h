#pragma once

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"

namespace vyr {

class ParticleSystem;

/// The celebration confetti. Registered in `Pool` as `ConfettiGroup`. Main thread only.
class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
    /// x range and y range of the confetti area, world units.
    Vec2 areaX{};
    Vec2 areaY{};
    float radiusNoOverlap = 0.0f;
    WeakRef<ParticleSystem> mainVfx;

    /// Plays `mainVfx`.
    void ShowConfetti();
    /// Stops the group's timed routines.
    void StopConfetti();

    void LocateGroup() override;
};

}  // namespace vyr
