#pragma once

#include "framework/BaseConfig.h"

namespace vyr {

/// Pattern for a new configuration asset.
class _EmptyConfig : public BaseConfig {
public:
    int configData = 0;
};

}  // namespace vyr
