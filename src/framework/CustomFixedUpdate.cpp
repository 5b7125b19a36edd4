/*
 * Drives a callback at a fixed step from uneven frame times. `Update` subtracts the frame time
 * from a timer, and each callback adds one step back until the timer is no longer negative. The
 * remainder stays for the next call, whether it is time paid ahead or debt left by the real-time
 * budget.
 */
#include "framework/CustomFixedUpdate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/Time.h"

namespace vyr {

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CustomFixedUpdate::CustomFixedUpdate(Callback callback)
    : CustomFixedUpdate(0.01f, std::move(callback)) {}

CustomFixedUpdate::CustomFixedUpdate(float timeStep, Callback callback, float maxAllowedTimeStep)
    : m_Callback(std::move(callback)),
      m_MaxAllowedTimeStep(maxAllowedTimeStep),
      m_RealClock(SteadySeconds) {
    if (!m_Callback) throw std::invalid_argument("CustomFixedUpdate needs a valid callback");
    m_Step = CheckedStep(timeStep);
}

CustomFixedUpdate::CustomFixedUpdate(Callback callback, float fps, float maxAllowedTimeStep)
    : CustomFixedUpdate(1.0f / fps, std::move(callback), maxAllowedTimeStep) {}

float CustomFixedUpdate::CheckedStep(float step) {
    if (std::isnan(step) || step <= 0.0f)
        throw std::invalid_argument("TimeStep needs to be greater than 0");
    // 1 / 0 fps: one call with an infinite step, then never again.
    if (!std::isfinite(step)) throw std::invalid_argument("TimeStep needs to be finite");
    // The floor keeps the timer moving; a zero step would never end the loop in `Update`.
    return std::max(step, MIN_STEP);
}

// Unlike the constructors, this accepts zero or negative steps and raises them to `MIN_STEP`.
void CustomFixedUpdate::SetDeltaTime(float step) {
    if (!std::isfinite(step)) throw std::invalid_argument("TimeStep needs to be finite");
    m_Step = std::max(step, MIN_STEP);
}

void CustomFixedUpdate::SetUpdateRate(float rate) {
    // 1 / rate would give an infinite or a negative step, i.e. no calls or a call storm.
    if (std::isnan(rate) || rate <= 0.0f)
        throw std::invalid_argument("TimeStep needs to be greater than 0");
    if (!std::isfinite(rate)) throw std::invalid_argument("TimeStep needs to be finite");
    m_Step = std::max(1.0f / rate, MIN_STEP);
}

void CustomFixedUpdate::SetRealClock(RealClock clock) {
    m_RealClock = clock ? std::move(clock) : RealClock(SteadySeconds);
}

void CustomFixedUpdate::Update(float aDeltaTime) {
    m_Timer -= aDeltaTime;
    if (m_MaxAllowedTimeStep <= 0.0f) {
        // With step 0.01, a first frame of 0.016 runs two calls: -0.016, -0.006, then 0.004 is
        // left as credit.
        while (m_Timer < 0.0) {
            m_Callback(m_Step);
            m_Timer += m_Step;
        }
        return;
    }
    double entry = m_RealClock();
    // The clock is read between calls, so one slow callback can overrun the budget.
    while (m_Timer < 0.0 && m_RealClock() - entry < m_MaxAllowedTimeStep) {
        m_Callback(m_Step);
        m_Timer += m_Step;
    }
}

void CustomFixedUpdate::Update() {
    Update(Time::DeltaTime());
}

}  // namespace vyr
