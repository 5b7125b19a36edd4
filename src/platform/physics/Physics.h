#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

namespace vyr {

class Collider;
class Scene;

/// Which stays a contact gets while both its bodies rest (asleep, or fixed): one every step, or
/// one only at the steps that follow `Physics::ReportRestingContacts`. A pile at rest then costs
/// its listeners nothing until something it depends on changes. Triggers report every step
/// either way.
enum class RestingStays { EveryStep, OnRequest };

/// The physics entry points for the frame loop and game code: stepping, gravity and queries.
/// Queries see the world as of its last step (or `SyncTransforms`): a transform moved since is
/// found at its old place until then. They find enabled colliders of simulated bodies on a
/// layer of `mask`, skip objects waiting to be destroyed, and include triggers unless asked
/// not to. Results of overlaps come in the colliders' creation order. Bad input (non-finite
/// values, a negative size, a ray of zero length) is logged and gives no result. Main thread;
/// allowed inside physics reports.
class Physics {
public:
    /// Rays longer than this (an infinite distance included) are cut to it, in world units.
    static constexpr float MAX_RAY_DISTANCE = 100000.0f;

    /// The frame loop's physics call, once per fixed step right after `Scene::RunFixedUpdate`:
    /// steps the scene's world, if it has one (see PhysicsWorld::FixedStep).
    static void FixedStep(Scene& scene);
    /// Pushes transforms moved by game code into their bodies now.
    static void SyncTransforms(Scene& scene);

    /// The stays of resting pairs in every world; default EveryStep.
    static RestingStays RestingStayReports();
    static void SetRestingStayReports(RestingStays mode);
    /// With OnRequest: the pairs at rest get a stay at the next step, and, when called during the
    /// reports of a step, the rest of that step's too, each in its place. For whatever changes
    /// what such a report would do without a body moving. Allowed inside physics reports.
    static void ReportRestingContacts(Scene& scene);

    /// Changes whenever the answer of a query may change: a body or fixed shape placed or
    /// moved, shapes made, changed or dropped, filters changed, a body switched on or off, a
    /// world made or removed, a collider's object put on another layer or asked to be
    /// destroyed. An answer kept for the same question holds while it is unchanged. Never goes
    /// back to a value it had.
    static std::uint64_t QueryStamp();

    /// Gravity of every world, world units per second squared; default (0, -9.81).
    static Vec2 Gravity();
    /// A non-finite value is refused with a warning.
    static void SetGravity(Vec2 gravity);

    /// Colliders overlapping the circle (radius in world units, 0 allowed).
    static std::vector<Collider*> OverlapCircle(const Scene& scene, Vec2 centre, float radius,
                                                LayerMask mask = ALL_LAYERS,
                                                bool includeTriggers = true);
    /// Colliders overlapping the box: full width and height `size`, turned by `degrees`.
    static std::vector<Collider*> OverlapBox(const Scene& scene, Vec2 centre, Vec2 size,
                                             float degrees = 0.0f, LayerMask mask = ALL_LAYERS,
                                             bool includeTriggers = true);
    /// Colliders containing the point (edges never do).
    static std::vector<Collider*> OverlapPoint(const Scene& scene, Vec2 point,
                                               LayerMask mask = ALL_LAYERS,
                                               bool includeTriggers = true);
    /// Every collider the ray meets within `distance`, one hit each, nearest first. A collider
    /// that contains the origin is hit at distance 0. `direction` need not be unit length.
    static std::vector<RaycastHit> RayCast(const Scene& scene, Vec2 origin, Vec2 direction,
                                           float distance = std::numeric_limits<float>::infinity(),
                                           LayerMask mask = ALL_LAYERS,
                                           bool includeTriggers = true);
    /// The nearest hit of RayCast, if any.
    static std::optional<RaycastHit> RayCastFirst(
        const Scene& scene, Vec2 origin, Vec2 direction,
        float distance = std::numeric_limits<float>::infinity(), LayerMask mask = ALL_LAYERS,
        bool includeTriggers = true);
};

}  // namespace vyr
