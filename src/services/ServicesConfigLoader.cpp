/*
 * Turns the JSON files of the configuration folder into a `ServicesConfig` and joins it with the
 * settings. `ServicesStartup::Load` reads the configuration first and the settings second, then
 * applies the settings to the fresh record. Below it, `ReadRoot` walks the root object and hands
 * nested objects to small readers, which leave a default in place when an optional member is
 * absent. A `ConfigError` thrown while reading ends as the error text of the load result; only a
 * broken A/B test is skipped by itself.
 */
#include "services/ServicesConfigLoader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "config/ConfigReader.h"
#include "persistence/IJsonService.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

constexpr int INT_MIN_VALUE = std::numeric_limits<int>::min();
constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// Absent and null both give empty text, so a null is accepted here. For the remote keys, empty
// means that `keyName` itself is used.
std::string OptionalText(const ConfigReader& parent, std::string_view name) {
    if (!parent.HasMember(name)) return {};
    ConfigReader member = parent.Member(name);
    return member.IsNull() ? std::string() : member.String(true);
}

// The fallback stands in for an absent member only; a member that is present goes to `Bool()` even
// when it is null, unlike in `OptionalText`.
bool OptionalBool(const ConfigReader& parent, std::string_view name, bool fallback) {
    return parent.HasMember(name) ? parent.Member(name).Bool() : fallback;
}

// A partly authored entry keeps the defaults of `VersionConfig` for the rest: with only "version"
// given, `abTest` stays "AB_20220414".
VersionConfig ReadVersion(const ConfigReader& reader) {
    VersionConfig version;
    if (reader.HasMember("version")) version.version = reader.Member("version").String();
    if (reader.HasMember("abTest")) version.abTest = reader.Member("abTest").String();
    return version;
}

// `keyName` is read without a presence check because the entry has no meaning without it; the
// other three may be left out.
RemoteConfigData ReadRemote(const ConfigReader& reader) {
    RemoteConfigData data;
    data.keyName = reader.Member("keyName").String();
    data.remoteKeyAndroid = OptionalText(reader, "remoteKeyAndroid");
    data.remoteKeyIOS = OptionalText(reader, "remoteKeyIOS");
    data.testValue = OptionalText(reader, "testValue");
    return data;
}

ABTestConfig ReadAbTest(const ConfigReader& reader) {
    ABTestConfig test;
    test.KeyName = reader.Member("KeyName").String();
    test.IsActive = OptionalBool(reader, "IsActive", false);
    test.IsOnlyNewInstall = OptionalBool(reader, "IsOnlyNewInstall", false);
    test.IsOverride = OptionalBool(reader, "IsOverride", false);
    if (reader.HasMember("ListEventsAB")) {
        for (const ConfigReader& group : reader.Member("ListEventsAB").Array()) {
            test.ListEventsAB.push_back(group.String());
        }
    }
    if (reader.HasMember("ListRandomRatio")) {
        for (const ConfigReader& ratio : reader.Member("ListRandomRatio").Array()) {
            test.ListRandomRatio.push_back(ratio.Int(0, INT_MAX_VALUE));
        }
    }
    if (reader.HasMember("DefaultValue"))
        test.DefaultValue = reader.Member("DefaultValue").Int(INT_MIN_VALUE, INT_MAX_VALUE);
    test.IsForceValue = OptionalBool(reader, "IsForceValue", false);
    if (reader.HasMember("ForceValue"))
        test.ForceValue = reader.Member("ForceValue").Int(INT_MIN_VALUE, INT_MAX_VALUE);
    test.platform = OptionalText(reader, "platform");
    test.customResultAction = OptionalText(reader, "customResultAction");
    test.customUpdateAction = OptionalText(reader, "customUpdateAction");
    test.isSemiOverride = OptionalBool(reader, "isSemiOverride", false);
    if (reader.HasMember("percentOverride"))
        test.percentOverride = reader.Member("percentOverride").Float(0.0f, 100.0f);
    if (reader.HasMember("groupSwitches")) {
        const ConfigReader groups = reader.Member("groupSwitches");
        for (const ConfigReader& group : groups.Array()) {
            // `operator[]` creates the entry, so a group with an empty switch list is still
            // recorded, and two entries with the same group name add to one list.
            std::vector<std::string>& switches = test.groupSwitches[group.Member("group").String()];
            for (const ConfigReader& name : group.Member("switches").Array()) {
                switches.push_back(name.String());
            }
        }
    }
    return test;
}

