/*
 * Loads the services' settings from a JSON file, lays environment variables over them and copies
 * part of the result into ServicesConfig. Load parses the file and hands its "services" object to
 * ReadSection, which reads member by member through a SectionReader. The reader stores the first
 * problem in a string owned by Load, so reading can run to the end before that string is checked.
 * Overrides come last: EnvironmentNames maps each variable to a member name, and MemberOf turns
 * that name into the field to write.
 */
#include "services/ServicesSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace vyr {

namespace {

using Json = nlohmann::json;
using Environment = std::function<std::optional<std::string>(std::string_view)>;

// Separates an unset variable (no value) from one that is set but empty. The latter returns an
// empty string, which Load then writes over the file's value.
std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // The view need not end in a null character, which getenv requires, hence the temporary
    // string.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    // Copied at once, because the buffer belongs to the environment and later changes to it may
    // overwrite the text.
    return std::string(value);
}

/// Reads members of one object of the file; the first error is kept (never with a value).
class SectionReader {
public:
    // Holds a reference to the caller's error string, which must outlive the reader.
    SectionReader(std::string label, std::string& error)
        : m_Label(std::move(label)), m_Error(error) {}

    // Null means either absent, which is no error, or of the wrong kind, which is recorded.
    // Callers can pass the null straight on, since Text and Flag ignore a null parent.
    const Json* Object(const Json& parent, const std::string& name, const std::string& path) {
        // Needed before the lookup: operator[] on a const JSON object must not be called with a
        // missing key.
        if (!parent.contains(name)) return nullptr;
        const Json& value = parent[name];
        if (!value.is_object()) {
            Fail(path, "must be an object");
            return nullptr;
        }
        return &value;
    }
    void Text(const Json* parent, const std::string& name, const std::string& path,
              std::string& out) {
        if (!parent || !parent->contains(name)) return;
        const Json& value = (*parent)[name];
        // A JSON null counts as absent and keeps the default. Flag has no such exception, so null
        // there is an error.
        if (value.is_null()) return;
        if (!value.is_string()) return Fail(path, "must be a string");
        out = value.get<std::string>();
    }
    void Flag(const Json* parent, const std::string& name, const std::string& path, bool& out) {
        if (!parent || !parent->contains(name)) return;
        const Json& value = (*parent)[name];
        if (!value.is_boolean()) return Fail(path, "must be true or false");
        out = value.get<bool>();
    }
    void Fail(const std::string& path, const std::string& problem) {
        // Later problems are dropped. With a file named settings.json and failInit given as "yes",
        // the text is "settings.json: member services.facebook.failInit must be true or false".
        if (m_Error.empty()) m_Error = m_Label + ": member " + path + " " + problem;
    }

private:
    std::string m_Label;
    std::string& m_Error;
};

// Reads one platform's ids; platform is both the key looked up and part of the path in errors, as
// in "services.applovin.ios.bannerID".
void ReadAds(SectionReader& reader, const Json* applovin, const std::string& platform,
             AdsPlatformConfig& out) {
    if (!applovin) return;
    const std::string path = "services.applovin." + platform;
    const Json* section = reader.Object(*applovin, platform, path);
    reader.Text(section, "appID", path + ".appID", out.appID);
    reader.Text(section, "interstitialID", path + ".interstitialID", out.interstitialID);
    reader.Text(section, "bannerID", path + ".bannerID", out.bannerID);
    reader.Text(section, "rewardID", path + ".rewardID", out.rewardID);
}

// Fills s as far as it can and returns no status. After a problem s may be half filled, so the
// caller has to check the reader's error string before using it.
void ReadSection(SectionReader& reader, const Json& services, ServicesSettings& s) {
    const Json* firebase = reader.Object(services, "firebase", "services.firebase");
    reader.Text(firebase, "appId", "services.firebase.appId", s.firebaseAppId);
    reader.Flag(firebase, "failDependencyCheck", "services.firebase.failDependencyCheck",
                s.firebaseFailDependencyCheck);
    reader.Text(firebase, "remoteConfigSource", "services.firebase.remoteConfigSource",
                s.remoteConfigSource);
    const Json* facebook = reader.Object(services, "facebook", "services.facebook");
    reader.Text(facebook, "appId", "services.facebook.appId", s.facebookAppId);
    reader.Text(facebook, "clientToken", "services.facebook.clientToken", s.facebookClientToken);
    reader.Flag(facebook, "failInit", "services.facebook.failInit", s.facebookFailInit);
    const Json* adjust = reader.Object(services, "adjust", "services.adjust");
    reader.Text(adjust, "appTokenAndroid", "services.adjust.appTokenAndroid",
                s.adjustAppTokenAndroid);
    reader.Text(adjust, "appTokenIos", "services.adjust.appTokenIos", s.adjustAppTokenIos);
    // Unlike Text and Flag, Object takes its parent by reference, so a missing section has to be
    // ruled out here.
    if (adjust) {
        if (const Json* tokens =
                reader.Object(*adjust, "eventTokens", "services.adjust.eventTokens")) {
            for (const auto& [event, token] : tokens->items()) {
                // Stricter than Text: a null token is an error too. The loop goes on, but the
                // recorded error makes Load discard the whole result.
                if (!token.is_string()) {
                    reader.Fail("services.adjust.eventTokens." + event, "must be a string");
                    continue;
                }
                s.adjustEventTokens[event] = token.get<std::string>();
            }
        }
    }
    const Json* applovin = reader.Object(services, "applovin", "services.applovin");
    ReadAds(reader, applovin, "android", s.applovin.android);
    ReadAds(reader, applovin, "ios", s.applovin.ios);
    if (services.contains("adNetwork")) {
        auto error = DesktopAdNetworkSettings::Read(services["adNetwork"], "services.adNetwork",
                                                    s.adNetwork);
        // The nested reader reports its own member and problem; passing them through Fail adds the
        // file label and keeps the first-error rule.
        if (error) reader.Fail(error->member, error->problem);
    }
    // The remaining members sit directly in "services", so that object itself serves as the
    // parent.
    const Json* root = &services;
    reader.Text(root, "emailSupport", "services.emailSupport", s.emailSupport);
    reader.Text(root, "privacyPolicy", "services.privacyPolicy", s.privacyPolicy);
    reader.Text(root, "analyticsEndpointHost", "services.analyticsEndpointHost",
                s.analyticsEndpointHost);
    reader.Text(root, "timeServerHost", "services.timeServerHost", s.timeServerHost);
    reader.Text(root, "locationHost", "services.locationHost", s.locationHost);
}

