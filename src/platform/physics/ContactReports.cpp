#include "platform/physics/ContactReports.h"

#include <algorithm>
#include <cstring>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

using physics_detail::ToVec2;

namespace {

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Still a party to contacts: in the world and not on its way out.
bool IsLive(const Collider* c) {
    return c && c->InWorld() && !c->IsDestroyPending() && !c->Owner().IsDestroyPending();
}

void Call(Component& c, ContactReports::Phase phase, bool trigger, const ContactInfo& info) {
    using Phase = ContactReports::Phase;
    if (trigger) {
        if (phase == Phase::Enter)
            c.OnTriggerEnter(info);
        else if (phase == Phase::Stay)
            c.OnTriggerStay(info);
        else
            c.OnTriggerExit(info);
    } else {
        if (phase == Phase::Enter)
            c.OnContactEnter(info);
        else if (phase == Phase::Stay)
            c.OnContactStay(info);
        else
            c.OnContactExit(info);
    }
}

/// Neither body moves: Box2D leaves such a contact as it is.
bool Resting(const b2Contact* contact) {
    return !contact->GetFixtureA()->GetBody()->IsAwake() &&
           !contact->GetFixtureB()->GetBody()->IsAwake();
}

bool IsSensorPair(const b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

}  // namespace

bool ContactReports::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return PhysicsLayers::Collides(ca->Layer(), cb->Layer());
}

namespace {

// The world point (the middle of two) and the normal from a to b, as Box2D sees them now.
void WorkOutPoint(b2Contact* contact, Vec2& point, Vec2& normal) {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const bool two = contact->GetManifold()->pointCount == 2;
    point = ToVec2(two ? 0.5f * (world.points[0] + world.points[1]) : world.points[0]);
    normal = ToVec2(world.normal);
}

}  // namespace

ContactReports::Report ContactReports::MakeReport(b2Contact* contact, Phase phase) const {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    Report r;
    r.phase = phase;
    r.trigger = fa->IsSensor() || fb->IsSensor();
    r.a = ColliderOf(fa);
    r.b = ColliderOf(fb);
    r.velocityA = ToVec2(ba->GetLinearVelocity());
    r.velocityB = ToVec2(bb->GetLinearVelocity());
    const int points = contact->GetManifold()->pointCount;
    if (r.trigger || phase != Phase::Enter || points == 0) return r;
    WorkOutPoint(contact, r.point, r.normal);
    return r;
}

void ContactReports::ResolvePoint(b2Contact* contact, Report& report, const Resolved* previous) {
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    if (a->IsAwake() || b->IsAwake()) {
        // Moving: worked out afresh now and next step, so nothing to keep.
        WorkOutPoint(contact, report.point, report.normal);
        return;
    }
    Resolved& now = m_Resolving.emplace_back();
    now.contact = contact;
    now.transforms[0] = a->GetTransform();
    now.transforms[1] = b->GetTransform();
    // Box2D updates no contact and moves no body of a pair that slept through the whole step
    // (a woken body sleeps again only after half a second of rest, and whatever changes a
    // shape wakes the bodies touching it), so the last step's answer holds - unless game code
    // teleported a sleeper, which the transforms show.
    if (previous && std::memcmp(previous->transforms, now.transforms, sizeof now.transforms) == 0) {
        now.point = previous->point;
        now.normal = previous->normal;
    } else {
        WorkOutPoint(contact, now.point, now.normal);
    }
    report.point = now.point;
    report.normal = now.normal;
}

void ContactReports::CompleteHeldStays(std::size_t from) {
    m_HoldsStays = false;
    for (std::size_t i = from; i < m_Queue.size(); ++i) {
        Report& r = m_Queue[i];
        if (!r.held) continue;
        r.held = false;
        // Nothing has run since the step: the contact and its shapes are as the step left them.
        const b2Contact* c = r.contact;
        b2WorldManifold world;
        world.Initialize(c->GetManifold(), r.transforms[0], c->GetFixtureA()->GetShape()->m_radius,
                         r.transforms[1], c->GetFixtureB()->GetShape()->m_radius);
        const bool two = c->GetManifold()->pointCount == 2;
        r.point = ToVec2(two ? 0.5f * (world.points[0] + world.points[1]) : world.points[0]);
        r.normal = ToVec2(world.normal);
    }
}

void ContactReports::BeginContact(b2Contact* contact) {
    m_Queue.push_back(MakeReport(contact, Phase::Enter));
    m_BegunThisStep.push_back(contact);
}

