#pragma once

#include <functional>

namespace vyr {

/// A fixed-step accumulator that any per-frame update can drive: each `Update` pays the frame's
/// time into a timer and calls the callback once per whole step owed. With a budget
/// (`MaxAllowedTimeStep`, real seconds, 0 = none) one update stops calling once the budget of
/// real time is spent, and the debt carries over to the next update.
///
/// Invalid set-up throws `std::invalid_argument`: a missing callback ("CustomFixedUpdate needs
/// a valid callback"), a step of 0 or less ("TimeStep needs to be greater than 0"), or a step
/// that is not finite ("TimeStep needs to be finite").
class CustomFixedUpdate {
public:
    using Callback = std::function<void(float step)>;
    /// Real seconds now; injectable so the budget can be tested without sleeping.
    using RealClock = std::function<double()>;

    static constexpr float MIN_STEP = 0.000001f;

    /// Step 0.01 s.
    explicit CustomFixedUpdate(Callback callback);
    CustomFixedUpdate(float timeStep, Callback callback, float maxAllowedTimeStep = 0.0f);
    /// Step 1 / fps.
    CustomFixedUpdate(Callback callback, float fps, float maxAllowedTimeStep = 0.0f);

    /// The step in seconds, never below `MIN_STEP`.
    float deltaTime() const { return m_Step; }
    /// Clamps to at least `MIN_STEP`; a non-finite value throws.
    void SetDeltaTime(float step);
    /// Steps per second (1 / step).
    float updateRate() const { return 1.0f / m_Step; }
    /// Stores max(1 / rate, MIN_STEP); a rate of 0 or less, or not finite, throws.
    void SetUpdateRate(float rate);
    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float seconds) { m_MaxAllowedTimeStep = seconds; }

    /// Pays `aDeltaTime` seconds and calls the callback for every step owed (within budget).
    void Update(float aDeltaTime);
    /// `Update` with the frame's duration.
    void Update();

    void SetRealClock(RealClock clock);

private:
    static float CheckedStep(float step);

    Callback m_Callback;
    float m_Step = 0.01f;
    float m_MaxAllowedTimeStep = 0.0f;
    double m_Timer = 0.0;
    RealClock m_RealClock;
};

}  // namespace vyr