// Maps a name, written without the "services." prefix, to the field inside s. The pointer is valid
// only as long as s. Load dereferences it unchecked, so each member name in EnvironmentNames needs
// a branch here; add the two together.
std::string* MemberOf(ServicesSettings& s, std::string_view member) {
    if (member == "firebase.appId") return &s.firebaseAppId;
    if (member == "firebase.remoteConfigSource") return &s.remoteConfigSource;
    if (member == "facebook.appId") return &s.facebookAppId;
    if (member == "facebook.clientToken") return &s.facebookClientToken;
    if (member == "adjust.appTokenAndroid") return &s.adjustAppTokenAndroid;
    if (member == "adjust.appTokenIos") return &s.adjustAppTokenIos;
    if (member == "applovin.android.appID") return &s.applovin.android.appID;
    if (member == "applovin.ios.appID") return &s.applovin.ios.appID;
    if (member == "emailSupport") return &s.emailSupport;
    if (member == "privacyPolicy") return &s.privacyPolicy;
    if (member == "analyticsEndpointHost") return &s.analyticsEndpointHost;
    if (member == "timeServerHost") return &s.timeServerHost;
    if (member == "locationHost") return &s.locationHost;
    return nullptr;
}

}  // namespace

// Built on first use and kept for the whole run. Keys and values are views of string literals, so
// they stay valid; an entry made from a temporary string would not. Flags, event tokens, ad unit
// ids and the adNetwork section have no variable.
const std::map<std::string_view, std::string_view>& ServicesSettings::EnvironmentNames() {
    static const std::map<std::string_view, std::string_view> names = {
        {"VYR_FIREBASE_APP_ID", "firebase.appId"},
        {"VYR_REMOTE_CONFIG_SOURCE", "firebase.remoteConfigSource"},
        {"VYR_FACEBOOK_APP_ID", "facebook.appId"},
        {"VYR_FACEBOOK_CLIENT_TOKEN", "facebook.clientToken"},
        {"VYR_ADJUST_APP_TOKEN_ANDROID", "adjust.appTokenAndroid"},
        {"VYR_ADJUST_APP_TOKEN_IOS", "adjust.appTokenIos"},
        {"VYR_APPLOVIN_SDK_KEY_ANDROID", "applovin.android.appID"},
        {"VYR_APPLOVIN_SDK_KEY_IOS", "applovin.ios.appID"},
        {"VYR_SUPPORT_EMAIL", "emailSupport"},
        {"VYR_PRIVACY_POLICY_URL", "privacyPolicy"},
        {"VYR_ANALYTICS_ENDPOINT_HOST", "analyticsEndpointHost"},
        {"VYR_TIME_SERVER_HOST", "timeServerHost"},
        {"VYR_LOCATION_HOST", "locationHost"},
    };
    return names;
}

ServicesSettings::LoadResult ServicesSettings::Load(const std::filesystem::path& settingsFile,
                                                    const Environment& environment,
                                                    bool allowMissingFile) {
    ServicesSettings settings;
    std::string error;
    const std::string label = settingsFile.filename().string();
    std::ifstream in(settingsFile, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        // A failed parse becomes a JSON null, so the one is_object check below covers both broken
        // text and valid JSON of another kind, such as an array.
        Json json = JsonText::Parse(text.str()).value_or(Json());
        // The parser's message is left out: it may quote the file's text.
        if (!json.is_object()) return {std::nullopt, label + ": not a JSON object"};
        SectionReader reader(label, error);
        if (json.contains("services")) {
            if (!json["services"].is_object()) {
                reader.Fail("services", "must be an object");
            } else {
                ReadSection(reader, json["services"], settings);
            }
        }
        // Checked before the environment is read, so a variable cannot make up for a faulty member
        // in the file.
        if (!error.empty()) return {std::nullopt, error};
    } else if (!allowMissingFile) {
        return {std::nullopt, "settings file " + settingsFile.string() + " cannot be read"};
    }
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const Environment& lookUp = environment ? environment : Environment(ProcessEnvironment);
    for (const auto& [variable, member] : EnvironmentNames()) {
        // Only a variable that has a value replaces the field; without one the file's value, or
        // the default, remains.
        if (auto value = lookUp(variable)) *MemberOf(settings, member) = *value;
    }
    return {settings, {}};
}

// Copies without looking at what config holds, so an empty setting clears the earlier value there.
// Firebase and Facebook ids, the host names and adNetwork are not passed on here.
void ServicesSettings::ApplyTo(ServicesConfig& config) const {
    config.ApplovinConfig = applovin;
    config.adjustConfig.androidID = adjustAppTokenAndroid;
    config.adjustConfig.iosID = adjustAppTokenIos;
    config.emailSupport = emailSupport;
    config.privacyPolicy = privacyPolicy;
    // The event configuration is optional; without it the tokens are not applied.
    if (config.adjustEventConfig) config.adjustEventConfig->ApplyTokens(adjustEventTokens);
}

}  // namespace vyr