void ContactReports::EndContact(b2Contact* contact) {
    Report r = MakeReport(contact, Phase::Exit);
    m_ExitObjects.push_back(
        {r.a ? &r.a->ReportObject() : nullptr, r.b ? &r.b->ReportObject() : nullptr});
    r.exitObjects = static_cast<std::uint32_t>(m_ExitObjects.size());
    m_Queue.push_back(r);
    // Box2D reuses contact memory: a contact that ended must not pass for one begun this step.
    auto it = std::find(m_BegunThisStep.begin(), m_BegunThisStep.end(), contact);
    if (it != m_BegunThisStep.end()) m_BegunThisStep.erase(it);
    for (Resolved& resolved : m_Resolved) {
        if (resolved.contact == contact) resolved.contact = nullptr;
    }
    if (!m_RestingThisStep) {
        // Resting stays may yet be placed among this step's stays, which are found by contact.
        for (std::size_t i = m_StayBegin; i < m_StayEnd; ++i) {
            if (m_Queue[i].contact == contact) m_Queue[i].contact = nullptr;
        }
    }
}

bool ContactReports::BegunThisStep(const b2Contact* contact) const {
    return !m_BegunThisStep.empty() &&
           std::binary_search(m_BegunThisStep.begin(), m_BegunThisStep.end(), contact);
}

void ContactReports::BeginStep() {
    m_BegunThisStep.clear();
}

void ContactReports::EndStep(b2World& world) {
    // Kept sorted until the next step: the reports of this one may still place resting stays.
    std::sort(m_BegunThisStep.begin(), m_BegunThisStep.end());
    m_Resolving.clear();
    m_World = &world;
    m_RestingThisStep =
        m_RestingNextStep || Physics::RestingStayReports() == RestingStays::EveryStep;
    m_RestingNextStep = false;
    m_StayBegin = m_Queue.size();
    // Box2D keeps its contact list in order (new contacts go in front), so the pairs resolved
    // last step come up again in the order they were resolved; ended ones were blanked.
    std::size_t last = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || BegunThisStep(c)) continue;
        if (!m_RestingThisStep && Resting(c) && !IsSensorPair(c)) continue;
        Report& r = m_Queue.emplace_back(MakeReport(c, Phase::Stay));
        r.contact = c;
        if (r.trigger || c->GetManifold()->pointCount == 0) continue;
        while (last < m_Resolved.size() && m_Resolved[last].contact == nullptr) ++last;
        const Resolved* previous = nullptr;
        if (last < m_Resolved.size() && m_Resolved[last].contact == c)
            previous = &m_Resolved[last++];
        if (r.a && r.b && !r.a->StayMatters(*r.b) && !r.b->StayMatters(*r.a)) {
            r.held = true;
            r.transforms[0] = c->GetFixtureA()->GetBody()->GetTransform();
            r.transforms[1] = c->GetFixtureB()->GetBody()->GetTransform();
            m_HoldsStays = true;
            continue;
        }
        ResolvePoint(c, r, previous);
    }
    m_Resolved.swap(m_Resolving);
    m_StayEnd = m_Queue.size();
}

void ContactReports::RequestRestingPass() {
    if (Physics::RestingStayReports() == RestingStays::EveryStep) return;
    m_RestingNextStep = true;
    if (m_Dispatching && !m_RestingThisStep && m_World) InsertRemainingRestingStays(*m_World);
}

void ContactReports::InsertRemainingRestingStays(b2World& world) {
    m_RestingThisStep = true;
    const std::size_t from = std::max(m_Delivering + 1, m_StayBegin);
    if (from > m_StayEnd) return;  // past the stays: a report every step had them all by now
    // The queued stays are in list order and no contact begins before the next step, so a
    // touching contact that is not among them is one held back as resting: it goes just before
    // the next queued stay that follows it in the list.
    std::vector<std::pair<std::size_t, b2Contact*>> held;
    std::size_t next = m_StayBegin;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || BegunThisStep(c)) continue;
        while (next < m_StayEnd && m_Queue[next].contact == nullptr) ++next;
        if (next < m_StayEnd && m_Queue[next].contact == c) {
            ++next;
            continue;
        }
        if (next >= from) held.emplace_back(next, c);
    }
    if (held.empty()) return;
    std::vector<Report> queue;
    queue.reserve(m_Queue.size() + held.size());
    std::size_t copied = 0;
    for (const auto& [place, contact] : held) {
        queue.insert(queue.end(), m_Queue.begin() + copied, m_Queue.begin() + place);
        copied = place;
        Report& r = queue.emplace_back(MakeReport(contact, Phase::Stay));
        r.contact = contact;
        if (!r.trigger && contact->GetManifold()->pointCount > 0) {
            WorkOutPoint(contact, r.point, r.normal);
        }
    }
    queue.insert(queue.end(), m_Queue.begin() + copied, m_Queue.end());
    m_Queue.swap(queue);
    m_StayEnd += held.size();
}

