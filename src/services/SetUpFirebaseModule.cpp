/*
 * Runs the analytics SDK's dependency check and turns its outcome into a final state. `Init`
 * stores the callback and answers at once from a decided state; only `NotInit` starts the check,
 * whose completion reaches `OnChecked`. The stored callback links the two.
 */
#include "services/SetUpFirebaseModule.h"

#include "platform/core/Log.h"
#include "services/SdkIdText.h"

namespace vyr {

void SetUpFirebaseModule::LogAppId() const {
    Log::Info("Firebase App ID:" + SdkIdText(m_Sdk.AppId()));
}

void SetUpFirebaseModule::Init(std::function<void(bool)> callback) {
    // Stored before the switch, so a call during a pending check replaces the waiting callback,
    // and the earlier one is not called.
    m_CallBack = std::move(callback);
    switch (m_State) {
        case SdkState::FailInit:
            Log::Error("Call Init Firebase but already fail initialized");
            if (m_CallBack) m_CallBack(false);
            return;
        case SdkState::Initialized:
            Log::Error("Call Init Firebase but initialized");
            LogAppId();
            if (m_CallBack) m_CallBack(true);
            return;
        case SdkState::Initializing:
            Log::Error("Call Init Firebase while initializing");
            return;
        case SdkState::NotInit:
            break;
    }
    m_State = SdkState::Initializing;
    // The module may be destroyed before the check ends, hence the watcher test ahead of `this`.
    m_Sdk.CheckAndFixDependencies([watcher = m_Lifetime.Watch(), this](const DependencyResult& r) {
        if (watcher.Alive()) OnChecked(r);
    });
}

void SetUpFirebaseModule::OnChecked(const DependencyResult& result) {
    if (result.status == DependencyStatus::Available) {
        // Set before the callback runs, so a callback that asks `IsReady` already gets true.
        m_State = SdkState::Initialized;
        LogAppId();
        if (m_CallBack) m_CallBack(true);
        return;
    }
    m_State = SdkState::FailInit;
    Log::Error("Could not resolve all Firebase dependencies: " +
               std::string(DependencyStatusName(result.status)));
    if (m_CallBack) m_CallBack(false);
}

}  // namespace vyr
