#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/core/Vec2.h"
#include "platform/scene/Object.h"

class b2Contact;
class b2Fixture;
class b2World;

namespace vyr {

class Collider;
class SceneObject;

/// Collects the contact and trigger reports of a world while Box2D steps (and while bodies and
/// fixtures go away between steps), then delivers them after the step, when no Box2D call is in
/// progress. Also the world's collision filter (the layer matrix). Part of PhysicsWorld.
///
/// Stays of contacts whose bodies both rest (asleep, or fixed) follow `Physics::RestingStays`:
/// every step, or only at the steps a resting pass is asked for. A pass asked for during the
/// delivery of a step adds that step's remaining resting stays in their places, then covers the
/// whole next step, so they arrive exactly where a report every step would have put the first
/// one after the change. Trigger stays are never held back.
///
/// A solid stay that both colliders' stay gates decline at the step's end is held back: it is
/// passed over, unless a handler has run before its turn, when the gates are asked again at
/// its delivery (only handlers can change their answers), with its point from the step.
class ContactReports final : public b2ContactListener, public b2ContactFilter {
public:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    /// One report about a pair; `normal` points from a to b; velocities are at the point.
    struct Report {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Collider* a = nullptr;  ///< null once forgotten (the collider was destroyed)
        Collider* b = nullptr;
        Vec2 point{};
        Vec2 normal{};
        Vec2 velocityA{};
        Vec2 velocityB{};
        /// Exits only: 1 + index of the objects standing for each side, kept from when the
        /// contact ended (a collider may have left its body by the time the exit is delivered).
        std::uint32_t exitObjects = 0;
        /// Stays only: the contact, null once it ended (to place resting stays among them).
        const b2Contact* contact = nullptr;
        /// Stays only: neither side's gate wanted it when the step ended. Its point is worked
        /// out (from the bodies' transforms of then) only once a handler has run, which alone
        /// can change a gate's answer.
        bool held = false;
        b2Transform transforms[2];
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    /// Brackets a Box2D step: afterwards every pair still touching that did not begin in this
    /// step gets a stay report.
    void BeginStep();
    void EndStep(b2World& world);
    /// Delivers every queued report, including those that handlers cause on the way (a handler
    /// disabling a body ends its contacts, which are delivered in the same pass).
    void Dispatch();
    /// Drops the collider from every queued report; called when it is destroyed.
    void Forget(const Collider* collider);
    std::size_t Queued() const { return m_Queue.size(); }
    /// Asks for stays of the pairs at rest at the next step (and for the rest of this step's,
    /// when delivering). Nothing to do while every step reports them.
    void RequestRestingPass();

private:
    /// The world point and normal of a pair found at rest (neither body awake) at a step, and
    /// the bodies' transforms they came from.
    struct Resolved {
        const b2Contact* contact = nullptr;  ///< null once the contact ended
        b2Transform transforms[2];
        Vec2 point{};
        Vec2 normal{};
    };

    Report MakeReport(b2Contact* contact, Phase phase) const;
    void ResolvePoint(b2Contact* contact, Report& report, const Resolved* previous);
    /// Before the first handler of a delivery: the held stays still to come get their points.
    void CompleteHeldStays(std::size_t from);
    void Deliver(std::size_t index, bool toA);
    bool DeliverTo(SceneObject& receiver, bool guarded, std::size_t index, bool toA);
    /// After a handler: whether the rest of the receiver's components still get the report.
    bool StillDue(std::size_t index, bool toA, const Collider* self, const Collider* other,
                  bool guarded) const;
    bool BegunThisStep(const b2Contact* contact) const;
    /// Queues the stays of this step's resting pairs that come after the report being
    /// delivered, each in its place among the queued stays.
    void InsertRemainingRestingStays(b2World& world);

    struct ExitObjects {
        WeakRef<SceneObject> a;
        WeakRef<SceneObject> b;
    };
    SceneObject* ExitObject(const Report& r, bool sideA) const;

    std::vector<Report> m_Queue;
    std::vector<ExitObjects> m_ExitObjects;
    std::vector<b2Contact*> m_BegunThisStep;
    std::vector<Resolved> m_Resolved;   ///< of the last step's resting stays, in list order
    std::vector<Resolved> m_Resolving;  ///< of this step's, while it ends
    b2World* m_World = nullptr;         ///< the world of the step being delivered
    std::size_t m_StayBegin = 0;        ///< the queue's stays of the step: [begin, end)
    std::size_t m_StayEnd = 0;
    std::size_t m_Delivering = 0;  ///< index of the report being delivered
    bool m_RestingNextStep = false;
    bool m_RestingThisStep = false;  ///< this step's resting stays are (or are being) queued
    bool m_Dispatching = false;
    bool m_HandlerCalled = false;  ///< since the delivery began
    bool m_HoldsStays = false;     ///< the queue has held stays
};

}  // namespace vyr
