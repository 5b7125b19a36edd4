#pragma once

#include <cstdint>

#include <cstddef>
#include <typeinfo>

#include "platform/core/Vec2.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Object.h"

namespace vyr {

class SceneObject;
class Scene;
struct ContactInfo;

/// What a physics report tells about the other side of a contact or trigger.
struct ContactInfo {
    SceneObject* other = nullptr;     ///< the other body's scene object
    Object* otherCollider = nullptr;  ///< the other side's collider component
    Object* collider = nullptr;       ///< this side's collider component
    Vec2 point{};                     ///< a world point of the contact (zero for triggers)
    Vec2 normal{};                    ///< from this body towards the other (zero for triggers)
    Vec2 relativeVelocity{};          ///< other's velocity minus this one's, world units/s
};

/// Behaviour attached to a scene object. The object owns it; it lives until the object or the
/// component itself is destroyed at the end of a frame. Hooks run only while the component is
/// enabled and its object is active in the hierarchy:
/// Awake (once, at first activation), OnEnable, Start (once, before the first update or fixed
/// update), FixedUpdate (each physics step), Update, LateUpdate, OnDisable, OnDestroy, and the
/// physics reports, which arrive after the step that produced them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The object this component is attached to.
    SceneObject& Owner() const { return *m_Owner; }
    Scene& GetScene() const;

    bool Enabled() const { return m_Enabled; }
    /// Turning a component off calls OnDisable (if it was running) and stops its updates; its
    /// routines keep running, as they belong to the object's activity.
    void SetEnabled(bool enabled);
    /// Enabled and the object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component: it runs at once until its first wait. Not
    /// allowed while the object is inactive (logs a warning and returns 0).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnContactEnter(const ContactInfo&) {}
    virtual void OnContactStay(const ContactInfo&) {}
    virtual void OnContactExit(const ContactInfo&) {}
    virtual void OnTriggerEnter(const ContactInfo&) {}
    virtual void OnTriggerStay(const ContactInfo&) {}
    virtual void OnTriggerExit(const ContactInfo&) {}

    /// The per-frame hooks a component class overrides: the scene's update passes visit only
    /// the components that have something to do in them.
    enum FrameHook : uint8_t {
        HOOK_FIXED_UPDATE = 1,
        HOOK_UPDATE = 2,
        HOOK_LATE_UPDATE = 4,
        ALL_FRAME_HOOKS = 7,
    };

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* m_Owner = nullptr;
    /// The class it was made as (AddComponent's); null if made otherwise.
    const std::type_info* m_MadeAs = nullptr;
    uint8_t m_FrameHooks = ALL_FRAME_HOOKS;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Running = false;  ///< OnEnable has run without a matching OnDisable
    std::size_t m_SceneIndex = 0;
};

}  // namespace vyr
