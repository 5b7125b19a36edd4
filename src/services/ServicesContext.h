#pragma once

#include <memory>

#include "services/SdkClients.h"
#include "services/ServicesConfig.h"
#include "services/ServicesSettings.h"

namespace vyr {

/// What the services hub hands each of its parts (ads, analytics, SDK start-up, support): its
/// configuration as it stands, its settings and its SDK clients. The hub owns all three and
/// outlives its parts.
struct ServicesContext {
    const std::shared_ptr<ServicesConfig>& config;
    const ServicesSettings& settings;
    SdkClients& clients;

    const ServicesConfig& Config() const { return *config; }
};

}  // namespace vyr
