#pragma once

#include <functional>

#include "services/SdkState.h"

namespace vyr {

/// Hides an SDK's asynchronous start behind one call and one state. Main thread only.
class ISetUpSdkService {
public:
    virtual ~ISetUpSdkService() = default;

    /// Starts the SDK; `callback(success)` reports the outcome (each module says when).
    virtual void Init(std::function<void(bool)> callback) = 0;
    virtual SdkState GetState() const = 0;
    /// The SDK can be used.
    virtual bool IsReady() const = 0;
};

}  // namespace vyr
