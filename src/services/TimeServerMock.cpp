/*
 * Stands in for a time server by answering each request with success and recording when it was
 * made. RequestTimeAuto runs a routine that compares that record with the interval, so a manual
 * request also postpones the next automatic one.
 */
#include "services/TimeServerMock.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace vyr {

TimeServerMock::~TimeServerMock() {
    if (m_AutoRoutine) RoutineScheduler::Stop(m_AutoRoutine);
}

void TimeServerMock::SetServerURL(std::string_view url) {
    m_ServerURL = std::string(url);
    Log::Info("Set server url: " + m_ServerURL);
}

void TimeServerMock::RequestTimeNow(std::function<void(bool)> callback) {
    m_LastRequestTime = Time::RealtimeSinceStartup();
    if (callback) callback(true);
}

void TimeServerMock::RequestTimeAuto(float delayTime, std::function<void(bool)> callback) {
    m_TimeDelayRequest = delayTime;
    // Stops the earlier routine, so two loops never run side by side.
    if (m_AutoRoutine) RoutineScheduler::Stop(m_AutoRoutine);
    m_AutoRoutine = m_Runner.StartRoutine(AutoRequest(std::move(callback)));
}

Routine TimeServerMock::AutoRequest(std::function<void(bool)> callback) {
    while (true) {
        co_await WaitFrame{};
        const double now = Time::RealtimeSinceStartup();
        // Without an earlier request it asks on the first pass. With an interval of 60 and a
        // request at 100, the next comes on the first frame at 160 or later.
        if (!m_LastRequestTime || now - *m_LastRequestTime >= m_TimeDelayRequest) {
            RequestTimeNow(callback);
        }
    }
}

}  // namespace vyr
