#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/sdk/SdkParameter.h"

namespace vyr {

/// Builders of the JSON records the desktop SDK clients write, one per logged operation:
/// {"time": ISO 8601 UTC, "sink": sink name, "kind": operation, ...fields of the operation}.
class SdkRecord {
public:
    /// A record with "time" (now, UTC), "sink" and "kind" set; the caller adds the rest.
    static nlohmann::ordered_json Make(std::string_view sink, std::string_view kind);
    /// "2024-05-01T12:00:00.123Z" for a UTC date-time (DateTime ticks on the UTC clock).
    static std::string IsoUtc(DateTime utc);
    /// A double as JSON: finite values as numbers, NaN and infinities (which JSON cannot hold)
    /// as the texts "NaN", "Infinity" and "-Infinity".
    static nlohmann::ordered_json Number(double value);
    /// A value with its type: {"type": "long", "value": 3}.
    static nlohmann::ordered_json Value(const SdkValue& value);
    /// [{"name": ..., "type": ..., "value": ...}, ...] in the given order.
    static nlohmann::ordered_json Parameters(const SdkParameters& parameters);
};

}  // namespace vyr
