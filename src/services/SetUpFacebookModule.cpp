/*
 * Brings up the social SDK and reports the outcome through the main-thread dispatcher. `Init`
 * refuses a repeated call, adopts an SDK that is already running, or starts one. Both successful
 * paths meet in `MarkInitialized`, while a failed start puts the state back so that `Init` can be
 * called again.
 */
#include "services/SetUpFacebookModule.h"

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "services/SdkIdText.h"

namespace vyr {

namespace {

void PostResult(std::function<void(bool)> callback, bool result) {
    // Calling an empty std::function throws, so a missing callback is dropped here for both
    // callers.
    if (!callback) return;
    MainThreadDispatcher::Post([callback = std::move(callback), result] { callback(result); });
}

}  // namespace

void SetUpFacebookModule::MarkInitialized() {
    m_State = SdkState::Initialized;
    m_Sdk.ActivateApp();
    Log::Info("Facebook init done");
}

void SetUpFacebookModule::Init(std::function<void(bool)> callback) {
    if (m_State == SdkState::Initialized) {
        Log::Error("Call Init Facebook but initialized");
        return;
    }
    if (m_State == SdkState::Initializing) {
        Log::Error("Call Init Facebook while initializing");
        return;
    }
    if (m_Sdk.IsInitialized()) {
        MarkInitialized();
        PostResult(std::move(callback), true);
        return;
    }
    m_State = SdkState::Initializing;
    // The watcher is tested before `this` is touched, since the module may be gone when the SDK
    // answers.
    m_Sdk.Init([watcher = m_Lifetime.Watch(), this,
                callback = std::move(callback)](const SocialInitResult&) mutable {
        if (watcher.Alive()) OnStarted(std::move(callback));
    });
}

void SetUpFacebookModule::OnStarted(std::function<void(bool)> callback) {
    // The result handed to the completion is ignored: the SDK's own flag decides, the same one
    // `IsReady` returns.
    const bool initialized = m_Sdk.IsInitialized();
    if (initialized) {
        MarkInitialized();
    } else {
        m_State = SdkState::NotInit;
        Log::Error("Facebook init fail");
    }
    Log::Info("Facebook SDK Version: " + m_Sdk.SdkVersion());
    Log::Info("Facebook AppID: " + SdkIdText(m_AppId));
    PostResult(std::move(callback), initialized);
}

}  // namespace vyr