NotificationData ReadNotifications(const ConfigReader& reader) {
    NotificationData data;
    if (reader.HasMember("listMgs")) {
        for (const ConfigReader& message : reader.Member("listMgs").Array()) {
            data.listMgs.push_back(message.String());
        }
    }
    if (!reader.HasMember("listInfo")) return data;
    for (const ConfigReader& entry : reader.Member("listInfo").Array()) {
        NotificationInfo info;
        info.message = OptionalText(entry, "message");
        // The upper bound is the number of seconds in 366 days, 31,622,400. The number is stored
        // unconverted, and `timeType` tells its unit.
        info.time = entry.Member("time").Float(0.0f, 366.0f * 86400.0f);
        const std::string unit = entry.Member("timeType").String();
        if (unit == "Second") {
            info.timeType = NotificationTimeType::Second;
        } else if (unit == "Hour") {
            info.timeType = NotificationTimeType::Hour;
        } else if (unit == "Day") {
            info.timeType = NotificationTimeType::Day;
        } else {
            // The units are compared case-sensitively, so "day" ends here as well; an unknown unit
            // is reported and not replaced by a default.
            entry.Member("timeType").Fail("must be Second, Hour or Day");
        }
        data.listInfo.push_back(std::move(info));
    }
    return data;
}

// Fills `config` in place, so an exception leaves it half filled; `LoadServicesConfig` then drops
// the record and returns only the message.
void ReadRoot(const ConfigReader& root, ServicesConfig& config,
              const std::filesystem::path& directory) {
    if (root.HasMember("applicationId"))
        config.applicationId = root.Member("applicationId").String();
    config.isVersionByPlatform = OptionalBool(root, "isVersionByPlatform", false);
    if (root.HasMember("platform")) config.platform = root.Member("platform").String();
    if (root.HasMember("versionAndroid"))
        config.versionAndroid = ReadVersion(root.Member("versionAndroid"));
    if (root.HasMember("versionIOS")) config.versionIOS = ReadVersion(root.Member("versionIOS"));
    if (root.HasMember("abTestConfigs")) {
        for (const ConfigReader& test : root.Member("abTestConfigs").Array()) {
            // One broken test must not stop the game: it is left out, the others run.
            try {
                // The test is appended only after it was read completely, so a failing one leaves
                // no partial entry and the others keep their order.
                config.abTestConfigs.push_back(ReadAbTest(test));
            } catch (const ConfigError& failure) {
                Log::Error(std::string(failure.what()) + "; the A/B test is skipped");
            }
        }
    }
    config.IsNoAds = OptionalBool(root, "IsNoAds", false);
    config.IsEditorAdsLoaded = OptionalBool(root, "IsEditorAdsLoaded", false);
    if (root.HasMember("adjustEventConfig") && !root.Member("adjustEventConfig").IsNull()) {
        ConfigReader member = root.Member("adjustEventConfig");
        std::string error;
        // The name is resolved against the folder of the main file, not against the working
        // directory.
        config.adjustEventConfig = LoadAdjustEventConfig(directory / member.FileName(), error);
        // An event file that is named but cannot be loaded fails the whole configuration; its
        // message is thrown on so that it leaves by the same way as the other errors.
        if (!config.adjustEventConfig) throw ConfigError(error);
    }
    if (root.HasMember("remoteCustomEventFirebase") &&
        !root.Member("remoteCustomEventFirebase").IsNull()) {
        config.remoteCustomEventFirebase = ReadRemote(root.Member("remoteCustomEventFirebase"));
    }
    config.isTestRemoteConfig = OptionalBool(root, "isTestRemoteConfig", false);
    if (root.HasMember("timeCheckType")) {
        const ConfigReader member = root.Member("timeCheckType");
        const std::string name = member.String();
        // When the member is absent the optional stays unset, which keeps the mode stored in
        // `ServiceData` in force.
        if (name == "AllOffline") {
            config.timeCheckType = TimeCheckType::AllOffline;
        } else if (name == "AllOnline") {
            config.timeCheckType = TimeCheckType::AllOnline;
        } else if (name == "Mix") {
            config.timeCheckType = TimeCheckType::Mix;
        } else {
            member.Fail("must be AllOffline, AllOnline or Mix");
        }
    }
    if (root.HasMember("remoteConfigs")) {
        for (const ConfigReader& remote : root.Member("remoteConfigs").Array()) {
            config.remoteConfigs.push_back(ReadRemote(remote));
        }
    }
    if (root.HasMember("consentPanel")) {
        const ConfigReader panel = root.Member("consentPanel");
        // The texts are assigned by position, so their order must match the fields of
        // `ConsentPanelTexts`; all are strings, and a swapped pair would still compile.
        config.consentPanel = {OptionalText(panel, "title"), OptionalText(panel, "message"),
                               OptionalText(panel, "privacyButton"),
                               OptionalText(panel, "acceptButton"),
                               OptionalText(panel, "declineButton")};
    }
    if (root.HasMember("notificationData")) {
        config.notificationData = ReadNotifications(root.Member("notificationData"));
    }
    config.firebaseSDKVersion = OptionalText(root, "firebaseSDKVersion");
    config.firebaseRemoteSDKVersion = OptionalText(root, "firebaseRemoteSDKVersion");
}

}  // namespace

