/*
 * Merges values fetched from the remote SDK with a persistent local copy and serves them through
 * typed getters. Loading waits for the SDK set-up if necessary, then fetches, activates and copies
 * the values into memory, and writes the configured ones to the local store. Getters never start a
 * fetch: they work through a list of text candidates and fall back to the caller's default.
 * Setters touch only the local store, so a usable fetched value still wins over a value set
 * afterwards.
 */
#include "services/FirebaseRemoteConfigModule.h"

#include "persistence/NumberText.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/sdk/RemoteConfigValue.h"

namespace vyr {

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(
    const IJsonService& json, ISetUpSdkService& firebaseSetUp, IFirebaseRemoteConfig& sdk,
    IDataService& localData, const std::vector<RemoteConfigData>& remoteConfigs, Component& runner,
    Options options)
    : m_Json(json),
      m_FirebaseSetUp(firebaseSetUp),
      m_Sdk(sdk),
      m_LocalData(localData),
      m_Runner(runner),
      m_Options(std::move(options)) {
    // A later entry of the same key replaces an earlier one.
    for (const RemoteConfigData& data : remoteConfigs) m_DictData[data.keyName] = data;
}

std::string FirebaseRemoteConfigModule::LocalKey(std::string_view key) const {
    return std::string(PREFIX) + std::string(key);
}

// Maps the game's key to the parameter name of the current platform. With key "a" and Android name
// "a_droid", any platform other than "ios" looks up "a_droid"; an unconfigured key or a blank
// platform name falls back to "a" itself.
std::string FirebaseRemoteConfigModule::RemoteName(std::string_view key) const {
    auto it = m_DictData.find(key);
    if (it == m_DictData.end()) return std::string(key);
    const bool ios = m_Options.platform == "ios";
    const std::string& name = ios ? it->second.remoteKeyIOS : it->second.remoteKeyAndroid;
    return name.empty() ? std::string(key) : name;
}

// In a test build a configured key yields its test value, even an empty one, without looking at
// the fetched map. An empty result means there is no value.
std::string FirebaseRemoteConfigModule::RemoteValue(std::string_view key) const {
    auto configured = m_DictData.find(key);
    if (configured != m_DictData.end() && m_Options.isTest) return configured->second.testValue;
    auto fetched = m_DictValue.find(RemoteName(key));
    return fetched == m_DictValue.end() ? std::string() : fetched->second;
}

// A source without a value contributes an empty string, so the list keeps its length and order,
// and the readers decide what to skip.
std::vector<std::string> FirebaseRemoteConfigModule::Candidates(std::string_view key) const {
    std::string test;
    auto configured = m_DictData.find(key);
    if (m_Options.isTest && configured != m_DictData.end()) test = configured->second.testValue;
    return {RemoteValue(key), m_LocalData.GetString(LocalKey(key), ""), std::move(test)};
}

// Defined here because only the getters below instantiate it. If `parse` rejects the first
// candidate but reads the second as 7, the result is 7 and the third is not tried.
template <class T>
T FirebaseRemoteConfigModule::FirstParsed(
    std::string_view key, T defaultValue,
    const std::function<std::optional<T>(const std::string&)>& parse) const {
    // A text of the wrong kind falls through to the next candidate.
    for (const std::string& candidate : Candidates(key)) {
        if (std::optional<T> value = parse(candidate)) return *value;
    }
    return defaultValue;
}

int FirebaseRemoteConfigModule::GetInt(std::string_view key, int defaultValue) {
    return FirstParsed<int>(key, defaultValue,
                            [](const std::string& text) { return NumberText::ParseInt(text); });
}

bool FirebaseRemoteConfigModule::GetBool(std::string_view key, bool defaultValue) {
    return FirstParsed<bool>(key, defaultValue, [](const std::string& text) {
        // Empty text counts as no value, so the search moves on instead of settling on a boolean.
        return text.empty() ? std::nullopt : RemoteConfigValue{text}.TryBooleanValue();
    });
}

float FirebaseRemoteConfigModule::GetFloat(std::string_view key, float defaultValue) {
    return FirstParsed<float>(key, defaultValue,
                              [](const std::string& text) { return NumberText::ParseFloat(text); });
}

// Any non-empty text is usable here, so a stored empty string cannot be told from a missing one
// and gives the default.
std::string FirebaseRemoteConfigModule::GetString(std::string_view key,
                                                  std::string_view defaultValue) {
    for (std::string& candidate : Candidates(key)) {
        if (!candidate.empty()) return candidate;
    }
    return std::string(defaultValue);
}

bool FirebaseRemoteConfigModule::HasKey(std::string_view key) {
    return m_LocalData.HasKey(LocalKey(key)) || m_DictData.contains(key) ||
           m_DictValue.contains(key);
}

void FirebaseRemoteConfigModule::SetString(std::string_view key, std::string_view value) {
    m_LocalData.SetString(LocalKey(key), value);
}

void FirebaseRemoteConfigModule::SetInt(std::string_view key, int value) {
    // Numbers are stored as text because the getters parse text whatever the source.
    SetString(key, NumberText::Format(static_cast<int64_t>(value)));
}

void FirebaseRemoteConfigModule::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "true" : "false");
}

