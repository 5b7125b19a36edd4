/*
 * Holds analytics calls back until a dependency check succeeds, then writes them as records.
 * CheckAndFixDependencies settles the status at once but changes m_Ready only in the posted task,
 * so calls made between the first request and that task are still dropped. LogEvent and
 * SetUserProperty both ask AcceptsCalls before they build a record.
 */
#include "platform/sdk/DesktopAnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/sdk/SdkRecord.h"

namespace vyr {

DesktopAnalyticsClient::DesktopAnalyticsClient(std::filesystem::path recordFile,
                                               AnalyticsClientSettings settings)
    : DesktopAnalyticsClient(std::make_shared<JsonLineWriter>(std::move(recordFile)),
                             std::move(settings)) {}

DesktopAnalyticsClient::DesktopAnalyticsClient(std::shared_ptr<JsonLineWriter> writer,
                                               AnalyticsClientSettings settings)
    : m_Writer(std::move(writer)), m_Settings(std::move(settings)) {}

void DesktopAnalyticsClient::CheckAndFixDependencies(DependencyCallback done) {
    DependencyStatus status =
        m_Settings.failDependencyCheck ? m_Settings.failureStatus : DependencyStatus::Available;
    // A forced failure that names Available would report success; keep it a failure.
    if (m_Settings.failDependencyCheck && status == DependencyStatus::Available) {
        status = DependencyStatus::UnavailableOther;
    }
    // The task uses `this`, so the watcher must be tested before any member is touched. m_Ready is
    // set ahead of the callback, which lets `done` log events straight away. A later check that
    // fails sets it back to false.
    MainThreadDispatcher::Post(
        [watcher = m_Lifetime.Watch(), this, status, done = std::move(done)] {
            if (!watcher.Alive()) return;
            m_Ready = status == DependencyStatus::Available;
            if (done) done(DependencyResult{m_Ready, status});
        });
}

void DesktopAnalyticsClient::LogEvent(std::string_view name, const SdkParameters& parameters) {
    if (!AcceptsCalls()) return;
    auto record = SdkRecord::Make(m_Settings.sinkName, "event");
    record["name"] = std::string(name);
    record["parameters"] = SdkRecord::Parameters(parameters);
    m_Writer->Write(record);
}

void DesktopAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    if (!AcceptsCalls()) return;
    auto record = SdkRecord::Make(m_Settings.sinkName, "user_property");
    record["name"] = std::string(name);
    record["value"] = std::string(value);
    m_Writer->Write(record);
}

// The warning flag is never reset, so one client warns once even if it loses readiness again
// later.
bool DesktopAnalyticsClient::AcceptsCalls() {
    if (m_Ready) return true;
    if (!m_WarnedNotReady) {
        m_WarnedNotReady = true;
        Log::Warning("Analytics SDK used before its dependency check succeeded; call dropped");
    }
    return false;
}

}  // namespace vyr
