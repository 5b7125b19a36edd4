/*
 * Keeps a clock set by a time server. `RequestTimeNow` sends the request and `OnResponse` stores a
 * valid reply together with the real-time reading at its arrival; the two getters add the real
 * time elapsed since then. `RequestTimeAuto` runs a routine that repeats the request, sharing the
 * time of the last request with manual calls. A failed request leaves the held answer in place, so
 * the clock runs on from the older one.
 */
#include "services/TimeServerModule.h"

#include "persistence/NumberText.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/HttpUrlPolicy.h"
#include "platform/scene/Component.h"

namespace vyr {

namespace {

// `seconds` must already be bounded, as `ParseUnixSeconds` does, so that the multiplication stays
// in range.
DateTime UtcOfUnix(int64_t seconds) {
    return DateTime(DateTime::UNIX_EPOCH_TICKS + seconds * DateTime::TICKS_PER_SECOND);
}

}  // namespace

TimeServerModule::TimeServerModule(Component& runner, HttpClientSettings http)
    : m_Runner(runner), m_Http(std::move(http)) {}

// The routine works through `this`, so it must not be resumed once the module is gone. An id of 0
// means none was started.
TimeServerModule::~TimeServerModule() {
    if (m_AutoRoutine) RoutineScheduler::Stop(m_AutoRoutine);
}

HttpClientSettings TimeServerModule::DefaultHttp() {
    HttpClientSettings settings;
    settings.timeoutSeconds = 10.0f;
    settings.connectTimeoutSeconds = 5.0f;
    settings.maxBodyBytes = MAX_BODY_BYTES;
    return settings;
}

bool TimeServerModule::SetServerURL(std::string_view url) {
    if (url.empty()) {
        m_ServerURL.clear();
        Log::Info("Set server url: (none)");
        return true;
    }
    const HttpUrlVerdict verdict = HttpUrlPolicy::Check(url);
    if (!verdict.allowed) {
        // The address stays out of the log: endpoints are settings.
        Log::Warning("Time server address ignored: " + verdict.reason);
        return false;
    }
    // The policy's own form of the address is kept, not the caller's text. An answer already held
    // stays valid across the change.
    m_ServerURL = verdict.url;
    Log::Info("Set server url: (set)");
    return true;
}

std::optional<int64_t> TimeServerModule::ParseUnixSeconds(std::string_view body) {
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = body.find_last_not_of(" \t\r\n");
    const std::string_view digits = body.substr(first, last - first + 1);
    // Checked before the conversion so that signs, fractions and inner spaces are refused: "
    // 1700000000\n" passes, while "-5", "1.5" and "1 2" do not.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> seconds = NumberText::ParseLong(digits);
    if (!seconds || *seconds > MAX_UNIX_SECONDS) return std::nullopt;
    return seconds;
}

// An answer stored at real time 100.0 and read at 160.5 is moved on by 60.5 seconds; the device's
// date plays no part.
DateTime TimeServerModule::GetTimeNowToLocal() const {
    if (!m_Answer) return DateTime::Now();
    return m_Answer->local.AddSeconds(Time::RealtimeSinceStartup() - m_Answer->realTime);
}

DateTime TimeServerModule::GetTimeNow() const {
    if (!m_Answer) return DateTime::UtcNow();
    return m_Answer->utc.AddSeconds(Time::RealtimeSinceStartup() - m_Answer->realTime);
}

void TimeServerModule::RequestTimeNow(std::function<void(bool)> callback) {
    // A dropped request returns before the time stamp is taken, and its callback is not called.
    if (m_IsRequesting) return;
    // Stamped before the early exits, so that an offline or serverless request also makes the
    // automatic refresh wait a full interval instead of asking every frame.
    m_LastRequestTime = Time::RealtimeSinceStartup();
    if (m_TimeCheckType == TimeCheckType::AllOffline) {
        if (callback) callback(true);
        return;
    }
    if (m_ServerURL.empty()) {
        Log::Info("Error get time server: no time server is set");
        if (callback) callback(false);
        return;
    }
    m_IsRequesting = true;
    const double startedAt = Time::RealtimeSinceStartup();
    // The client dies with this module and runs no completion after that.
    m_Http.Get(m_ServerURL,
               [this, startedAt, callback = std::move(callback)](const HttpResponse& response) {
                   OnResponse(response, startedAt, callback);
               });
}

void TimeServerModule::OnResponse(const HttpResponse& response, double startedAt,
                                  const std::function<void(bool)>& callback) {
    // Cleared before any callback runs, so a callback may start the next request itself.
    m_IsRequesting = false;
    Log::Info("time run:" + std::to_string(Time::RealtimeSinceStartup() - startedAt));
    // Neither a failure nor a body is reported as a time: the caller hears false.
    if (!response.success) {
        Log::Info("Error get time server: " + response.error);
        if (callback) callback(false);
        return;
    }
    const std::optional<int64_t> seconds = ParseUnixSeconds(response.body);
    if (!seconds) {
        Log::Info("error to long");
        if (callback) callback(false);
        return;
    }
    // Both forms come from the same second and share one real-time reading, which keeps the UTC
    // and local clocks in step.
    m_Answer = Answer{UtcOfUnix(*seconds), DateTime::FromUnixSecondsLocal(*seconds),
                      Time::RealtimeSinceStartup()};
    Log::Info("Time Server now:" + m_Answer->utc.ToString());
    Log::Info("Time Server to Local now:" + m_Answer->local.ToString());
    if (callback) callback(true);
}

void TimeServerModule::RequestTimeAuto(float delayTime, std::function<void(bool)> callback) {
    m_TimeDelayRequest = delayTime;
    // The old routine is stopped first, so just one refresh loop runs, with the newest callback.
    if (m_AutoRoutine) RoutineScheduler::Stop(m_AutoRoutine);
    m_AutoRoutine = m_Runner.StartRoutine(AutoRequest(std::move(callback)));
}

Routine TimeServerModule::AutoRequest(std::function<void(bool)> callback) {
    while (true) {
        co_await WaitFrame{};
        const double now = Time::RealtimeSinceStartup();
        // With a delay of 60 and a last request at 100, the first frame at 160 or later asks. If a
        // request is still running then, the call is dropped and tried again each frame until it
        // ends.
        if (!m_LastRequestTime || now - *m_LastRequestTime >= m_TimeDelayRequest) {
            // The callback is passed as a copy because the loop needs it again for later requests.
            RequestTimeNow(callback);
        }
    }
}

}  // namespace vyr
