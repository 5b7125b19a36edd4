/*
 * Reads the two booster records and keeps going when a value is bad. Each number is first read
 * strictly; on a ConfigError it is read again over the type's full range and clamped, or replaced
 * by the fallback if that fails too. The fallbacks are mostly the config structs' own defaults, so
 * a fresh struct is filled member by member. Mends are added to the caller's warnings.
 */
#include "config/BoosterConfigLoader.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

#include "config/ConfigReader.h"
#include "config/ConfigWarnings.h"

namespace vyr {

namespace {

constexpr int MAX_RAIN_PER_ROW = 50;
constexpr float MAX_SECONDS = 60.0f;

// Streams the number so that messages stay short: 0.5 prints as "0.5", where std::to_string would
// give "0.500000".
template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// The member as a number of [min, max]: one outside is clamped, one missing or not a number
/// takes `fallback`; every mend is logged after the reader's own message.
float MendFloat(const ConfigReader& parent, std::string_view name, float min, float max,
                float fallback, ConfigWarnings& warnings) {
    try {
        return parent.Member(name).Float(min, max);
    } catch (const ConfigError& error) {
        float used = fallback;
        try {
            // The lower bound is minus max because a float's min() is its smallest positive normal
            // value. For the range 0 to 1, a raw 1.4 is mended to 1, while 1e300 fits no float and
            // takes the fallback.
            const float raw = parent.Member(name).Float(-std::numeric_limits<float>::max(),
                                                        std::numeric_limits<float>::max());
            used = std::clamp(raw, min, max);
        } catch (const ConfigError&) {
        }
        // Reports the first error, which names the wanted range, and not the one from the second
        // read.
        warnings.messages.push_back(std::string(error.what()) + "; using " + Text(used));
        return used;
    }
}

int MendInt(const ConfigReader& parent, std::string_view name, int min, int max, int fallback,
            ConfigWarnings& warnings) {
    try {
        return parent.Member(name).Int(min, max);
    } catch (const ConfigError& error) {
        int used = fallback;
        try {
            const int raw = parent.Member(name).Int(std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max());
            // A count of -3 for the range 0 to 1000 becomes 0. Text, 5.5 or a number too large for
            // an int fails the second read as well and leaves the fallback.
            used = std::clamp(raw, min, max);
        } catch (const ConfigError&) {
        }
        warnings.messages.push_back(std::string(error.what()) + "; using " + Text(used));
        return used;
    }
}

/// A chain fruit (1 to 11), or nothing (logged) for any other value.
std::optional<TypeFruit> ChainFruit(const ConfigReader& parent, std::string_view name,
                                    ConfigWarnings& warnings) {
    try {
        ConfigReader member = parent.Member(name);
        auto type = TypeFruitFromInt(member.Int(0, 99));
        // Fail throws into the handler below, so a wrong number and a missing member both end as
        // one warning and an empty result.
        if (!type || !IsChainFruit(*type)) member.Fail("must be a chain fruit from 1 to 11");
        return type;
    } catch (const ConfigError& error) {
        warnings.messages.push_back(std::string(error.what()) + "; the row is left out");
        return std::nullopt;
    }
}

}  // namespace

FreezeFruitConfig ReadFreezeFruitConfig(const ConfigReader& root, ConfigWarnings& warnings) {
    FreezeFruitConfig config;
    config.startRateFreezeFruit =
        MendFloat(root, "startRateFreezeFruit", 0.0f, 1.0f, config.startRateFreezeFruit, warnings);
    config.stepIncreaseRateFruit = MendFloat(root, "stepIncreaseRateFruit", 0.0f, 1.0f,
                                             config.stepIncreaseRateFruit, warnings);
    config.maxFruitFreeze =
        MendInt(root, "maxFruitFreeze", 0, 1000, config.maxFruitFreeze, warnings);
    const int smallest = MendInt(root, "minimumTypeFruitCanFreeze", 1, 11,
                                 static_cast<int>(config.minimumTypeFruitCanFreeze), warnings);
    config.minimumTypeFruitCanFreeze = static_cast<TypeFruit>(smallest);
    config.available = true;
    return config;
}

RapidBoostConfig ReadRapidBoostConfig(const ConfigReader& root, ConfigWarnings& warnings) {
    RapidBoostConfig config;
    try {
        for (const ConfigReader& row : root.Member("tutorialFruitStart").Array()) {
            // Both members are read before the row is judged, so a row with two bad members gives
            // two warnings. A count of 0, also the fallback, drops the row, and a repeated fruit
            // stays as a separate entry.
            std::optional<TypeFruit> type = ChainFruit(row, "TypeFruit", warnings);
            const int count = MendInt(row, "numberSpawn", 0, MAX_RAIN_PER_ROW, 0, warnings);
            if (type && count > 0) config.tutorialFruitStart.push_back({*type, count});
        }
    } catch (const ConfigError& error) {
        // Only the list is lost here; the timings below are still read.
        warnings.messages.push_back(std::string(error.what()) + "; nothing rains");
    }
    if (!config.IsAvailable()) {
        warnings.messages.push_back(root.Label() +
                                    ": no row rains a fruit; the rapid boost is not offered");
    }
    config.timeEffect =
        MendFloat(root, "timeEffect", 0.0f, MAX_SECONDS, config.timeEffect, warnings);
    config.timeExtendBlockShowPopup = MendFloat(root, "timeExtendBlockShowPopup", 0.0f, MAX_SECONDS,
                                                config.timeExtendBlockShowPopup, warnings);
    // This member is optional: its absence keeps the default without a warning, while a bad value
    // is mended like the others.
    if (root.HasMember("sizeSpawn")) {
        config.sizeSpawn = MendFloat(root, "sizeSpawn", 0.0f, 100.0f, config.sizeSpawn, warnings);
    }
    return config;
}

}  // namespace vyr
