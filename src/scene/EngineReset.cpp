/*
 * Calls the static reset of one subsystem after another, so that state held in statics does not
 * carry over into the next game of the same process. There is no list to register with:
 * process-wide state that gets no line here survives the reset.
 */
#include "scene/EngineReset.h"

#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "persistence/PlayerPrefs.h"
#include "platform/app/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "ui/NavigateButton.h"

namespace vyr {

void ResetEngine() {
    Pool::ClearAll();
    Controllers::ClearAll();
    BaseBehaviour::SingleClearFind();
    RoutineScheduler::Clear();
    TweenManager::Clear();
    MainThreadDispatcher::Clear();
    Time::Reset();
    Input::Reset();
    EventSystem::Reset();
    InputField::ClearFocus();
    PhysicsLayers::Reset();
    // Gravity is given by value, so it has to match what a fresh process starts with.
    Physics::SetGravity({0.0f, -9.81f});
    Screen::Reset();
    CairoCanvas::SetDrawingEnabled(true);
    Camera::SetMain(nullptr);
    NavigateButton::ResetShared();
    Application::Reset();
    DateTime::SetNowSource({});
    // Skipped when no store is bound, so the reset also works in a process that never bound one.
    if (PlayerPrefs::IsBound()) PlayerPrefs::Unbind();
}

}  // namespace vyr
