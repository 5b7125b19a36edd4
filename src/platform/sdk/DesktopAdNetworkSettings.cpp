/*
 * Reads the ad network's settings from JSON and maps outcome words to enum values and back. Read
 * passes the plain members to a Reader, which checks type and range and writes the target only
 * when the value passes; the outcome and the seed are checked in Read itself. A bad member does
 * not stop the reading: later ones are still applied and the first failure is returned, so after
 * an error `out` may be partly updated. Absent members keep whatever `out` held before.
 */
#include "platform/sdk/DesktopAdNetworkSettings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace vyr {

namespace {

using Json = nlohmann::json;

// Serves both directions of the mapping. An outcome without a row here could not be parsed, and
// its name would come out as "unknown".
constexpr std::pair<AdOutcome, std::string_view> OUTCOME_NAMES[] = {
    {AdOutcome::Fill, "fill"},   {AdOutcome::NoFill, "nofill"}, {AdOutcome::Complete, "complete"},
    {AdOutcome::Close, "close"}, {AdOutcome::Fail, "fail"},
};

/// Reads members of one object; keeps the first error.
class Reader {
public:
    // Path and error slot are held by reference, so both must outlive the reader.
    Reader(const std::string& path, std::optional<DesktopAdNetworkSettings::Error>& error)
        : m_Path(path), m_Error(error) {}

    // Gives null both for an absent group, which is no error, and for one of the wrong type, which
    // is. Number and the other readers skip a null parent, so callers pass the result on
    // unchecked.
    const Json* Object(const Json& parent, const char* name) {
        if (!parent.contains(name)) return nullptr;
        if (!parent[name].is_object()) {
            Fail(name, "must be an object");
            return nullptr;
        }
        return &parent[name];
    }
    // Both bounds are inclusive and tested as double before the cast: with 0 to 1, a value of 1.0
    // is stored while 1.2 fails and leaves `out` alone. Float targets need an explicit `max`,
    // because the default one lies far beyond what a float holds. `prefix` only shapes the error
    // path, as in "ecpm." + "banner".
    template <class T>
    void Number(const Json* parent, const char* name, T& out, double min,
                double max = std::numeric_limits<double>::max(), const char* prefix = "") {
        if (!parent || !parent->contains(name)) return;
        const Json& value = (*parent)[name];
        const std::string member = std::string(prefix) + name;
        if (!value.is_number()) return Fail(member, "must be a number");
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max) {
            return Fail(member, "is out of range");
        }
        out = static_cast<T>(number);
    }
    void Flag(const Json* parent, const char* name, bool& out) {
        if (!parent || !parent->contains(name)) return;
        if (!(*parent)[name].is_boolean()) return Fail(name, "must be true or false");
        out = (*parent)[name].get<bool>();
    }
    void Text(const Json* parent, const char* name, std::string& out) {
        if (!parent || !parent->contains(name)) return;
        if (!(*parent)[name].is_string()) return Fail(name, "must be a string");
        out = (*parent)[name].get<std::string>();
    }
    void Fail(const std::string& member, const char* problem) {
        if (!m_Error) m_Error = DesktopAdNetworkSettings::Error{m_Path + "." + member, problem};
    }

private:
    const std::string& m_Path;
    std::optional<DesktopAdNetworkSettings::Error>& m_Error;
};

}  // namespace

// The match is exact and case-sensitive, so "Fill" gives nothing.
std::optional<AdOutcome> ParseAdOutcome(std::string_view word) {
    for (const auto& [outcome, name] : OUTCOME_NAMES) {
        if (name == word) return outcome;
    }
    return std::nullopt;
}

std::string_view AdOutcomeName(AdOutcome outcome) {
    for (const auto& [value, name] : OUTCOME_NAMES) {
        if (value == outcome) return name;
    }
    return "unknown";
}

bool IsLoadOutcome(AdOutcome outcome) {
    return outcome == AdOutcome::Fill || outcome == AdOutcome::NoFill;
}

std::optional<DesktopAdNetworkSettings::Error> DesktopAdNetworkSettings::Read(
    const Json& section, const std::string& path, DesktopAdNetworkSettings& out) {
    std::optional<Error> error;
    if (!section.is_object()) return Error{path, "must be an object"};
    Reader reader(path, error);
    const Json* root = &section;
    reader.Number(root, "fillProbability", out.fillProbability, 0.0, 1.0);
    reader.Number(root, "loadLatencySeconds", out.loadLatencySeconds, 0.0);
    reader.Number(root, "initLatencySeconds", out.initLatencySeconds, 0.0);
    const Json* ecpm = reader.Object(section, "ecpm");
    reader.Number(ecpm, "banner", out.ecpmBanner, 0.0, 1e6, "ecpm.");
    reader.Number(ecpm, "interstitial", out.ecpmInterstitial, 0.0, 1e6, "ecpm.");
    reader.Number(ecpm, "rewarded", out.ecpmRewarded, 0.0, 1e6, "ecpm.");
    const Json* countdown = reader.Object(section, "countdownSeconds");
    reader.Number(countdown, "interstitial", out.interstitialCountdownSeconds, 0.0, 3600.0,
                  "countdownSeconds.");
    reader.Number(countdown, "rewarded", out.rewardedCountdownSeconds, 0.0, 3600.0,
                  "countdownSeconds.");
    reader.Number(root, "bannerRefreshSeconds", out.bannerRefreshSeconds, 0.0);
    reader.Number(root, "bannerHeightDp", out.bannerHeightDp, 0.0, 1000.0);
    reader.Number(root, "screenDensity", out.screenDensity, 0.0, 16.0);
    reader.Flag(root, "networkReachable", out.networkReachable);
    reader.Text(root, "networkName", out.networkName);
    reader.Text(root, "countryCode", out.countryCode);
    reader.Flag(root, "consentApplies", out.consentApplies);
    if (section.contains("headlessShowOutcome")) {
        const Json& value = section["headlessShowOutcome"];
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string. "fill" and "nofill" do parse, so the load outcomes are turned away separately
        // below.
        auto outcome = value.is_string() ? ParseAdOutcome(value.get<std::string>()) : std::nullopt;
        if (!outcome || IsLoadOutcome(*outcome)) {
            reader.Fail("headlessShowOutcome", "must be \"complete\", \"close\" or \"fail\"");
        } else {
            out.headlessShowOutcome = *outcome;
        }
    }
    if (section.contains("seed")) {
        const Json& value = section["seed"];
        // The JSON library keeps signed and unsigned integers as different types, so a
        // non-negative number held as signed is accepted by the second test. A value of -1 fails,
        // and so does 5.0, which is a floating-point number.
        if (!value.is_number_unsigned() &&
            !(value.is_number_integer() && value.get<int64_t>() >= 0)) {
            reader.Fail("seed", "must be a whole number of at least 0");
        } else {
            out.seed = value.get<uint64_t>();
        }
    }
    return error;
}

}  // namespace vyr
