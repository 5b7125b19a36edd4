#pragma once

#include <string>

#include "services/AnalyticParams.h"

namespace vyr {

/// An event a sink keeps while its service is not ready: name, value and the parameters it had
/// when it was first pushed.
struct AnalyticEventData {
    std::string eventName;
    float value = 1.0f;
    AnalyticParams param;
};

}  // namespace vyr
