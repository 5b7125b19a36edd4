/*
 * Drives an EventController and its listener probes through real Scene and FrameLoop objects and
 * checks who is called, in what order and how often. Templates build the object tree, Instantiate
 * sets the bus going, RunFrame advances it by a fixed step, and static calls such as RaiseEvent
 * reach whichever bus is current. The probes append their calls to one shared journal, so a single
 * comparison proves both content and order. Tests clear the journal when the lines of an earlier
 * phase would get in the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusProbes.h"
#include "FrameworkFixture.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

namespace vyr::test {
namespace {

// Three of these frames make 0.05 s, which fixes the fixed-step count in the first test, and
// thirty make the 0.5 s of the delay test.
constexpr double FRAME = 1.0 / 60.0;

class EventControllerTest : public FrameworkTest {
protected:
    // Probes and templates refer to this one object. As a fixture member it outlives the Scene
    // that each test body holds as a local.
    Journal journal;
};

// Keeps the lines that begin with the prefix, in their order; rfind with position 0 can match at
// the start alone. So "Late" finds "Late BACK_ON" but not "locate Late", which separates events
// from phase lines, where the phase comes before the name.
std::vector<std::string> Filter(const Journal& journal, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

// The static node, the group and the bus are instantiated separately, yet the journal must show
// one walk: static probes first, then the bus children depth first.
TEST_F(EventControllerTest, PhasesRunInWalkOrderAndRelaysFollowTheFrame) {
    Scene scene;
    Probe *s1 = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr;
    scene.Instantiate(
        StaticTemplate([&](SceneObject& node) { s1 = AddProbe(node, "S1", journal); }));
    scene.Instantiate(
        {"Groups", [&](SceneObject& root) { root.AddComponent<GroupProbe>(&journal); }});
    SceneObject* busObject = scene.Instantiate(BusTemplate([&](SceneObject& bus) {
        a = AddProbe(bus, "A", journal);
        a1 = AddProbe(a->Owner(), "A1", journal);
        // Placed between A and B on purpose: it is missing from the locate, awake and start lines,
        // but its event line must appear exactly between A1 and B.
        bus.GetScene().CreateObject("EventsOnly", &bus)->AddComponent<EventsOnly>(&journal);
        b = AddProbe(bus, "B", journal);
    }));
    auto* bus = busObject->GetComponent<EventController>();

    // Creation: controllers located (static node first, each child then its children), groups,
    // then the awake phase in the same order.
    EXPECT_EQ(journal, (Journal{"locate S1", "locate A", "locate A1", "locate B", "group",
                                "awake S1", "awake A", "awake A1", "awake B"}));
    EXPECT_EQ(EventController::Instance(), bus);
    EXPECT_EQ(Controllers::Get<EventController>(), bus);
    EXPECT_EQ(Pool::Get<GroupProbe>(), scene.Find("Groups")->GetComponent<GroupProbe>());
    EXPECT_TRUE(scene.Find("Static")->IsDontDestroyOnLoad());
    EXPECT_EQ(LogCount(LogLevel::Info, "EventController Awake"), 1);

    // Drops the creation lines, so that the next comparison also shows that awake does not run
    // again once frames begin.
    journal.clear();
    FrameLoop loop(scene);
    // Three frames, yet each start line is expected once: start belongs to the first frame, while
    // the update counters go on growing.
    for (int i = 0; i < 3; ++i) loop.RunFrame(FRAME);
    EXPECT_EQ(journal, (Journal{"start S1", "start A", "start A1", "start B"}));
    EXPECT_EQ(LogCount(LogLevel::Info, "EventController Start"), 1);
    for (Probe* p : {s1, a, a1, b}) {
        EXPECT_EQ(p->updates, 3) << p->name;
        EXPECT_EQ(p->lateUpdates, 3) << p->name;
        EXPECT_EQ(p->fixedUpdates, 2) << p->name;  // 0.05 s of frames hold two 0.02 s steps
        EXPECT_FLOAT_EQ(p->lastDelta, static_cast<float>(FRAME));
        EXPECT_FLOAT_EQ(p->lastLate, static_cast<float>(FRAME));
        EXPECT_FLOAT_EQ(p->lastFixed, Time::FIXED_STEP);
    }

    journal.clear();
    // The application callbacks are called on the bus by hand, as no frame is run here. Each must
    // reach every probe before the next callback begins, hence the four pauses ahead of the four
    // resumes.
    bus->OnApplicationPause(true);
    bus->OnApplicationPause(false);
    bus->OnApplicationQuit();
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    EXPECT_EQ(journal,
              (Journal{"S1 pause", "A pause", "A1 pause", "B pause", "S1 resume", "A resume",
                       "A1 resume", "B resume", "S1 quit", "A quit", "A1 quit", "B quit",
                       "S1 GamePlay.NEW_GAME", "A GamePlay.NEW_GAME", "A1 GamePlay.NEW_GAME",
                       "events-only GamePlay.NEW_GAME", "B GamePlay.NEW_GAME"}));
}

// Four listeners differ in one point each: off from the beginning, switched off later, nested too
// deep, or answering active regardless. The same three frames and two events then run over all of
// them.
TEST_F(EventControllerTest, WhoIsServedIsDecidedOnceAtInitialisation) {
    Scene scene;
    Probe *late = nullptr, *toggled = nullptr, *deep = nullptr, *always = nullptr;
    scene.Instantiate(BusTemplate([&](SceneObject& bus) {
        late = AddProbe(bus, "Late", journal);
        late->Owner().SetActive(false);
        toggled = AddProbe(bus, "Toggled", journal);
        SceneObject* level1 = bus.GetScene().CreateObject("L1", &bus);
        SceneObject* level2 = bus.GetScene().CreateObject("L2", level1);
        deep = AddProbe(*level2, "Deep", journal);  // three levels below the bus
        always = AddProbe(bus, "Always", journal, true);
        always->Owner().SetActive(false);
    }));
    FrameLoop loop(scene);
    loop.RunFrame(FRAME);

    // Off at initialisation: not located, never served, even once switched on.
    late->Owner().SetActive(true);
    // Frame 1 has served Toggled already. It misses frame 2 and WHILE_OFF, then gets frame 3 and
    // BACK_ON.
    toggled->Owner().SetActive(false);
    EventController::RaiseEvent("WHILE_OFF");
    loop.RunFrame(FRAME);
    toggled->Owner().SetActive(true);
    EventController::RaiseEvent("BACK_ON");
    loop.RunFrame(FRAME);

    EXPECT_TRUE(Filter(journal, "locate Late").empty());
    // Late's object is on when BACK_ON is raised, so an empty result here shows that being active
    // at that moment is not enough.
    EXPECT_TRUE(Filter(journal, "Late").empty());
    EXPECT_TRUE(Filter(journal, "awake Late").empty());
    EXPECT_EQ(late->updates, 0);
    // Switched off later: skipped while off, served again once back on.
    EXPECT_EQ(Filter(journal, "Toggled"), (std::vector<std::string>{"Toggled BACK_ON"}));
    // Frames 1 and 3 count, frame 2 fell in the time it was off.
    EXPECT_EQ(toggled->updates, 2);
    // Three levels down: neither registered nor served.
    EXPECT_TRUE(Filter(journal, "locate Deep").empty());
    EXPECT_EQ(deep->updates, 0);
    EXPECT_TRUE(deep->received.empty());
    // A listener that always answers active is served though its object is off, but it is
    // not located (its object was off).
    EXPECT_TRUE(Filter(journal, "locate Always").empty());
    EXPECT_EQ(Filter(journal, "awake Always").size(), 1u);
    // The two lines are WHILE_OFF and BACK_ON; its phase lines start with the phase word and are
    // not matched.
    EXPECT_EQ(Filter(journal, "Always").size(), 2u);
}

// Delivery nests like ordinary calls: A's handler raises INNER, which goes to A, B and C before
// the outer walk moves on to B.
TEST_F(EventControllerTest, AnEventRaisedInAHandlerIsDeliveredCompletelyFirst) {
    Scene scene;
    Probe* a = nullptr;
    scene.Instantiate(BusTemplate([&](SceneObject& bus) {
        a = AddProbe(bus, "A", journal);
        AddProbe(bus, "B", journal);
        AddProbe(bus, "C", journal);
    }));
    a->onEvent = [](std::string_view e, EventParam&) {
        // A receives INNER as well, so without this test of the name its handler would raise INNER
        // again without end.
        if (e == "OUTER") EventController::RaiseEvent("INNER");
    };
    journal.clear();
    EventController::RaiseEvent("OUTER");
    EXPECT_EQ(journal, (Journal{"A OUTER", "A INNER", "B INNER", "C INNER", "B OUTER", "C OUTER"}));
}

TEST_F(EventControllerTest, EveryListenerGetsItsOwnCopyOfThePayload) {
    Scene scene;
    Probe *a = nullptr, *b = nullptr;
    scene.Instantiate(BusTemplate([&](SceneObject& bus) {
        a = AddProbe(bus, "A", journal);
        b = AddProbe(bus, "B", journal);
    }));
    // The first listener scribbles on its copy; the second must not see it.
    a->onEvent = [](std::string_view, EventParam& p) { p.p0 = 99; };
    // Its address serves as the sender; the value is not read.
    int sender = 0;
    struct Case {
        const char* what;
        EventParam param;
        bool hasSender;
        // Null means that the listener must find p0 empty; otherwise it points to the expected
        // value.
        const int* p0;
    };
    // Case stores a pointer to this, so it has to live as long as the table.
    int seven = 7;
    std::vector<Case> cases = {
        {"all null", EventParam{}, false, nullptr},
        {"nullptr sender is null", EventParam(nullptr), false, nullptr},
        {"sender only", EventParam(&sender), true, nullptr},
        {"sender and values", EventParam(&sender, 7, std::string("name"), true), true, &seven},
    };
    for (const Case& c : cases) {
        // Received payloads pile up over the cases, and the size check below expects exactly the
        // one of this case.
        b->received.clear();
        EventController::RaiseEvent(EventList::SAVE_DATA, c.param);
        ASSERT_EQ(b->received.size(), 1u) << c.what;
        const EventParam& got = b->received.front();
        EXPECT_EQ(got.sender.has_value(), c.hasSender) << c.what;
        // The one case with a p0 also carries "name" and true, so p1 and p2 are checked here too.
        // A new case with a p0 needs the same two values or its own checks.
        if (c.p0) {
            ASSERT_NE(EventParam::As<int>(got.p0), nullptr) << c.what;
            EXPECT_EQ(*EventParam::As<int>(got.p0), *c.p0) << c.what;
            EXPECT_EQ(*EventParam::As<std::string>(got.p1), "name");
            EXPECT_EQ(*EventParam::As<bool>(got.p2), true);
        } else {
            // A has just written 99 into its own copy, so an empty p0 here proves that B's payload
            // is separate.
            EXPECT_FALSE(got.p0.has_value()) << c.what;
        }
        EXPECT_FALSE(got.p4.has_value()) << c.what;
    }
}

// With a consent component in the scene the bus stops after locating its controllers, and awake,
// start, updates and events all wait until consent is granted.
TEST_F(EventControllerTest, ConsentHoldsEveryPhaseAndEventsAreNotKept) {
    EventController::RaiseEvent("NO_BUS");  // nothing to deliver to, nothing kept
    Scene scene;
    // Has to exist before the bus is instantiated, because the bus has already asked once by the
    // time Instantiate returns.
    auto* gate = scene.CreateObject("Consent")->AddComponent<ConsentProbe>();
    Probe* a = nullptr;
    SceneObject* busObject = scene.Instantiate(BusTemplate([&](SceneObject& bus) {
        a = AddProbe(bus, "A", journal);
        AddProbe(bus, "B", journal);
    }));
    auto* bus = busObject->GetComponent<EventController>();
    EXPECT_EQ(gate->asked, 1);
    EXPECT_TRUE(bus->IsWaitingForConsent());
    // While it waits, the bus keeps its own object switched off; granting consent switches it on
    // again.
    EXPECT_FALSE(busObject->ActiveSelf());
    EXPECT_EQ(journal, (Journal{"locate A", "locate B"}));

    FrameLoop loop(scene);
    // Raised during the wait, so it is lost: the final journal holds no line for it, even after
    // consent.
    EventController::RaiseEvent("BEFORE_CONSENT");
    loop.RunFrame(FRAME);
    loop.RunFrame(FRAME);
    EXPECT_EQ(journal, (Journal{"locate A", "locate B"}));
    EXPECT_EQ(a->updates, 0);

    gate->Grant();
    gate->Grant();  // a second completion must not run the phases again
    EXPECT_TRUE(busObject->ActiveSelf());
    EXPECT_FALSE(bus->IsWaitingForConsent());
    loop.RunFrame(FRAME);
    EventController::RaiseEvent("AFTER_CONSENT");
    EXPECT_EQ(journal, (Journal{"locate A", "locate B", "awake A", "awake B", "start A", "start B",
                                "A AFTER_CONSENT", "B AFTER_CONSENT"}));
    // One update for the one frame after consent; the two frames run during the wait are not made
    // up for.
    EXPECT_EQ(a->updates, 1);
}

// Both buses are created under one root within a single Instantiate, so neither is a leftover of
// an earlier load. Neither becomes the instance, and even the locate phase is skipped, which
// leaves the journal empty.
TEST_F(EventControllerTest, TwoNewBusesInOneSceneStopWithAnError) {
    Scene scene;
    scene.Instantiate({"World", [&](SceneObject& root) {
                           Scene& s = root.GetScene();
                           SceneObject* first = s.CreateObject("Bus1", &root);
                           first->AddComponent<EventController>();
                           AddProbe(*first, "A", journal);
                           SceneObject* second = s.CreateObject("Bus2", &root);
                           second->AddComponent<EventController>();
                           AddProbe(*second, "B", journal);
                       }});
    FrameLoop loop(scene);
    loop.RunFrame(FRAME);
    EventController::RaiseEvent("ANY");
    EXPECT_GE(LogCount(LogLevel::Error, "More than 1 EventController on Scene"), 1);
    EXPECT_EQ(EventController::Instance(), nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(LogCount(LogLevel::Info, "EventController Awake"), 0);
}

// Two opposite rules meet at a reload: the newer bus replaces the one carried over, whereas the
// older static container wins over the newer one.
TEST_F(EventControllerTest, ACarriedOverBusGivesWayAndTheFirstStaticContainerStays) {
    Scene scene;
    FrameLoop loop(scene);
    Probe* p1 = nullptr;
    scene.Instantiate(
        StaticTemplate([&](SceneObject& node) { AddProbe(node, "S1", journal); }, "Static1"));
    SceneObject* bus1 = scene.Instantiate(
        BusTemplate([&](SceneObject& bus) { p1 = AddProbe(bus, "P1", journal); }, true, "Bus1"));
    loop.RunFrame(FRAME);
    // The raw pointers cannot be examined once their objects are gone; a weak reference can, and
    // it turns false.
    WeakRef<Probe> firstProbe(p1);
    WeakRef<SceneObject> firstBus(bus1);

    journal.clear();
    scene.Reload([&](Scene& s) {
        s.Instantiate(
            StaticTemplate([&](SceneObject& node) { AddProbe(node, "S2", journal); }, "Static2"));
        s.Instantiate(
            BusTemplate([&](SceneObject& bus) { AddProbe(bus, "P2", journal); }, false, "Bus2"));
    });
    // Bus2 is the current instance as soon as Reload returns, one frame before the old bus is
    // really destroyed.
    EXPECT_EQ(EventController::Instance(), scene.Find("Bus2")->GetComponent<EventController>());
    loop.RunFrame(FRAME);  // the replaced bus and the second container go at the flush
    EXPECT_FALSE(firstBus);
    EXPECT_FALSE(firstProbe);
    EXPECT_NE(scene.Find("Static1"), nullptr);
    EXPECT_EQ(scene.Find("Static2"), nullptr);

    journal.clear();
    EventController::RaiseEvent("AFTER_LOAD");
    // S1 was set up alongside the first bus, yet the second one serves it, and still ahead of its
    // own children.
    EXPECT_EQ(journal, (Journal{"S1 AFTER_LOAD", "P2 AFTER_LOAD"}));
}

// At scale 1 the 0.5 s take 30 frames of 1/60 s, so an event raised after frame 1 arrives in frame
// 31. At scale 0.5 each frame yields half the game time, so it takes 60 frames and arrives in
// frame 61.
TEST_F(EventControllerTest, ADelayedEventWaitsGameTimeAndIsDroppedWithItsBus) {
    struct Case {
        float timeScale;
        int64_t frame;  // frame of delivery for 0.5 s raised after frame 1
    };
    for (Case c : {Case{1.0f, 31}, Case{0.5f, 61}}) {
        // SetUp runs once per test, not per round, so each round resets the engine itself, before
        // its Scene exists.
        EngineState::Reset();
        Scene scene;
        FrameLoop loop(scene);
        Probe* a = nullptr;
        scene.Instantiate(BusTemplate([&](SceneObject& bus) { a = AddProbe(bus, "A", journal); }));
        loop.RunFrame(FRAME);
        Time::SetTimeScale(c.timeScale);
        EventController::RaiseEventDelay(0.5f, "LATER", EventParam(nullptr, 42));
        // 80 frames go past both delivery frames, so a second delivery soon after would show up in
        // the size check.
        for (int i = 0; i < 80; ++i) loop.RunFrame(FRAME);
        ASSERT_EQ(a->receivedFrames.size(), 1u) << "scale " << c.timeScale;
        EXPECT_EQ(a->receivedFrames.front(), c.frame) << "scale " << c.timeScale;
        EXPECT_EQ(*EventParam::As<int>(a->received.front().p0), 42);
    }

    // The bus is gone before the wait ends: the listener that outlives it hears nothing.
    EngineState::Reset();
    Scene scene;
    FrameLoop loop(scene);
    Probe* s = nullptr;
    scene.Instantiate(StaticTemplate([&](SceneObject& node) { s = AddProbe(node, "S", journal); }));
    SceneObject* bus = scene.Instantiate(BusTemplate({}));
    loop.RunFrame(FRAME);
    // 0.1 s is about 6 frames. The 20 frames below exceed that, so silence means the event was
    // dropped and is not merely still waiting.
    EventController::RaiseEventDelay(0.1f, "LATER");
    scene.Destroy(bus);
    for (int i = 0; i < 20; ++i) loop.RunFrame(FRAME);
    EXPECT_TRUE(s->received.empty());
    EXPECT_EQ(EventController::Instance(), nullptr);
}

// Covers listeners that vanish between two events, and a bus that vanishes in the middle of
// delivering one.
TEST_F(EventControllerTest, DestroyedControllersAndADestroyedBusAreSkippedSafely) {
    Scene scene;
    FrameLoop loop(scene);
    Probe *a = nullptr, *b = nullptr;
    scene.Instantiate(BusTemplate([&](SceneObject& bus) {
        a = AddProbe(bus, "A", journal);
        b = AddProbe(bus, "B", journal);
        AddProbe(bus, "C", journal);
    }));
    loop.RunFrame(FRAME);
    scene.Destroy(&b->Owner());
    // Destroy takes effect at the flush within a frame, so B is gone after this call and its
    // pointer must not be used again.
    loop.RunFrame(FRAME);
    journal.clear();
    EventController::RaiseEvent("AFTER_DESTROY");
    loop.RunFrame(FRAME);
    EXPECT_EQ(journal, (Journal{"A AFTER_DESTROY", "C AFTER_DESTROY"}));

    // A handler that reloads the scene takes the bus and the rest of its listeners with it.
    a->onEvent = [&scene](std::string_view, EventParam&) { scene.Reload({}); };
    journal.clear();
    EventController::RaiseEvent("RELOAD");
    // C was due after B's old place but went with the reload, so delivery has to end after A
    // without touching the bus or its list again.
    EXPECT_EQ(journal, (Journal{"A RELOAD"}));
    EXPECT_EQ(EventController::Instance(), nullptr);
}

}  // namespace
}  // namespace vyr::test
