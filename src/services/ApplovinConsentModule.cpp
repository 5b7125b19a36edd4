/*
 * Finds out whether the player must be asked for consent. CheckConsent answers at once from
 * ConsentRecord when an answer is stored; otherwise it parks the callback in m_OnConsentState and
 * starts the ads SDK, and OnSdkInitialized turns the SDK's dialog state into the answer. The
 * accept and decline setters write to that same record.
 */
#include "services/ApplovinConsentModule.h"

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "services/ConsentRecord.h"

namespace vyr {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Must run on the main thread: the constructing thread's id is what the SDK's answering thread is
// later compared with.
ApplovinConsentModule::ApplovinConsentModule(IAppLovinSdk& sdk, AdsConfig config,
                                             std::string platform)
    : m_Sdk(sdk),
      m_Config(platform == "ios" ? config.ios : config.android),
      m_MainThread(std::this_thread::get_id()) {
    m_Config.appID = Trimmed(m_Config.appID);
}

void ApplovinConsentModule::CheckConsent(std::function<void(ConsentAnswer)> onConsentState) {
    const ConsentAnswer stored = ConsentRecord::PlayerAnswer();
    if (stored != ConsentAnswer::Ask) {
        if (onConsentState) onConsentState(stored);
        return;
    }
    m_OnConsentState = std::move(onConsentState);
    if (m_Config.appID.empty()) {
        Log::Error("Applovin ID null, cannot init SDK for Consent");
        if (auto done = std::move(m_OnConsentState)) done(ConsentAnswer::Ask);
        return;
    }
    m_Sdk.SetSdkKey(m_Config.appID);
    m_Sdk.InitializeSdk([watcher = m_Lifetime.Watch(), this](const MaxSdkConfiguration& c) {
        // The SDK may answer on any thread; an answer on the main thread is taken at once.
        if (std::this_thread::get_id() == m_MainThread) {
            if (watcher.Alive()) OnSdkInitialized(c);
            return;
        }
        // The configuration is captured by value, because the SDK's reference need not outlive
        // this call.
        MainThreadDispatcher::Post([watcher, this, c] {
            if (watcher.Alive()) OnSdkInitialized(c);
        });
    });
}

void ApplovinConsentModule::OnSdkInitialized(const MaxSdkConfiguration& configuration) {
    // Taken out and emptied before the call, so the callback may start another CheckConsent, and a
    // repeated SDK answer finds nothing left to call.
    auto done = std::move(m_OnConsentState);
    m_OnConsentState = {};
    const bool notRequired =
        configuration.consentDialogState == MaxConsentDialogState::DoesNotApply;
    // Not applying is remembered apart from consent: it is never the player's acceptance.
    ConsentRecord::StoreNotRequired(notRequired);
    if (done) done(notRequired ? ConsentAnswer::NotRequired : ConsentAnswer::Ask);
}

// NotRequired gives false as well: only a given answer counts.
bool ApplovinConsentModule::IsHaveConsent() const {
    return ConsentRecord::PlayerAnswer() == ConsentAnswer::Given;
}

void ApplovinConsentModule::SetAcceptConsent() {
    ConsentRecord::StoreAccept();
}

void ApplovinConsentModule::SetDeclineConsent() {
    ConsentRecord::StoreDecline();
}

}  // namespace vyr
