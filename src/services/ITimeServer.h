#pragma once

#include <functional>
#include <string_view>

#include "platform/core/DateTime.h"
#include "services/TimeCheckType.h"

namespace vyr {

/// The server clock: asks a time server for the time now and falls back to the device clock.
/// Callbacks run on the main thread. Main thread only.
class ITimeServer {
public:
    virtual ~ITimeServer() = default;

    virtual void SetCheckType(TimeCheckType checkType) = 0;
    /// Keeps asking every `delayTime` seconds of real time; `callback(success)` after each.
    virtual void RequestTimeAuto(float delayTime, std::function<void(bool)> callback) = 0;
    /// Asks once; a request made while one runs is dropped without a callback.
    virtual void RequestTimeNow(std::function<void(bool)> callback) = 0;
    /// A server answer is held.
    virtual bool IsHaveTimeNow() const = 0;
    /// The server's time at its answer in local time, else the device clock's local time.
    virtual DateTime GetTimeNowToLocal() const = 0;
    /// The server's time at its answer in UTC, else the device clock's local time.
    virtual DateTime GetTimeNow() const = 0;
    /// Replaces the endpoint; false (and the endpoint unchanged) when the address may not be
    /// used.
    virtual bool SetServerURL(std::string_view url) = 0;
};

}  // namespace vyr
