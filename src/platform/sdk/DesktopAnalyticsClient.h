#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdk/IFirebaseAnalytics.h"
#include "platform/sdk/JsonLineWriter.h"
#include "platform/sdk/LifetimeToken.h"

namespace vyr {

/// Settings of the desktop analytics client (values come from the settings file).
struct AnalyticsClientSettings {
    /// Answered by AppId(); never logged by the client.
    std::string appId;
    /// Makes the dependency check report `failureStatus`, to exercise the failure path.
    bool failDependencyCheck = false;
    DependencyStatus failureStatus = DependencyStatus::UnavailableOther;
    /// The "sink" of every record this client writes.
    std::string sinkName = "firebase";
};

/// The analytics SDK on a desktop: every event and user property becomes one JSON line
///   {"time","sink","kind":"event","name","parameters":[{"name","type","value"}...]}
///   {"time","sink","kind":"user_property","name","value"}
/// in a record file (see JsonLineWriter). The dependency check answers in the next drain of
/// the main-thread dispatcher. Events logged before a successful check are dropped with one
/// warning, as the device SDK cannot send them either. A check still pending when the client
/// is destroyed never answers. Main thread only.
class DesktopAnalyticsClient final : public IFirebaseAnalytics {
public:
    /// Writes to `recordFile` (e.g. the data folder's "analytics.jsonl").
    DesktopAnalyticsClient(std::filesystem::path recordFile, AnalyticsClientSettings settings = {});
    /// Writes through a writer shared with other clients, so all records land in one file.
    DesktopAnalyticsClient(std::shared_ptr<JsonLineWriter> writer,
                           AnalyticsClientSettings settings = {});

    void CheckAndFixDependencies(DependencyCallback done) override;
    std::string AppId() const override { return m_Settings.appId; }
    void LogEvent(std::string_view name, const SdkParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    /// Whether a dependency check has reported Available.
    bool IsReady() const { return m_Ready; }
    const JsonLineWriter& Writer() const { return *m_Writer; }

private:
    bool AcceptsCalls();

    std::shared_ptr<JsonLineWriter> m_Writer;
    AnalyticsClientSettings m_Settings;
    bool m_Ready = false;
    bool m_WarnedNotReady = false;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