void FirebaseRemoteConfigModule::SetFloat(std::string_view key, float value) {
    SetString(key, NumberText::Format(value));
}

bool FirebaseRemoteConfigModule::Save() {
    return m_LocalData.Save();
}

void FirebaseRemoteConfigModule::Load(std::function<void(bool)> callback) {
    if (m_FirebaseSetUp.IsReady()) {
        Fetch(std::move(callback));
        return;
    }
    m_Runner.StartRoutine(WaitForSdkThenFetch(std::move(callback)));
}

Routine FirebaseRemoteConfigModule::WaitForSdkThenFetch(std::function<void(bool)> callback) {
    // The deadline is absolute: starting at 3.0 with a wait of 10 gives up at 13.0.
    const double deadline = Time::RealtimeSinceStartup() + m_Options.loadWaitSeconds;
    co_await WaitUntil{[this, deadline] {
        return m_FirebaseSetUp.IsReady() || Time::RealtimeSinceStartup() >= deadline;
    }};
    // The wait ends on readiness or on timeout, so readiness is tested again to tell them apart.
    if (m_FirebaseSetUp.IsReady()) {
        Fetch(std::move(callback));
        co_return;
    }
    // A waiter must hear back even when the SDK never starts.
    Log::Warning("Remote config not loaded: the SDK is not ready");
    if (callback) callback(false);
}

void FirebaseRemoteConfigModule::Fetch(std::function<void(bool)> callback) {
    m_Sdk.Fetch(0.0, [watcher = m_Lifetime.Watch(), this,
                      callback = std::move(callback)](const RemoteFetchResult& result) {
        // The answer may arrive after the module is destroyed; the token is checked before `this`
        // is used, and `callback` is then not called.
        if (watcher.Alive()) OnFetched(result, callback);
    });
}

void FirebaseRemoteConfigModule::OnFetched(const RemoteFetchResult& result,
                                           const std::function<void(bool)>& callback) {
    const RemoteFetchInfo info = m_Sdk.Info();
    if (info.lastFetchStatus == LastFetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (!result.success) {
        if (info.lastFailureReason == FetchFailureReason::Throttled) {
            Log::Info("Fetch throttled until " + info.throttledEndTimeUtc.ToString());
        } else {
            Log::Info("Fetch failed for unknown reason");
        }
    } else {
        // Activation comes first because the values are read back from the SDK right after it.
        m_Sdk.Activate();
        Log::Info("Remote data loaded and ready (last fetch time " +
                  info.lastFetchTimeUtc.ToString() + ").");
        KeepFetchedValues();
    }
    // Runs last, so a callback that reads settings after a successful load already sees the new
    // values.
    if (callback) callback(result.success);
}

void FirebaseRemoteConfigModule::KeepFetchedValues() {
    for (const std::string& name : m_Sdk.Keys()) {
        const RemoteConfigValue value = m_Sdk.GetValue(name);
        // Values from other sources are left out, so they cannot hide the local copy.
        if (value.source == RemoteValueSource::Remote) m_DictValue[name] = value.text;
    }
    // Walks the configured keys, since the local copy is filed under the game's key and not the
    // platform's name. Fetched names that no entry maps to stay in memory only.
    for (const auto& [key, data] : m_DictData) {
        const std::string value = RemoteValue(key);
        // An empty value is not written, which preserves the copy from an earlier load.
        if (!value.empty()) m_LocalData.SetString(LocalKey(key), value);
    }
    m_LocalData.Save();
}

}  // namespace vyr