void ContactReports::Forget(const Collider* collider) {
    for (Report& r : m_Queue) {
        if (r.a == collider) r.a = nullptr;
        if (r.b == collider) r.b = nullptr;
    }
}

void ContactReports::Dispatch() {
    if (m_Dispatching) return;
    m_Dispatching = true;
    // Index loop: handlers append (the ends of contacts they break) while we walk.
    for (std::size_t i = 0; i < m_Queue.size(); ++i) {
        // Held, and no handler since the step: both gates would still say no.
        if (m_Queue[i].held) continue;
        m_Delivering = i;
        Deliver(i, true);
        Deliver(i, false);
    }
    m_HandlerCalled = m_HoldsStays = false;
    m_Queue.clear();
    m_ExitObjects.clear();
    m_StayBegin = m_StayEnd = m_Delivering = 0;
    m_World = nullptr;
    m_Dispatching = false;
}

SceneObject* ContactReports::ExitObject(const Report& r, bool sideA) const {
    if (r.exitObjects == 0) return nullptr;
    const ExitObjects& objects = m_ExitObjects[r.exitObjects - 1];
    return (sideA ? objects.a : objects.b).Get();
}

void ContactReports::Deliver(std::size_t index, bool toA) {
    const Report& r = m_Queue[index];
    Collider* self = toA ? r.a : r.b;
    Collider* other = toA ? r.b : r.a;
    if (!self || !other) return;
    if (r.phase == Phase::Stay && !r.trigger && !self->StayMatters(*other)) return;
    const bool exit = r.phase == Phase::Exit;
    if (!exit && (!IsLive(self) || !IsLive(other))) return;
    SceneObject* first = &self->Owner();
    if (!DeliverTo(*first, false, index, toA)) return;
    // The body's object hears about its colliders on child objects too.
    self = toA ? m_Queue[index].a : m_Queue[index].b;
    if (!self) return;
    SceneObject* second = exit ? ExitObject(m_Queue[index], toA) : &self->ReportObject();
    if (second && second != first) DeliverTo(*second, exit, index, toA);
}

bool ContactReports::DeliverTo(SceneObject& receiver, bool guarded, std::size_t index, bool toA) {
    const Report& report = m_Queue[index];
    Collider* self = toA ? report.a : report.b;
    Collider* other = toA ? report.b : report.a;
    ContactInfo info;
    info.other = report.phase == Phase::Exit ? ExitObject(report, !toA) : &other->ReportObject();
    if (!info.other) return false;
    info.otherCollider = other;
    info.collider = self;
    info.point = report.point;
    info.normal = toA ? report.normal : -report.normal;
    info.relativeVelocity =
        toA ? report.velocityB - report.velocityA : report.velocityA - report.velocityB;
    // The collider and its body never listen to reports: no need to call them.
    const Component* selfBody = self->AttachedBody();
    const Phase phase = report.phase;
    const bool trigger = report.trigger;
    // What IsActiveAndEnabled asks, with the object's part asked of the receiver once (every
    // component here is its own) and again only after a handler, the only thing that changes it.
    if (!receiver.ActiveInHierarchy()) return true;
    const auto& components = receiver.Components();
    const std::size_t count = components.size();
    for (std::size_t k = 0; k < count; ++k) {
        Component* c = components[k].get();
        if (c == self || c == selfBody || !c->Enabled() || c->IsDestroyPending()) continue;
        if (!m_HandlerCalled) {
            m_HandlerCalled = true;
            if (m_HoldsStays) CompleteHeldStays(index + 1);
        }
        Call(*c, phase, trigger, info);
        if (k + 1 == count) break;
        if (!StillDue(index, toA, self, other, guarded)) return false;
        if (!receiver.ActiveInHierarchy() || k + 1 >= components.size()) return true;
    }
    return true;
}

bool ContactReports::StillDue(std::size_t index, bool toA, const Collider* self,
                              const Collider* other, bool guarded) const {
    // A handler may have destroyed either side (a destroyed collider reads null, and its
    // objects may be gone with it), taken the other out of the world, or grown the queue.
    const Report& r = m_Queue[index];
    if ((toA ? r.a : r.b) != self || (toA ? r.b : r.a) != other) return false;
    // Exits name objects kept by weak reference; the receiver may be one of them.
    if (r.phase == Phase::Exit) return ExitObject(r, !toA) && (!guarded || ExitObject(r, toA));
    return IsLive(other);
}

}  // namespace vyr
