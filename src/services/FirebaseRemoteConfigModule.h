#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "persistence/IDataService.h"
#include "platform/routine/Routine.h"
#include "platform/sdk/IFirebaseRemoteConfig.h"
#include "platform/sdk/LifetimeToken.h"
#include "services/ISetUpSdkService.h"
#include "services/ServicesConfig.h"

namespace vyr {

class Component;

/// The remote-configuration store, read like the other data services. A key's value is the
/// first usable of: the fetched value, the local copy of the last fetch (plain store, "Remote" +
/// key), the key's test value in a test build. Writes go to the local copy. Main thread only.
class FirebaseRemoteConfigModule final : public IDataService {
public:
    static constexpr std::string_view PREFIX = "Remote";
    /// How long `Load` waits for the SDK's set-up before it answers "not loaded", real seconds.
    static constexpr float LOAD_WAIT_SECONDS = 10.0f;

    struct Options {
        bool isTest = false;
        /// "ios" reads the iOS parameter names, anything else the Android ones.
        std::string platform = "android";
        float loadWaitSeconds = LOAD_WAIT_SECONDS;
    };

    /// Everything given must outlive the module; `runner` runs the wait of `Load`.
    FirebaseRemoteConfigModule(const IJsonService& json, ISetUpSdkService& firebaseSetUp,
                               IFirebaseRemoteConfig& sdk, IDataService& localData,
                               const std::vector<RemoteConfigData>& remoteConfigs,
                               Component& runner, Options options);

    void SetInt(std::string_view key, int value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool Save() override;
    /// Fetches and activates the remote values, keeps a local copy of the configured keys and
    /// calls `callback(loaded)` once, on the main thread. When the SDK is not ready it waits up
    /// to `loadWaitSeconds` of real time for it, then answers false.
    void Load(std::function<void(bool)> callback) override;
    bool HasKey(std::string_view key) override;
    const IJsonService& JsonService() const override { return m_Json; }

private:
    /// Remote, local and test candidates of a key, in that order.
    std::vector<std::string> Candidates(std::string_view key) const;
    std::string RemoteName(std::string_view key) const;
    std::string RemoteValue(std::string_view key) const;
    std::string LocalKey(std::string_view key) const;
    template <class T>
    T FirstParsed(std::string_view key, T defaultValue,
                  const std::function<std::optional<T>(const std::string&)>& parse) const;
    Routine WaitForSdkThenFetch(std::function<void(bool)> callback);
    void Fetch(std::function<void(bool)> callback);
    void OnFetched(const RemoteFetchResult& result, const std::function<void(bool)>& callback);
    void KeepFetchedValues();

    const IJsonService& m_Json;
    ISetUpSdkService& m_FirebaseSetUp;
    IFirebaseRemoteConfig& m_Sdk;
    IDataService& m_LocalData;
    Component& m_Runner;
    Options m_Options;
    std::map<std::string, RemoteConfigData, std::less<>> m_DictData;
    std::map<std::string, std::string, std::less<>> m_DictValue;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
