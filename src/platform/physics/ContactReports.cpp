#include "platform/physics/ContactReports.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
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

}  // namespace

bool ContactReports::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return PhysicsLayers::Collides(ca->Layer(), cb->Layer());
}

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
    const int points = contact->GetManifold()->pointCount;
    if (r.trigger || phase == Phase::Exit || points == 0) {
        r.velocityA = ToVec2(ba->GetLinearVelocity());
        r.velocityB = ToVec2(bb->GetLinearVelocity());
        return r;
    }
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    b2Vec2 p = points == 2 ? 0.5f * (world.points[0] + world.points[1]) : world.points[0];
    r.point = ToVec2(p);
    r.normal = ToVec2(world.normal);
    r.velocityA = ToVec2(ba->GetLinearVelocityFromWorldPoint(p));
    r.velocityB = ToVec2(bb->GetLinearVelocityFromWorldPoint(p));
    return r;
}

void ContactReports::BeginContact(b2Contact* contact) {
    m_Queue.push_back(MakeReport(contact, Phase::Enter));
    m_BegunThisStep.push_back(contact);
}

void ContactReports::EndContact(b2Contact* contact) {
    Report r = MakeReport(contact, Phase::Exit);
    if (r.a) r.objectA = &r.a->ReportObject();
    if (r.b) r.objectB = &r.b->ReportObject();
    m_Queue.push_back(std::move(r));
    // Box2D reuses contact memory: a contact that ended must not pass for one begun this step.
    auto it = std::find(m_BegunThisStep.begin(), m_BegunThisStep.end(), contact);
    if (it != m_BegunThisStep.end()) m_BegunThisStep.erase(it);
}

void ContactReports::BeginStep() {
    m_BegunThisStep.clear();
}

void ContactReports::EndStep(b2World& world) {
    std::sort(m_BegunThisStep.begin(), m_BegunThisStep.end());
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        if (std::binary_search(m_BegunThisStep.begin(), m_BegunThisStep.end(), c)) continue;
        m_Queue.push_back(MakeReport(c, Phase::Stay));
    }
    m_BegunThisStep.clear();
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
        Deliver(i, true);
        Deliver(i, false);
    }
    m_Queue.clear();
    m_Dispatching = false;
}

void ContactReports::Deliver(std::size_t index, bool toA) {
    const Report& r = m_Queue[index];
    Collider* self = toA ? r.a : r.b;
    Collider* other = toA ? r.b : r.a;
    if (!self || !other) return;
    const bool exit = r.phase == Phase::Exit;
    if (!exit && (!IsLive(self) || !IsLive(other))) return;
    SceneObject* first = &self->Owner();
    if (!DeliverTo(*first, nullptr, index, toA)) return;
    // The body's object hears about its colliders on child objects too.
    self = toA ? m_Queue[index].a : m_Queue[index].b;
    if (!self) return;
    if (exit) {
        WeakRef<SceneObject> second = toA ? m_Queue[index].objectA : m_Queue[index].objectB;
        if (second.Get() && second.Get() != first) DeliverTo(*second.Get(), &second, index, toA);
    } else if (SceneObject* second = &self->ReportObject(); second != first) {
        DeliverTo(*second, nullptr, index, toA);
    }
}

bool ContactReports::DeliverTo(SceneObject& receiver, const WeakRef<SceneObject>* guard,
                               std::size_t index, bool toA) {
    ContactInfo info;
    {
        const Report& r = m_Queue[index];
        Collider* self = toA ? r.a : r.b;
        Collider* other = toA ? r.b : r.a;
        info.other = &other->ReportObject();
        if (r.phase == Phase::Exit) {
            info.other = (toA ? r.objectB : r.objectA).Get();
            if (!info.other) return false;
        }
        info.otherCollider = other;
        info.collider = self;
        info.point = r.point;
        info.normal = toA ? r.normal : -r.normal;
        info.relativeVelocity = toA ? r.velocityB - r.velocityA : r.velocityA - r.velocityB;
    }
    const std::size_t count = receiver.Components().size();
    for (std::size_t k = 0; k < count; ++k) {
        // Re-check before every call: a handler may have destroyed either side (a destroyed
        // collider reads null, and its objects may be gone with it) or grown the queue.
        const Report& r = m_Queue[index];
        if (!(toA ? r.a : r.b) || !(toA ? r.b : r.a)) return false;
        if (r.phase != Phase::Exit && !IsLive(toA ? r.b : r.a)) return false;
        if (guard && !guard->Get()) return false;
        const auto& components = receiver.Components();
        if (k >= components.size()) return true;
        Component* c = components[k].get();
        if (!c->IsActiveAndEnabled()) continue;
        Call(*c, r.phase, r.trigger, info);
    }
    return true;
}

}  // namespace vyr
