#pragma once

#include "services/ISetUpSdkService.h"

namespace vyr {

/// The set-up of an SDK that is not connected: never ready. Bound as the Facebook set-up until
/// the real module replaces it.
class SetUpSdkMock final : public ISetUpSdkService {
public:
    /// Calls `callback(false)` at once.
    void Init(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    SdkState GetState() const override { return SdkState::FailInit; }
    bool IsReady() const override { return false; }
};

}  // namespace vyr
