#pragma once

#include <functional>
#include <string>

namespace vyr {

struct AdvertisingIdResult {
    bool success = false;
    /// The device's advertising id; empty when there is none. Never to be logged.
    std::string id;
    /// Why there is none, for logs; empty on success.
    std::string error;
};

/// Runs on the main thread, in a drain after the call.
using AdvertisingIdCallback = std::function<void(const AdvertisingIdResult&)>;

/// The device's advertising id. Main thread only.
class IAdvertisingId {
public:
    virtual ~IAdvertisingId() = default;

    virtual void RequestAdvertisingId(AdvertisingIdCallback done) = 0;
};

}  // namespace vyr
