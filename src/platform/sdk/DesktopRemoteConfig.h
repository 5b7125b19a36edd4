#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/sdk/IFirebaseRemoteConfig.h"
#include "platform/sdk/LifetimeToken.h"
#include "platform/sdk/RemoteConfigDocument.h"

namespace vyr {

/// Settings of the desktop remote configuration (values come from the settings file).
struct RemoteConfigSettings {
    /// Where fetches read from: an "https://" address (plain "http://" to this machine only),
    /// or else the path of a JSON file. Empty: every fetch fails. Never logged.
    std::string source;
    /// How long an HTTP source that answered 429 (too many requests) is left alone, seconds.
    double throttleSeconds = 60.0;
    /// Larger documents fail the fetch.
    std::size_t maxBytes = std::size_t{1} << 20;
    HttpClientSettings http;
};

/// The remote-configuration SDK on a desktop: fetches read a RemoteConfigDocument from a file
/// or through the engine's HTTP client; a failed fetch changes no value. Values live in
/// memory for the life of the object; completions still pending when it is destroyed never
/// run. Main thread only.
class DesktopRemoteConfig final : public IFirebaseRemoteConfig {
public:
    explicit DesktopRemoteConfig(RemoteConfigSettings settings = {});
    ~DesktopRemoteConfig() override;

    void SetDefaults(std::map<std::string, std::string> defaults) override;
    void Fetch(double cacheLifetimeSeconds, RemoteFetchCallback done) override;
    void Activate(RemoteActivateCallback done = {}) override;
    std::vector<std::string> Keys() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    RemoteFetchInfo Info() const override { return m_Info; }

private:
    struct Outcome {
        bool success = false;
        /// Answered from the last fetch (within the cache lifetime): nothing new was read.
        bool cached = false;
        FetchFailureReason reason = FetchFailureReason::None;
        std::string error;
        RemoteConfigDocument::Values values;
    };

    static Outcome Failed(FetchFailureReason reason, std::string error);
    bool IsCacheFresh(double cacheLifetimeSeconds, DateTime now) const;
    void StartRead();
    void ReadFile();
    void OnHttpAnswer(const HttpResponse& response);
    Outcome ParseBody(const std::string& body) const;
    void PostOutcome(Outcome outcome);
    void Complete(Outcome outcome);

    RemoteConfigSettings m_Settings;
    RemoteConfigDocument::Values m_Defaults;
    RemoteConfigDocument::Values m_Active;
    RemoteConfigDocument::Values m_Fetched;
    bool m_HasUnactivated = false;
    RemoteFetchInfo m_Info;
    std::vector<RemoteFetchCallback> m_Waiting;
    std::unique_ptr<HttpClient> m_Http;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
