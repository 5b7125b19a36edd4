#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/ITimeServer.h"

namespace vyr {

class Component;

/// The server clock: asks the time server (a GET answering decimal Unix seconds) for the time
/// now. A held answer advances with the real-time clock until the next one, and stays while a
/// new request runs, so readers never flip to the device clock mid-request; without any
/// answer, readers get the device clock. The address must be https (or loopback http, for
/// local test servers); it is a setting and never logged, and neither is an answer. Main
/// thread only.
class TimeServerModule final : public ITimeServer {
public:
    /// Bodies longer than this are no time (a decimal int64 fits in 20 characters).
    static constexpr std::size_t MAX_BODY_BYTES = 64;
    /// The latest instant accepted: 9999-12-31 23:59:59 UTC.
    static constexpr int64_t MAX_UNIX_SECONDS = 253'402'300'799;

    /// `runner` runs the refresh routine and must outlive the module (the hub).
    explicit TimeServerModule(Component& runner, HttpClientSettings http = DefaultHttp());
    ~TimeServerModule() override;

    static HttpClientSettings DefaultHttp();

    void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
    /// From the next frame on, asks whenever `delayTime` real seconds have passed since the last
    /// request (at once the first time).
    void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) override;
    /// Offline: `callback(true)` at once, no network. Otherwise a GET; the callback gets whether
    /// an answer came and read as a time. A request made while one runs is dropped.
    void RequestTimeNow(std::function<void(bool)> callback) override;
    bool IsHaveTimeNow() const override { return m_Answer.has_value(); }
    DateTime GetTimeNowToLocal() const override;
    DateTime GetTimeNow() const override;
    /// Takes an https address (loopback http allowed); anything else is refused with a log
    /// line and the endpoint stays as it was. Empty: no server (requests fail).
    bool SetServerURL(std::string_view url) override;

    /// The seconds of a body, or none: decimal digits (surrounding white space allowed) of an
    /// instant from 1970 to the year 9999.
    static std::optional<int64_t> ParseUnixSeconds(std::string_view body);

    TimeCheckType CheckType() const { return m_TimeCheckType; }
    /// The endpoint in use (inspection; never log it).
    const std::string& ServerURL() const { return m_ServerURL; }
    bool IsRequesting() const { return m_IsRequesting; }

private:
    struct Answer {
        DateTime utc;
        DateTime local;
        double realTime = 0.0;
    };

    Routine AutoRequest(std::function<void(bool)> callback);
    void OnResponse(const HttpResponse& response, double startedAt,
                    const std::function<void(bool)>& callback);

    Component& m_Runner;
    HttpClient m_Http;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
    std::string m_ServerURL;
    std::optional<Answer> m_Answer;
    bool m_IsRequesting = false;
    std::optional<double> m_LastRequestTime;
    float m_TimeDelayRequest = 60.0f;
    RoutineId m_AutoRoutine = 0;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
