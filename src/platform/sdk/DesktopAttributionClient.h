#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/IAdjustSdk.h"
#include "platform/sdk/JsonLineWriter.h"
#include "platform/sdk/LifetimeToken.h"

namespace vyr {

/// The attribution SDK on a desktop: one JSON line per operation in a record file (the app
/// token is never written):
///   {"time","sink","kind":"start","success","environment":"sandbox"|"production",...options}
///   {"time","sink","kind":"event","token","revenue":{"amount","currency"} (revenue events)}
///   {"time","sink","kind":"ad_revenue","source","revenue","currency","network","unit",
///    "placement"}
///   {"time","sink","kind":"third_party_sharing","enabled"}
/// Events before a successful start are dropped with one warning. Main thread only.
class DesktopAttributionClient final : public IAdjustSdk {
public:
    static constexpr std::string_view SDK_VERSION = "desktop-1.0";

    explicit DesktopAttributionClient(std::filesystem::path recordFile,
                                      std::string sinkName = "adjust");
    explicit DesktopAttributionClient(std::shared_ptr<JsonLineWriter> writer,
                                      std::string sinkName = "adjust");

    void Start(const AdjustConfig& config, AttributionStartCallback done = {}) override;
    bool IsStarted() const override { return m_Started; }
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& adRevenue) override;
    void TrackThirdPartySharing(bool enabled) override;
    std::string SdkVersion() const override { return std::string(SDK_VERSION); }

    /// The environment of the start in place; empty before it.
    std::optional<AdjustEnvironment> Environment() const { return m_Environment; }
    /// The data-sharing switch last set; empty before the first call.
    std::optional<bool> ThirdPartySharingEnabled() const { return m_ThirdPartySharing; }
    const JsonLineWriter& Writer() const { return *m_Writer; }

private:
    void RecordStart(const AdjustConfig& config, bool success);
    bool AcceptsCalls();

    std::shared_ptr<JsonLineWriter> m_Writer;
    std::string m_SinkName;
    bool m_Started = false;
    bool m_WarnedNotStarted = false;
    std::optional<AdjustEnvironment> m_Environment;
    std::optional<bool> m_ThirdPartySharing;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
