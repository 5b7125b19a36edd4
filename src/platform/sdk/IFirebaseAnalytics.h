#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkParameter.h"

namespace vyr {

/// The outcome of the analytics SDK's dependency check; `Available` (0) alone means ready.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// The status's name, e.g. "UnavailableOther", for logs.
std::string_view DependencyStatusName(DependencyStatus status);

struct DependencyResult {
    bool success = false;  ///< status == Available
    DependencyStatus status = DependencyStatus::UnavailableOther;
};

/// Runs on the main thread, in a drain after the call that asked for it.
using DependencyCallback = std::function<void(const DependencyResult&)>;

/// The analytics SDK (Firebase app and Firebase Analytics): the start-up check, the app's id,
/// event logging with typed parameters and user properties. Main thread only.
class IFirebaseAnalytics {
public:
    /// Names of the SDK's standard value and currency parameters.
    static constexpr std::string_view PARAMETER_VALUE = "value";
    static constexpr std::string_view PARAMETER_CURRENCY = "currency";

    virtual ~IFirebaseAnalytics() = default;

    /// Checks (and where possible fixes) what the SDK needs; `done` runs once, asynchronously
    /// on the main thread, never inside this call. Events may be logged once it reported
    /// Available.
    virtual void CheckAndFixDependencies(DependencyCallback done) = 0;
    /// The default app's id (a setting; callers decide whether it may be logged).
    virtual std::string AppId() const = 0;
    /// Logs an event with its parameters in order. Only after a successful dependency check.
    virtual void LogEvent(std::string_view name, const SdkParameters& parameters) = 0;
    /// Sets a user property to a text value.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace vyr
