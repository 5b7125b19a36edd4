#pragma once

#include <functional>
#include <string>

#include "platform/sdk/IFacebookSdk.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/ISetUpSdkService.h"

namespace vyr {

/// Starts the social SDK: `NotInit` -> `Initializing` -> `Initialized`, or back to `NotInit`
/// when the start fails (a later `Init` tries again). The callback is posted to the main-thread
/// dispatcher. The app id is logged only in the development environment. Main thread only.
class SetUpFacebookModule final : public ISetUpSdkService {
public:
    /// `sdk` must outlive the module; `appId` is the configured id, for the log only.
    SetUpFacebookModule(IFacebookSdk& sdk, std::string appId)
        : m_Sdk(sdk), m_AppId(std::move(appId)) {}

    /// Already initialised or initialising: logs an error and calls nothing.
    void Init(std::function<void(bool)> callback) override;
    SdkState GetState() const override { return m_State; }
    /// Asks the SDK.
    bool IsReady() const override { return m_Sdk.IsInitialized(); }

private:
    void OnStarted(std::function<void(bool)> callback);
    void MarkInitialized();

    IFacebookSdk& m_Sdk;
    std::string m_AppId;
    SdkState m_State = SdkState::NotInit;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
