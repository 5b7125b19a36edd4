#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/IFacebookSdk.h"
#include "platform/sdk/JsonLineWriter.h"
#include "platform/sdk/LifetimeToken.h"

namespace vyr {

/// Settings of the desktop social client (values come from the settings file).
struct SocialClientSettings {
    /// The SDK does not start without an app id, as on a device. Never logged.
    std::string appId;
    /// Never logged nor recorded.
    std::string clientToken;
    /// Makes every start fail, to exercise the failure path.
    bool failInit = false;
    std::string sinkName = "facebook";
};

/// The social SDK on a desktop: a start that completes in the next drain, and one JSON line
/// per operation in a record file:
///   {"time","sink","kind":"init","success"}      {"time","sink","kind":"activate_app"}
///   {"time","sink","kind":"advertiser_tracking" | "advertiser_id_collection","enabled"}
///   {"time","sink","kind":"app_event","name","value": number or null,"parameters":[...]}
///   {"time","sink","kind":"purchase","amount","currency","parameters":[...]}
/// Events, purchases and activation before a successful start are dropped with one warning,
/// as the device SDK refuses them too. A start still pending when the client is destroyed
/// never completes. Main thread only.
class DesktopSocialClient final : public IFacebookSdk {
public:
    static constexpr std::string_view SDK_VERSION = "desktop-1.0";

    DesktopSocialClient(std::filesystem::path recordFile, SocialClientSettings settings = {});
    DesktopSocialClient(std::shared_ptr<JsonLineWriter> writer, SocialClientSettings settings = {});

    bool IsInitialized() const override { return m_Initialized; }
    void Init(SocialInitCallback done) override;
    void ActivateApp() override;
    std::string SdkVersion() const override { return std::string(SDK_VERSION); }
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const SdkParameters& parameters) override;
    void LogPurchase(double amount, std::string_view currency,
                     const SdkParameters& parameters = {}) override;

    /// The switch values last set; empty before the first call.
    std::optional<bool> AdvertiserTrackingEnabled() const { return m_AdvertiserTracking; }
    std::optional<bool> AdvertiserIdCollectionEnabled() const { return m_AdvertiserIdCollection; }
    const JsonLineWriter& Writer() const { return *m_Writer; }

private:
    void FinishInit();
    void RecordSwitch(std::string_view kind, bool enabled);
    bool AcceptsCalls();

    std::shared_ptr<JsonLineWriter> m_Writer;
    SocialClientSettings m_Settings;
    bool m_Initialized = false;
    bool m_Initializing = false;
    bool m_WarnedNotReady = false;
    std::optional<bool> m_AdvertiserTracking;
    std::optional<bool> m_AdvertiserIdCollection;
    std::vector<SocialInitCallback> m_Waiting;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
