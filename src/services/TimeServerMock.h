#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/routine/RoutineScheduler.h"
#include "services/ITimeServer.h"

namespace vyr {

class Component;

/// The server clock where no time server is connected: the device clock. Every request
/// succeeds at once, as the offline check type does, so the hub's retention counters and its
/// "Service.UPDATE_TIME_SERVER" tick keep working; the automatic refresh asks again every
/// interval of real time. Main thread only.
class TimeServerMock final : public ITimeServer {
public:
    /// `runner` runs the refresh routine and must outlive it (the hub).
    explicit TimeServerMock(Component& runner) : m_Runner(runner) {}
    ~TimeServerMock() override;

    void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
    /// Starts a routine that, from the next frame on, asks whenever the interval has passed.
    void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) override;
    /// Calls `callback(true)` at once.
    void RequestTimeNow(std::function<void(bool)> callback) override;
    bool IsHaveTimeNow() const override { return false; }
    DateTime GetTimeNowToLocal() const override { return DateTime::Now(); }
    DateTime GetTimeNow() const override { return DateTime::Now(); }
    /// Keeps the address (there is no server to ask); logs "Set server url: " + url.
    void SetServerURL(std::string_view url) override;

    TimeCheckType CheckType() const { return m_TimeCheckType; }
    const std::string& ServerURL() const { return m_ServerURL; }

private:
    Routine AutoRequest(std::function<void(bool)> callback);

    Component& m_Runner;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
    std::string m_ServerURL;
    float m_TimeDelayRequest = 60.0f;
    std::optional<double> m_LastRequestTime;
    RoutineId m_AutoRoutine = 0;
};

}  // namespace vyr
