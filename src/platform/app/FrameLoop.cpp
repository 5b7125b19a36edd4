#include "platform/app/FrameLoop.h"

#include "platform/app/Application.h"
#include "platform/core/EngineState.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/PaintQueue.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ApplicationFocus.h"
#include "platform/ui/EventSystem.h"

namespace vyr {

namespace {

/// Real seconds of each frame given to painting deferred art ahead of its first showing: small
/// beside a 60 Hz frame, enough to have every screen ready within a few seconds.
constexpr double IDLE_PAINT_SECONDS = 0.003;

std::function<void(double)>& FrameObserver() {
    static std::function<void(double)> observer;
    return observer;
}

const EngineState::Facility kFrameObserver{[] { FrameObserver() = {}; },
                                           EngineState::Order::Holders};

}  // namespace

void FrameLoop::SetFrameObserver(std::function<void(double realElapsed)> observer) {
    FrameObserver() = std::move(observer);
}

FrameLoop::FrameLoop(Scene& scene) : m_Scene(scene) {
    m_FocusListener = Application::AddFocusListener([this](bool focused) {
        // A finger or button held while focus goes never comes back up; release it cancelled.
        if (!focused) Input::FeedReleaseAll();
        ApplicationFocus::RaiseFocus(m_Scene, focused);
    });
    m_PauseListener = Application::AddPauseListener(
        [this](bool paused) { ApplicationFocus::RaisePause(m_Scene, paused); });
}

FrameLoop::~FrameLoop() {
    Application::RemoveListener(m_FocusListener);
    Application::RemoveListener(m_PauseListener);
}

void FrameLoop::RunFrame(double realElapsed, const std::function<void()>& render) {
    if (FrameObserver()) FrameObserver()(realElapsed);
    Time::BeginFrame(realElapsed);
    // Results posted by worker threads (HTTP, SDK callbacks) land before anything reads state.
    MainThreadDispatcher::Drain();

    // 1. Input is routed before the simulation so this frame's touches act in this frame;
    //    the UI sees each pointer event first and the world only what the UI leaves.
    Input::BeginFrame();
    EventSystem::Route(m_Scene);

    // 2. Physics in fixed steps; its reports follow each step so handlers see settled bodies.
    RunFixedSteps();

    // 3. Per-frame logic.
    m_Scene.RunUpdate();

    // 4. Routines and tweens run after the logic that started or awaited them.
    RoutineScheduler::ResumeFrameStep();
    TweenManager::Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());

    // 5. Late update sees this frame's results; end-of-frame work (saves) and the deferred
    //    destruction come last so nothing is freed while a step still holds it.
    m_Scene.RunLateUpdate();
    RoutineScheduler::ResumeEndOfFrameStep();
    m_Scene.FlushDestroyed();

    // 6. Drawing reads the final state of the frame.
    if (render) render();

    // 7. Idle: art not shown yet is painted a little at a time after the frame is out, so a
    //    popup opening later does not stall its first frame painting all of its pictures.
    PaintQueue::PaintFor(IDLE_PAINT_SECONDS);
}

void FrameLoop::RunFixedSteps() {
    m_Accumulator += Time::DeltaTime();
    // A small tolerance keeps 60 Hz frames from drifting into an extra or a missing step.
    constexpr double TOLERANCE = 1e-7;
    while (m_Accumulator + TOLERANCE >= Time::FIXED_STEP) {
        m_Accumulator -= Time::FIXED_STEP;
        Time::SetInFixedStep(true);
        m_Scene.RunFixedUpdate();
        Physics::FixedStep(m_Scene);
        Time::SetInFixedStep(false);
    }
}

}  // namespace vyr
