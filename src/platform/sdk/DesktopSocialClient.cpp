/*
 * Imitates a social SDK by writing a JSON line for each accepted operation. Init queues its
 * callback and posts one FinishInit, which decides the outcome from the settings and answers the
 * waiting callers together. Activation, events and purchases pass through AcceptsCalls and are
 * dropped until a start has succeeded, while the two advertiser switches are recorded at any time.
 * The writer is used without a null check, so callers must supply one.
 */
#include "platform/sdk/DesktopSocialClient.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/sdk/SdkRecord.h"

namespace vyr {

DesktopSocialClient::DesktopSocialClient(std::filesystem::path recordFile,
                                         SocialClientSettings settings)
    : DesktopSocialClient(std::make_shared<JsonLineWriter>(std::move(recordFile)),
                          std::move(settings)) {}

DesktopSocialClient::DesktopSocialClient(std::shared_ptr<JsonLineWriter> writer,
                                         SocialClientSettings settings)
    : m_Writer(std::move(writer)), m_Settings(std::move(settings)) {}

void DesktopSocialClient::Init(SocialInitCallback done) {
    // Queued before the check below, so a call made while a start is pending shares that start's
    // outcome. Empty callbacks are queued too and skipped later.
    m_Waiting.push_back(std::move(done));
    if (m_Initializing) return;
    m_Initializing = true;
    // Posting keeps callbacks from running inside Init. The watcher must be asked before this is
    // touched, as the client may be gone by then.
    MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), this] {
        if (watcher.Alive()) FinishInit();
    });
}

void DesktopSocialClient::FinishInit() {
    // Cleared before the callbacks run: if one calls Init again, a new FinishInit has to be
    // posted, or its callback would stay in the queue unanswered.
    m_Initializing = false;
    // After a successful start, a further Init only reports success and adds no second record.
    // After a failed one, the settings are judged again and another record is written.
    if (!m_Initialized) {
        if (m_Settings.appId.empty())
            Log::Warning("Social SDK: no app id is set, so it cannot start");
        m_Initialized = !m_Settings.failInit && !m_Settings.appId.empty();
        auto record = SdkRecord::Make(m_Settings.sinkName, "init");
        record["success"] = m_Initialized;
        m_Writer->Write(record);
    }
    // A completion may start again or destroy this object: work on a copy.
    std::vector<SocialInitCallback> waiting;
    waiting.swap(m_Waiting);
    // Held in a local because m_Initialized must not be read once a callback may have destroyed
    // this object.
    const SocialInitResult result{m_Initialized};
    for (SocialInitCallback& done : waiting) {
        if (done) done(result);
    }
}

void DesktopSocialClient::ActivateApp() {
    if (!AcceptsCalls()) return;
    m_Writer->Write(SdkRecord::Make(m_Settings.sinkName, "activate_app"));
}

void DesktopSocialClient::SetAdvertiserTrackingEnabled(bool enabled) {
    // Kept without asking AcceptsCalls, so a switch can be set before the start.
    m_AdvertiserTracking = enabled;
    RecordSwitch("advertiser_tracking", enabled);
}

void DesktopSocialClient::SetAdvertiserIdCollectionEnabled(bool enabled) {
    m_AdvertiserIdCollection = enabled;
    RecordSwitch("advertiser_id_collection", enabled);
}

void DesktopSocialClient::RecordSwitch(std::string_view kind, bool enabled) {
    auto record = SdkRecord::Make(m_Settings.sinkName, kind);
    record["enabled"] = enabled;
    m_Writer->Write(record);
}

void DesktopSocialClient::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                      const SdkParameters& parameters) {
    if (!AcceptsCalls()) return;
    auto record = SdkRecord::Make(m_Settings.sinkName, "app_event");
    record["name"] = std::string(name);
    // A missing value becomes JSON null, which keeps it distinct from a real 0.
    record["value"] = valueToSum ? SdkRecord::Number(*valueToSum) : nlohmann::ordered_json();
    record["parameters"] = SdkRecord::Parameters(parameters);
    m_Writer->Write(record);
}

void DesktopSocialClient::LogPurchase(double amount, std::string_view currency,
                                      const SdkParameters& parameters) {
    if (!AcceptsCalls()) return;
    auto record = SdkRecord::Make(m_Settings.sinkName, "purchase");
    record["amount"] = SdkRecord::Number(amount);
    record["currency"] = std::string(currency);
    record["parameters"] = SdkRecord::Parameters(parameters);
    m_Writer->Write(record);
}

// The warning flag is not reset, so only the first dropped call is logged and later ones vanish
// silently.
bool DesktopSocialClient::AcceptsCalls() {
    if (m_Initialized) return true;
    if (!m_WarnedNotReady) {
        m_WarnedNotReady = true;
        Log::Warning("Social SDK used before it started; call dropped");
    }
    return false;
}

}  // namespace vyr
