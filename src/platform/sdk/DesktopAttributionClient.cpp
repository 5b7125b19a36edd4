/*
 * Tracks whether the attribution client has started and writes its operations to the record file.
 * Start decides the result at once, so after a success TrackEvent and TrackAdRevenue work as soon
 * as it returns, while its callback comes later through the dispatcher. Those two ask AcceptsCalls
 * first; TrackThirdPartySharing does not.
 */
#include "platform/sdk/DesktopAttributionClient.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/sdk/SdkRecord.h"

namespace vyr {

DesktopAttributionClient::DesktopAttributionClient(std::filesystem::path recordFile,
                                                   std::string sinkName)
    : DesktopAttributionClient(std::make_shared<JsonLineWriter>(std::move(recordFile)),
                               std::move(sinkName)) {}

DesktopAttributionClient::DesktopAttributionClient(std::shared_ptr<JsonLineWriter> writer,
                                                   std::string sinkName)
    : m_Writer(std::move(writer)), m_SinkName(std::move(sinkName)) {}

void DesktopAttributionClient::Start(const AdjustConfig& config, AttributionStartCallback done) {
    bool success = false;
    // Tested before the token, so a repeated start reports success even with an empty one. It
    // writes no record and keeps the environment of the first start.
    if (m_Started) {
        Log::Warning("Attribution SDK: already started; the new start is ignored");
        success = true;
    } else if (config.appToken.empty()) {
        // m_Started stays false here, so a later call with a token can still start the client. The
        // attempt is recorded with success false.
        Log::Warning("Attribution SDK: no app token is set, so it cannot start");
        RecordStart(config, false);
    } else {
        m_Started = true;
        m_Environment = config.environment;
        RecordStart(config, true);
        success = true;
    }
    if (!done) return;
    // The result is captured by value and the watcher drops the callback once the client is
    // destroyed.
    MainThreadDispatcher::Post([watcher = m_Lifetime.Watch(), done = std::move(done), success] {
        if (watcher.Alive()) done(AttributionStartResult{success});
    });
}

void DesktopAttributionClient::RecordStart(const AdjustConfig& config, bool success) {
    auto record = SdkRecord::Make(m_SinkName, "start");
    record["success"] = success;
    record["environment"] =
        config.environment == AdjustEnvironment::Sandbox ? "sandbox" : "production";
    record["preinstallTracking"] = config.preinstallTracking;
    record["suppressSdkLog"] = config.suppressSdkLog;
    record["sendInBackground"] = config.sendInBackground;
    record["eventBuffering"] = config.eventBuffering;
    record["launchDeferredDeeplink"] = config.launchDeferredDeeplink;
    m_Writer->Write(record);
}

void DesktopAttributionClient::TrackEvent(const AdjustEvent& event) {
    if (!AcceptsCalls()) return;
    if (event.token.empty()) {
        Log::Warning("Attribution SDK: an event without a token is not tracked");
        return;
    }
    auto record = SdkRecord::Make(m_SinkName, "event");
    record["token"] = event.token;
    // Tests whether a revenue is present, not its amount: a revenue of 0 still writes the object.
    // The currency is written only along with it.
    if (event.revenue) {
        nlohmann::ordered_json revenue = nlohmann::ordered_json::object();
        revenue["amount"] = SdkRecord::Number(*event.revenue);
        revenue["currency"] = event.currency;
        record["revenue"] = std::move(revenue);
    }
    m_Writer->Write(record);
}

void DesktopAttributionClient::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
    if (!AcceptsCalls()) return;
    auto record = SdkRecord::Make(m_SinkName, "ad_revenue");
    record["source"] = adRevenue.source;
    record["revenue"] = SdkRecord::Number(adRevenue.revenue);
    record["currency"] = adRevenue.currency;
    record["network"] = adRevenue.network;
    record["unit"] = adRevenue.unit;
    record["placement"] = adRevenue.placement;
    m_Writer->Write(record);
}

// Works before a start as well, so a privacy choice made early is kept and recorded instead of
// dropped. Each call writes a record, even when the value is unchanged.
void DesktopAttributionClient::TrackThirdPartySharing(bool enabled) {
    m_ThirdPartySharing = enabled;
    auto record = SdkRecord::Make(m_SinkName, "third_party_sharing");
    record["enabled"] = enabled;
    m_Writer->Write(record);
}

// Warns on the first dropped call only; later ones are dropped silently.
bool DesktopAttributionClient::AcceptsCalls() {
    if (m_Started) return true;
    if (!m_WarnedNotStarted) {
        m_WarnedNotStarted = true;
        Log::Warning("Attribution SDK used before it started; call dropped");
    }
    return false;
}

}  // namespace vyr
