#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/sdk/RemoteConfigValue.h"

namespace vyr {

enum class LastFetchStatus {
    NoFetchYet = 0,
    Success = 1,
    Failure = 2,
    Pending = 3,
};

enum class FetchFailureReason {
    None = 0,       ///< the last fetch did not fail
    Error = 1,      ///< the source could not be read or held no valid configuration
    Throttled = 2,  ///< the source asked to be left alone until `throttledEndTimeUtc`
};

/// What the SDK knows about its fetches. Times are on the UTC clock (DateTime ticks);
/// DateTime() (tick 0) when there is none.
struct RemoteFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFailureReason = FetchFailureReason::None;
    DateTime throttledEndTimeUtc;
    /// When the last successful fetch completed.
    DateTime lastFetchTimeUtc;
};

struct RemoteFetchResult {
    bool success = false;
    /// Why it failed, for logs (never the source's address); empty on success.
    std::string error;
};

using RemoteFetchCallback = std::function<void(const RemoteFetchResult&)>;
/// `activated` is true when fetched values became current, false when there was nothing new.
using RemoteActivateCallback = std::function<void(bool activated)>;

/// The remote-configuration SDK (Firebase Remote Config): defaults, fetch, activate, keys and
/// values, fetch info. Fetched values become current only on Activate. Main thread only;
/// completions run on the main thread, never inside the call that started them.
class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;

    /// Replaces the defaults (key to text value) answered where nothing was fetched.
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Fetches the values; a fetch that succeeded less than `cacheLifetimeSeconds` ago is
    /// answered from it (0 always fetches). Exactly one completion per call; calls made while
    /// a fetch is pending complete with it.
    virtual void Fetch(double cacheLifetimeSeconds, RemoteFetchCallback done) = 0;
    /// Makes the last fetched values current, at once; `done` (may be empty) follows later.
    virtual void Activate(RemoteActivateCallback done = {}) = 0;
    /// Every key that has a current or default value, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    /// The current value of `key`: fetched, else default, else the static empty value.
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    virtual RemoteFetchInfo Info() const = 0;
};

}  // namespace vyr
