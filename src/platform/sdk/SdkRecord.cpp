/*
 * Builds the common head of a record and the typed JSON forms of its values. Make starts the
 * record, and Parameters turns an event's parameters into an array by way of Value, which sends
 * doubles through Number. Members appear in the order they are assigned, because ordered_json
 * keeps insertion order.
 */
#include "platform/sdk/SdkRecord.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace vyr {

nlohmann::ordered_json SdkRecord::Make(std::string_view sink, std::string_view kind) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["time"] = IsoUtc(DateTime::UtcNow());
    record["sink"] = std::string(sink);
    record["kind"] = std::string(kind);
    return record;
}

std::string SdkRecord::IsoUtc(DateTime utc) {
    char text[32];
    // Zero padding keeps the fields at fixed width: 7 milliseconds is written as ".007".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
    return text;
}

nlohmann::ordered_json SdkRecord::Number(double value) {
    if (std::isfinite(value)) return value;
    if (std::isnan(value)) return "NaN";
    // NaN has to be handled before this, since it compares false with 0 and would come out as
    // "-Infinity".
    return value > 0 ? "Infinity" : "-Infinity";
}

nlohmann::ordered_json SdkRecord::Value(const SdkValue& value) {
    nlohmann::ordered_json typed = nlohmann::ordered_json::object();
    typed["type"] = std::string(SdkValueTypeName(value));
    if (const auto* text = std::get_if<std::string>(&value)) {
        typed["value"] = *text;
    } else if (const auto* integer = std::get_if<int64_t>(&value)) {
        typed["value"] = *integer;
    } else {
        typed["value"] = Number(std::get<double>(value));
    }
    return typed;
}

nlohmann::ordered_json SdkRecord::Parameters(const SdkParameters& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SdkParameter& parameter : parameters) {
        nlohmann::ordered_json entry = Value(parameter.value);
        // Added last, so an entry reads {"type": "long", "value": 3, "name": "level"}.
        entry["name"] = parameter.name;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace vyr
