#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/ServicesConfig.h"
#include "services/ServicesSettings.h"

namespace vyr {

/// File of the services configuration inside the configuration folder.
inline constexpr const char* SERVICES_CONFIG_FILE = "services_config.json";

/// The outcome of a services configuration load: the record, or the one message naming the
/// file and member at fault.
struct ServicesConfigLoadResult {
    std::shared_ptr<ServicesConfig> config;
    std::string error;

    explicit operator bool() const { return config != nullptr; }
};

/// Loads and validates `services_config.json` of a configuration folder and the event
/// configuration file it names in "adjustEventConfig" (null or absent: none). The ids and
/// addresses are not in these files: `ServicesSettings::ApplyTo` fills them.
ServicesConfigLoadResult LoadServicesConfig(const std::filesystem::path& directory);

/// The event configuration of one file (its JSON form, see `AdjustAnalyticEventConfig`).
std::shared_ptr<AdjustAnalyticEventConfig> LoadAdjustEventConfig(const std::filesystem::path& file,
                                                                 std::string& error);

/// What the services hub needs at start: the configuration with its settings applied, and the
/// settings themselves. `Load` reads the configuration folder and the settings file (the
/// environment overrides the file, see `ServicesSettings`).
struct ServicesStartup {
    std::shared_ptr<ServicesConfig> config;
    ServicesSettings settings;
    std::string error;

    explicit operator bool() const { return error.empty() && config != nullptr; }

    static ServicesStartup Load(const std::filesystem::path& configFolder,
                                const std::filesystem::path& settingsFile);
};

}  // namespace vyr
