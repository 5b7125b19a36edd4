/*
 * Covers two ways to react to something later: a routine that sleeps until an event handler
 * releases its waiter, and a signal that calls its handlers in order. The routine runs on the
 * frame loop, so it resumes in the frame after the event. The signal calls its handlers directly
 * inside Invoke.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BusProbes.h"
#include "FrameworkFixture.h"
#include "framework/EventYieldWait.h"
#include "framework/Signal.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Time.h"

namespace vyr::test {
namespace {

class HooksTest : public FrameworkTest {};

class Host : public Component {};

TEST_F(HooksTest, ARoutineWaitsForAnEventThroughItsWaiter) {
    Journal journal;
    Scene scene;
    FrameLoop loop(scene);
    Probe* listener = nullptr;
    scene.Instantiate(
        BusTemplate([&](SceneObject& bus) { listener = AddProbe(bus, "Tutorial", journal); }));
    auto* host = scene.CreateObject("Host")->AddComponent<Host>();

    // What the tutorial does: one waiter per awaited name, cleared when the event comes.
    auto waiter = std::make_shared<EventYieldWait>();
    EventYieldWait plain;
    // The shared waiter is captured by value and kept alive by the handler; `plain` is a local
    // captured by reference.
    listener->onEvent = [waiter, &plain](std::string_view e, EventParam&) {
        if (e == "GAMEPLAY_TUTORIAL_STEP_1") waiter->isKeepWaiting = false;
        if (e == "NEXT") plain.isKeepWaiting = false;
    };
    std::vector<int64_t> resumed;
    // A coroutine lambda reads its captures through the closure object, so `steps` must stay a
    // named local for as long as the routine runs.
    auto steps = [&]() -> Routine {
        co_await EventYieldWait::Until(waiter);
        resumed.push_back(Time::FrameCount());
        co_await plain.Until();
        resumed.push_back(Time::FrameCount());
    };
    host->StartRoutine(steps());

    for (int i = 0; i < 5; ++i) loop.RunFrame(1.0 / 60);
    EXPECT_TRUE(resumed.empty());
    EventController::RaiseEvent("GAMEPLAY_TUTORIAL_STEP_1");
    loop.RunFrame(1.0 / 60);
    EventController::RaiseEvent("NEXT");
    loop.RunFrame(1.0 / 60);
    // The first event comes after frame 5 and the second after frame 6.
    EXPECT_EQ(resumed, (std::vector<int64_t>{6, 7}));
}

TEST_F(HooksTest, SignalsCallInOrderAndTakeChangesFromTheNextInvoke) {
    Signal<int> onShow;
    std::vector<std::string> calls;
    int first = onShow.Add([&](int v) { calls.push_back("first " + std::to_string(v)); });
    int added = 0;
    onShow.Add([&](int v) {
        // Without the check on `added`, every Invoke would add another "late" handler.
        calls.push_back("second " + std::to_string(v));
        if (!added)
            added = onShow.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
        onShow.Remove(first);
    });
    // A null handler gets id 0, which lets `added` use 0 for "not added yet".
    EXPECT_EQ(onShow.Add(nullptr), 0);

    onShow.Invoke(1);
    onShow.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2"}));
    onShow.RemoveAll();
    onShow.Invoke(3);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(onShow.Empty());
}

}  // namespace
}  // namespace vyr::test
