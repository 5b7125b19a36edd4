/*
 * Passes stepping and syncing on to a scene's world and answers spatial queries against it;
 * without a world the first do nothing and the second find nothing. Overlap and point queries run
 * in two stages: Box2D's tree gathers fixtures by bounding box, then a filter on collider state
 * and layer plus an exact geometry test decide. A collider may own several fixtures, so results
 * are sorted by serial and cut to one entry per collider. Gravity and the resting-stay mode are
 * process-wide values that the engine-state facility puts back to their defaults.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

using physics_detail::DEG_TO_RAD;
using physics_detail::ToB2;
using physics_detail::ToVec2;

namespace {

const Vec2 DEFAULT_GRAVITY{0.0f, -9.81f};
Vec2 s_Gravity = DEFAULT_GRAVITY;

RestingStays s_RestingStays = RestingStays::EveryStep;

// The values only: worlds belong to scenes, and none is alive at a reset.
const EngineState::Facility kGravity{[] {
    s_Gravity = DEFAULT_GRAVITY;
    s_RestingStays = RestingStays::EveryStep;
}};

// Reads the fixture's user data back as a collider address; a zero value comes out as null, which
// Accept turns away.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The null test has to come first, as the rest dereferences the collider. A layer outside 0 to 31
// has an empty mask and so fails even against ALL_LAYERS. For example, layer 3 gives bit value 8:
// a mask of 12 accepts it, a mask of 4 does not.
bool Accept(const Collider* c, LayerMask mask, bool includeTriggers) {
    if (!c || (!includeTriggers && c->IsTrigger())) return false;
    if (c->IsDestroyPending() || c->Owner().IsDestroyPending()) return false;
    return (PhysicsLayers::MaskOf(c->Layer()) & mask) != 0;
}

/// Gathers the fixtures whose boxes meet an area, for the exact test that follows.
struct Gather : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        // True keeps the tree walk going; false would end it after the first fixture.
        return true;
    }
};

// Sorting by serial instead of by address makes the order repeatable between runs. It also has to
// precede the removal, since std::unique drops only neighbours that are equal.
void SortUnique(std::vector<Collider*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

std::vector<Collider*> Overlap(const Scene& scene, const b2Shape& shape, const b2Transform& xf,
                               LayerMask mask, bool includeTriggers) {
    std::vector<Collider*> out;
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    if (!world) return out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    Gather gather;
    world->Box2D().QueryAABB(&gather, box);
    for (b2Fixture* f : gather.fixtures) {
        Collider* c = ColliderOf(f);
        if (!Accept(c, mask, includeTriggers)) continue;
        // The tree keeps enlarged boxes, so a gathered fixture may still lie clear of the shape.
        // This tests the real geometry, with each shape placed in the world by its own transform.
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) {
            out.push_back(c);
        }
    }
    SortUnique(out);
    return out;
}

// Dereferences the collider, so callers pass only those that Accept let through.
RaycastHit MakeHit(Collider* c, Vec2 point, Vec2 normal, float distance) {
    RaycastHit hit;
    hit.collider = c;
    hit.body = c->AttachedBody();
    hit.object = &c->ReportObject();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

}  // namespace

void Physics::FixedStep(Scene& scene) {
    if (PhysicsWorld* world = PhysicsWorld::Find(scene)) world->FixedStep();
}

void Physics::SyncTransforms(Scene& scene) {
    if (PhysicsWorld* world = PhysicsWorld::Find(scene)) world->SyncTransforms();
}

RestingStays Physics::RestingStayReports() {
    return s_RestingStays;
}

void Physics::SetRestingStayReports(RestingStays mode) {
    s_RestingStays = mode;
}

void Physics::ReportRestingContacts(Scene& scene) {
    if (PhysicsWorld* world = PhysicsWorld::Find(scene)) world->Reports().RequestRestingPass();
}

std::uint64_t Physics::QueryStamp() {
    // A sum of counters that only grow changes whenever one of them does.
    return PhysicsWorld::Changes() + SceneObject::WatchedChangeVersion() +
           SceneObject::StructureVersion();
}

Vec2 Physics::Gravity() {
    return s_Gravity;
}

void Physics::SetGravity(Vec2 gravity) {
    if (!gravity.IsFinite()) {
        Log::Warning("Physics: refused a non-finite gravity");
        return;
    }
    s_Gravity = gravity;
    // Storing the value alone only changes what Gravity() returns; this call hands it on to the
    // worlds. Both come after the finite check, so a refused value alters neither.
    PhysicsWorld::SetGravityEverywhere(ToB2(gravity));
}

std::vector<Collider*> Physics::OverlapCircle(const Scene& scene, Vec2 centre, float radius,
                                              LayerMask mask, bool includeTriggers) {
    // The finite test is needed beside the sign test because NaN compares false with everything
    // and would pass `radius < 0`.
    if (!centre.IsFinite() || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("Physics: OverlapCircle refused a non-finite centre or a bad radius");
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(ToB2(centre), b2Rot(0.0f));
    return Overlap(scene, circle, xf, mask, includeTriggers);
}

std::vector<Collider*> Physics::OverlapBox(const Scene& scene, Vec2 centre, Vec2 size,
                                           float degrees, LayerMask mask, bool includeTriggers) {
    if (!centre.IsFinite() || !size.IsFinite() || !std::isfinite(degrees) || size.x < 0.0f ||
        size.y < 0.0f) {
        Log::Warning("Physics: OverlapBox refused a non-finite value or a negative size");
        return {};
    }
    // A box of zero width still finds what it touches; Box2D needs some extent.
    constexpr float MIN_HALF = 1e-5f;
    b2PolygonShape box;
    // SetAsBox takes half extents: a size of 2 by 1 becomes 1 and 0.5, while a width of 0 becomes
    // a half width of 0.00001.
    box.SetAsBox(std::max(size.x * 0.5f, MIN_HALF), std::max(size.y * 0.5f, MIN_HALF));
    box.m_radius = 0.0f;  // exact edges, no skin
    b2Transform xf(ToB2(centre), b2Rot(degrees * DEG_TO_RAD));
    return Overlap(scene, box, xf, mask, includeTriggers);
}

std::vector<Collider*> Physics::OverlapPoint(const Scene& scene, Vec2 point, LayerMask mask,
                                             bool includeTriggers) {
    std::vector<Collider*> out;
    if (!point.IsFinite()) {
        Log::Warning("Physics: OverlapPoint refused a non-finite point");
        return out;
    }
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    if (!world) return out;
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // The tree is searched with a box, so the point gets a small margin. It only widens the set of
    // candidates; TestPoint below still decides with the point itself.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    Gather gather;
    world->Box2D().QueryAABB(&gather, box);
    for (b2Fixture* f : gather.fixtures) {
        Collider* c = ColliderOf(f);
        if (Accept(c, mask, includeTriggers) && f->TestPoint(p)) out.push_back(c);
    }
    SortUnique(out);
    return out;
}

std::vector<RaycastHit> Physics::RayCast(const Scene& scene, Vec2 origin, Vec2 direction,
                                         float distance, LayerMask mask, bool includeTriggers) {
    std::vector<RaycastHit> hits;
    // Distance is tested for NaN only, because infinity is a valid request that is cut to
    // MAX_RAY_DISTANCE further down.
    if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(distance)) {
        Log::Warning("Physics: RayCast refused a non-finite origin, direction or distance");
        return hits;
    }
    const float length = direction.Length();
    if (length < 1e-6f || distance == 0.0f) {
        Log::Warning("Physics: RayCast refused a ray of zero length");
        return hits;
    }
    if (distance < 0.0f) {
        Log::Warning("Physics: RayCast refused a negative distance");
        return hits;
    }
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    if (!world) return hits;
    // The length was checked above, so this cannot divide by zero. Direction (3, 4) with distance
    // 10 gives dir (0.6, 0.8) and a ray ending 6 right and 8 up of the origin.
    const Vec2 dir = direction / length;
    const float reach = std::min(distance, MAX_RAY_DISTANCE);

    // Colliders around the origin: a ray that starts inside one hits it at once.
    for (Collider* c : OverlapPoint(scene, origin, mask, includeTriggers)) {
        // Box2D's ray cast does not report a circle or polygon that the ray starts inside, so
        // these hits are added by hand. No surface was crossed, so the normal simply faces back
        // along the ray.
        hits.push_back(MakeHit(c, origin, -dir, 0.0f));
    }
    struct Caster : b2RayCastCallback {
        LayerMask mask;
        bool triggers;
        float reach;
        std::vector<RaycastHit>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                            float fraction) override {
            Collider* c = ColliderOf(f);
            if (!Accept(c, mask, triggers)) return -1.0f;  // pass through, keep the full length
            // Box2D gives the hit as a fraction of the ray it was handed, whose length is reach:
            // fraction 0.25 of a reach of 40 is a distance of 10.
            hits->push_back(MakeHit(c, ToVec2(p), ToVec2(n), fraction * reach));
            // Returning 1 leaves the ray unclipped, so colliders behind this one are reported too.
            // Returning the fraction would shorten the ray and lose them. Reports come in no
            // particular order, hence the sorting below.
            return 1.0f;
        }
    } caster;
    caster.mask = mask;
    caster.triggers = includeTriggers;
    caster.reach = reach;
    caster.hits = &hits;
    world->Box2D().RayCast(&caster, ToB2(origin), ToB2(origin + dir * reach));

    // One hit per collider (a polygon split in pieces meets the ray more than once), nearest.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Grouping by collider and then by distance puts each collider's nearest hit first, which
        // is the one std::unique keeps. Hits at 0 and 7 on the same collider leave the one at 0.
        if (a.collider != b.collider) return a.collider->Serial() < b.collider->Serial();
        return a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) {
                               return a.collider == b.collider;
                           }),
               hits.end());
    // The list is in serial order here, and a stable sort keeps it so among equal distances.
    // Several colliders around the origin, all at distance 0, therefore come out in the same order
    // every time.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit> Physics::RayCastFirst(const Scene& scene, Vec2 origin, Vec2 direction,
                                                float distance, LayerMask mask,
                                                bool includeTriggers) {
    // Gathers and sorts the full list before taking its front, so it costs as much as RayCast and
    // shares its checks and tie order.
    std::vector<RaycastHit> hits =
        RayCast(scene, origin, direction, distance, mask, includeTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace vyr
