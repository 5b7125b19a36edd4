#pragma once

#include <functional>

#include "platform/sdk/IFirebaseAnalytics.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/ISetUpSdkService.h"

namespace vyr {

/// Starts the analytics SDK through its dependency check, once: `NotInit` -> `Initializing` ->
/// `Initialized` or `FailInit`, which is final for the run. The app id is logged only in the
/// development environment. Main thread only.
class SetUpFirebaseModule final : public ISetUpSdkService {
public:
    /// `sdk` must outlive the module.
    explicit SetUpFirebaseModule(IFirebaseAnalytics& sdk) : m_Sdk(sdk) {}

    /// Keeps `callback` (replacing an earlier one). Already decided: answers at once. Pending:
    /// the pending check answers the latest callback. Otherwise starts the check.
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
    void OnChecked(const DependencyResult& result);
    void LogAppId() const;

    IFirebaseAnalytics& m_Sdk;
    SdkState m_State = SdkState::NotInit;
    std::function<void(bool)> m_CallBack;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
