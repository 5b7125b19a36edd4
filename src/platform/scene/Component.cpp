/*
 * Passes a component's on/off switch to its scene and ties routines to the component as their
 * owner. While the object is inactive or being built, a switch only stores the flag, which
 * Scene::Activate reads later.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

Component::~Component() {
    // Routines are started with this pointer as their owner, so they are stopped before it
    // dangles.
    RoutineScheduler::StopAll(this);
}

Scene& Component::GetScene() const {
    return m_Owner->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    SceneObject::NoteStructureChange();
    if (!m_Owner || m_Owner->IsUnderConstruction() || !m_Owner->ActiveInHierarchy()) return;
    if (enabled) {
        m_Owner->GetScene().Activate(this);
    } else {
        m_Owner->GetScene().Deactivate(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_Owner && m_Owner->ActiveInHierarchy() && !IsDestroyPending();
}

RoutineId Component::StartRoutine(Routine routine) {
    // The enabled flag is not tested here: a switched-off component on an active object may still
    // start routines.
    if (!m_Owner || !m_Owner->ActiveInHierarchy() || IsDestroyPending()) {
        Log::Warning("Routine not started: its object '" +
                     (m_Owner ? m_Owner->Name() : std::string("?")) + "' is inactive");
        return 0;
    }
    return RoutineScheduler::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    RoutineScheduler::Stop(id);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

}  // namespace vyr
