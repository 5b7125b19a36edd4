/*
 * Registers the group for look-up and plays its weakly held particle effect, doing nothing when
 * that is gone.
 */
#include "gameplay/ConfettiGroup.h"

#include "platform/anim/ParticleSystem.h"

namespace vyr {

void ConfettiGroup::LocateGroup() {
    Pool::Set<ConfettiGroup>(this);
}

void ConfettiGroup::ShowConfetti() {
    if (ParticleSystem* particles = mainVfx.Get()) particles->Play();
}

void ConfettiGroup::StopConfetti() {
    StopAllRoutines();
}

}  // namespace vyr
