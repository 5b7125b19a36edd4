/*
 * Gives physics tests a live scene to drive and a record of what it reports. A test builds bodies
 * with Ball and Wall, adds a ReportProbe to an object it wants to listen on, and advances time
 * with Step. The probe's overrides append to its list during those steps, and the test counts or
 * clears that list between them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr::test {

/// One physics report as a probe saw it.
struct Heard {
    std::string what;   ///< "contact-enter", "trigger-stay", ...
    std::string other;  ///< the other object's name
    std::string otherTag;
    ContactInfo info;
};

/// Records every physics report its object receives.
class ReportProbe : public Component {
public:
    std::vector<Heard> heard;

    // An empty `other` matches reports about every partner. With one "contact-stay" from b and one
    // from floor, Count("contact-stay") is 2 and Count("contact-stay", "b") is 1.
    int Count(const std::string& what, const std::string& other = "") const {
        int n = 0;
        for (const Heard& h : heard) n += h.what == what && (other.empty() || h.other == other);
        return n;
    }
    void OnContactEnter(const ContactInfo& i) override { Note("contact-enter", i); }
    void OnContactStay(const ContactInfo& i) override { Note("contact-stay", i); }
    void OnContactExit(const ContactInfo& i) override { Note("contact-exit", i); }
    void OnTriggerEnter(const ContactInfo& i) override { Note("trigger-enter", i); }
    void OnTriggerStay(const ContactInfo& i) override { Note("trigger-stay", i); }
    void OnTriggerExit(const ContactInfo& i) override { Note("trigger-exit", i); }

private:
    void Note(const char* what, const ContactInfo& i) {
        // Name and tag go into strings of the record's own, so a test can compare them later
        // without following info.other.
        heard.push_back({what, i.other->Name(), i.other->Tag(), i});
    }
};

/// A real scene with real Box2D: the frame loop's two calls per fixed step, and helpers that
/// build the usual bodies.
class PhysicsTest : public ::testing::Test {
protected:
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Fixed updates run before the physics step, so forces or moves made there act in the
            // same step.
            scene.RunFixedUpdate();
            Physics::FixedStep(scene);
        }
    }

    SceneObject* Ball(const std::string& name, Vec2 at, float radius = 0.5f,
                      SceneObject* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->SetTag("Fruit");
        // The object is placed before its physics components are added, so they find it already in
        // position.
        o->transform.SetPosition({at.x, at.y, 0.0f});
        o->AddComponent<RigidBody>();
        o->AddComponent<CircleCollider>(radius);
        return o;
    }

    /// A fixed box (no rigid body), like a container wall.
    SceneObject* Wall(const std::string& name, Vec2 at, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->SetTag("Wall");
        o->transform.SetPosition({at.x, at.y, 0.0f});
        o->AddComponent<BoxCollider>(size);
        return o;
    }

    static Vec2 Pos(const SceneObject* o) {
        Vec3 p = o->transform.Position();
        return {p.x, p.y};
    }

    /// Whether a warning or an error contains `fragment`.
    static bool Logged(const std::string& fragment) {
        return LogCapture::Has(LogLevel::Warning, fragment) ||
               LogCapture::Has(LogLevel::Error, fragment);
    }

    // Keeps the order of the query result and its duplicates: an object with two colliders in the
    // list is named twice.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (const Collider* c : colliders) out.push_back(c->Owner().Name());
        return out;
    }

    // Members are destroyed in reverse order, so the scene goes first, while the log capture and
    // the engine still exist.
    FreshEngine engine;
    LogCapture log;
    Scene scene;
};

}  // namespace vyr::test
