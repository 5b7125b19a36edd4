#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

class b2Body;
class b2Fixture;

namespace vyr {

class PhysicsWorld;
class RigidBody;

/// Base of the 2D colliders. A collider gives shape to the nearest `RigidBody` on its object or
/// its parents; without one it is a fixed (static) shape that still follows its object when game
/// code moves it. Its size follows the object's world scale, its physics layer is its object's
/// layer. It takes part only while enabled and its object is active; a trigger reports overlaps
/// but pushes nothing. Physics reports go to the enabled components of the collider's object and
/// of its body's object, after the step: enter when a touch begins, stay on every later step
/// while it lasts (asleep or not), exit when it ends (also when either side is switched off).
/// A report is delivered only while both colliders still exist, so an object destroyed outright
/// gets no exit reported to the other side. Main thread only.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Centre offset in the object's local units (scaled with the object).
    Vec2 Offset() const { return m_Offset; }
    /// A non-finite offset is refused with a warning.
    void SetOffset(Vec2 offset);

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    /// The collider's own material; null: its body's, else the default one.
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
    /// The material in force: the collider's own, its body's, or the default.
    const PhysicsMaterial& EffectiveMaterial() const;

    /// The body this collider belongs to, or null for a fixed shape (or while not in the world).
    RigidBody* AttachedBody() const { return m_Body; }
    /// The object that stands for this collider in reports and query hits: its body's object,
    /// or its own object when it has no body.
    SceneObject& ReportObject() const { return m_ReportObject ? *m_ReportObject : Owner(); }
    /// The physics layer of its object, 0 when the object's layer is out of range.
    int Layer() const;

    /// Whether the collider takes part in the simulation now (enabled, active, body simulated).
    bool InWorld() const { return m_InWorld; }
    /// Whether the world point lies inside the collider as the world last saw it (edges: never).
    bool OverlapPoint(Vec2 worldPoint) const;
    /// Order of creation, used to give query results a stable order.
    std::uint64_t Serial() const { return m_Serial; }

    /// Answers, for the stays of this collider's solid contacts, whether a stay with `other`
    /// can do anything on this side; false, and the side is not told. Stays of a moving pile
    /// are the most frequent reports, and most of them change nothing. The gate speaks for
    /// every component of the objects hearing this collider, so only the one component
    /// handling all of their stays may set it.
    using StayGate = bool (*)(const void* listener, const Collider& other);
    void SetStayGate(StayGate gate, const void* listener) {
        m_StayGate = gate;
        m_StayListener = listener;
    }
    /// The listener behind the gate when it is `gate`, else null.
    const void* StayListener(StayGate gate) const {
        return m_StayGate == gate ? m_StayListener : nullptr;
    }
    /// Whether a stay with `other` must be told on this side.
    bool StayMatters(const Collider& other) const {
        return !m_StayGate || m_StayGate(m_StayListener, other);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Adds this collider's Box2D shapes, mapped through `frame`, to `out`. Shapes too small for
    /// the simulation are left out (a collider scaled to zero has none until it grows).
    virtual void BuildShapes(const physics_detail::ShapeFrame& frame,
                             std::vector<physics_detail::ShapeDef>& out) const = 0;
    /// Subclasses call this when their shape parameters change: the shape is rebuilt now when
    /// the collider is in the world.
    void ShapeChanged();
    /// The larger of the object's world x and y scale (absolute): what a radius grows by.
    float RadiusScale() const;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void EnterWorld();
    void LeaveWorld();
    void Attach();
    void Detach();
    RigidBody* ResolveBody() const;
    void Reattach();
    void RebuildShapes(bool recreate);
    void CreateFixtures(const std::vector<physics_detail::ShapeDef>& shapes);
    void DropFixtures();
    physics_detail::ShapeFrame ComputeFrame() const;
    void SyncBeforeStep();
    void SyncLayer();
    void SyncMaterial(bool force);
    void PushOwnBodyPose();
    b2Body* Box2DBody() const;
    std::uint64_t CurrentShapeStamp() const;
    /// Caches what reports ask for every contact: whether the collider is in the world, and
    /// which object stands for it. Called whenever fixtures, body or the body's state change.
    void RefreshState();

    Vec2 m_Offset{};
    bool m_IsTrigger = false;
    std::shared_ptr<PhysicsMaterial> m_Material;

    PhysicsWorld* m_World = nullptr;
    std::size_t m_WorldIndex = 0;
    RigidBody* m_Body = nullptr;
    b2Body* m_OwnBody = nullptr;  ///< the static body of a collider without a RigidBody
    std::vector<b2Fixture*> m_Fixtures;
    std::uint64_t m_Serial = 0;
    std::uint64_t m_ShapeStamp = 0;
    std::uint64_t m_OwnPoseStamp = 0;
    unsigned m_ShapeVersion = 0;
    int m_Layer = 0;
    int m_RawLayer = 0;  ///< the object's layer as last seen, out of range included
    bool m_InWorld = false;
    SceneObject* m_ReportObject = nullptr;
    const PhysicsMaterial* m_SyncedMaterial = nullptr;
    unsigned m_SyncedMaterialVersion = 0;
    bool m_WarnedLayer = false;
    bool m_Active = false;  ///< between OnEnable and OnDisable
    StayGate m_StayGate = nullptr;
    const void* m_StayListener = nullptr;
};

}  // namespace vyr
