#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventInterfaces.h"
#include "framework/IConsentGate.h"
#include "framework/Pool.h"
#include "framework/StaticObjectsContainer.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace vyr::test {

/// The calls the probes saw, in order ("awake A", "A NEW_GAME", ...).
using Journal = std::vector<std::string>;

/// A controller that implements every listener interface and writes what it is called with.
class Probe : public _BaseBehaviour,
              public IController,
              public IEventListener,
              public IEventAwake,
              public IEventStart,
              public IEventUpdate,
              public IEventFixedUpdate,
              public IEventLateUpdate,
              public IEventPauseApp,
              public IEventQuitApp {
public:
    Probe(std::string name, Journal* journal, bool alwaysActive = false)
        : name(std::move(name)), journal(journal), alwaysActive(alwaysActive) {}

    std::string name;
    Journal* journal;
    bool alwaysActive;
    std::function<void(std::string_view, EventParam&)> onEvent;
    std::vector<EventParam> received;
    std::vector<int64_t> receivedFrames;
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    float lastDelta = 0, lastFixed = 0, lastLate = 0;

    bool IsActive() override { return alwaysActive || Owner().ActiveInHierarchy(); }
    void LocateController() override {
        Controllers::Add(this);
        journal->push_back("locate " + name);
    }
    void OnEventRaise(std::string_view gameEvent, EventParam param) override {
        journal->push_back(name + " " + std::string(gameEvent));
        received.push_back(param);
        receivedFrames.push_back(Time::FrameCount());
        // A copy: the handler may destroy this probe (a scene reload).
        if (auto handler = onEvent) handler(gameEvent, param);
    }
    void BehaviourAwake() override { journal->push_back("awake " + name); }
    void BehaviourStart() override { journal->push_back("start " + name); }
    void BehaviourUpdate(float dt) override {
        ++updates;
        lastDelta = dt;
    }
    void BehaviourFixedUpdate(float dt) override {
        ++fixedUpdates;
        lastFixed = dt;
    }
    void BehaviourLateUpdate(float dt) override {
        ++lateUpdates;
        lastLate = dt;
    }
    void BehaviourPauseApp(bool isPause) override {
        journal->push_back(name + (isPause ? " pause" : " resume"));
    }
    void BehaviourQuitApp() override { journal->push_back(name + " quit"); }
};

/// A listener of events only: it must get no lifecycle calls.
class EventsOnly : public Component, public IEventListener {
public:
    explicit EventsOnly(Journal* journal) : journal(journal) {}
    Journal* journal;
    bool IsActive() override { return Owner().ActiveInHierarchy(); }
    void OnEventRaise(std::string_view gameEvent, EventParam) override {
        journal->push_back("events-only " + std::string(gameEvent));
    }
};

/// A group that registers itself in the pool.
class GroupProbe : public Component, public IGroup {
public:
    explicit GroupProbe(Journal* journal) : journal(journal) {}
    Journal* journal;
    void LocateGroup() override {
        Pool::Set(this);
        journal->push_back("group");
    }
};

/// A consent gate that holds the bus until the test calls `Grant`.
class ConsentProbe : public Component, public IConsentGate {
public:
    std::function<void()> onDone;
    int asked = 0;
    void StartGetConsent(std::function<void()> onGetDone) override {
        ++asked;
        onDone = std::move(onGetDone);
    }
    void Grant() {
        if (onDone) onDone();
    }
};

/// Adds an object named `name` under `parent` carrying a probe of the same name.
inline Probe* AddProbe(SceneObject& parent, const std::string& name, Journal& journal,
                       bool alwaysActive = false) {
    SceneObject* object = parent.GetScene().CreateObject(name, &parent);
    return object->AddComponent<Probe>(name, &journal, alwaysActive);
}

/// A bus object whose children `fill` adds; the whole tree wakes at once.
inline Template BusTemplate(std::function<void(SceneObject&)> fill, bool dontDestroy = false,
                            std::string name = "Bus") {
    return {std::move(name), [fill = std::move(fill), dontDestroy](SceneObject& root) {
                root.AddComponent<EventController>(dontDestroy);
                if (fill) fill(root);
            }};
}

/// A persistent container whose node "Controllers" holds what `fill` adds.
inline Template StaticTemplate(std::function<void(SceneObject&)> fill,
                               std::string name = "Static") {
    return {std::move(name), [fill = std::move(fill)](SceneObject& root) {
                auto* container = root.AddComponent<StaticObjectsContainer>();
                SceneObject* node = root.GetScene().CreateObject("Controllers", &root);
                container->staticControllersParent = node;
                if (fill) fill(*node);
            }};
}

}  // namespace vyr::test