// Reports these failures through `error` and a null result. The label is put before the messages
// that come from outside `ConfigReader`, which was given the label itself.
std::shared_ptr<AdjustAnalyticEventConfig> LoadAdjustEventConfig(const std::filesystem::path& file,
                                                                 std::string& error) {
    const std::string label = file.filename().string();
    try {
        nlohmann::json parsed = ConfigReader::ParseFile(file, label);
        auto events = std::make_shared<AdjustAnalyticEventConfig>();
        // `from_json` is given an `ordered_json`, so the parsed tree is written out and read
        // again. `nlohmann::json` keeps its keys sorted, so the members arrive in key order and
        // not in file order.
        from_json(nlohmann::ordered_json::parse(parsed.dump()), *events);
        return events;
    } catch (const ConfigError& failure) {
        error = failure.what();
    } catch (const JsonReadError& failure) {
        error = label + ": " + failure.what();
    } catch (const nlohmann::json::exception&) {
        error = label + ": not valid JSON";
    }
    return nullptr;
}

ServicesConfigLoadResult LoadServicesConfig(const std::filesystem::path& directory) {
    try {
        nlohmann::json root =
            ConfigReader::ParseFile(directory / SERVICES_CONFIG_FILE, SERVICES_CONFIG_FILE);
        auto config = std::make_shared<ServicesConfig>();
        // The folder goes along because `ReadRoot` opens the event file named in the root object.
        ReadRoot(ConfigReader(SERVICES_CONFIG_FILE, root), *config, directory);
        return {std::move(config), {}};
    } catch (const ConfigError& failure) {
        return {nullptr, failure.what()};
    }
}

// The configuration is moved into the result last, so a startup that carries an error has a null
// `config`.
ServicesStartup ServicesStartup::Load(const std::filesystem::path& configFolder,
                                      const std::filesystem::path& settingsFile) {
    ServicesStartup startup;
    ServicesConfigLoadResult loaded = LoadServicesConfig(configFolder);
    if (!loaded) {
        startup.error = loaded.error;
        return startup;
    }
    ServicesSettings::LoadResult settings = ServicesSettings::Load(settingsFile);
    if (!settings.settings) {
        // The prefix tells the reader which of the two sources failed, since both errors share one
        // field.
        startup.error = "Services settings: " + settings.error;
        return startup;
    }
    startup.settings = std::move(*settings.settings);
    // The ids and addresses come from the settings, so they must be applied before the
    // configuration is handed out as read-only.
    startup.settings.ApplyTo(*loaded.config);
    startup.config = std::move(loaded.config);
    return startup;
}

}  // namespace vyr
