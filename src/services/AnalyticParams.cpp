/*
 * Holds event parameters as a vector of name and value pairs and turns them into JSON. The
 * constructor and Merge both go through Set, so names stay unique and a replaced value keeps its
 * first position. ToJson builds an ordered_json, which carries that order into the output.
 */
#include "services/AnalyticParams.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vyr {

namespace {

// JSON has no notation for NaN or infinities, and the library would write null for them.
nlohmann::ordered_json Number(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

}  // namespace

std::string_view AnalyticValueTypeName(const AnalyticValue& value) {
    static constexpr std::string_view NAMES[] = {"Boolean", "Int32",  "Int64",
                                                 "Single",  "Double", "String"};
    // NAMES must follow the order of the alternatives in AnalyticValue: an int64_t has index 2 and
    // gives "Int64".
    return NAMES[value.index()];
}

nlohmann::ordered_json AnalyticValueJson(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return Number(static_cast<double>(v));
            } else {
                return v;
            }
        },
        value);
}

AnalyticParams::AnalyticParams(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void AnalyticParams::Set(std::string_view key, AnalyticValue value) {
    for (Entry& entry : m_Entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_Entries.emplace_back(std::string(key), std::move(value));
}

const AnalyticValue* AnalyticParams::Find(std::string_view key) const {
    for (const Entry& entry : m_Entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void AnalyticParams::Merge(const AnalyticParams& other) {
    for (const Entry& entry : other) Set(entry.first, entry.second);
}

nlohmann::ordered_json AnalyticParams::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const Entry& entry : m_Entries) json[entry.first] = AnalyticValueJson(entry.second);
    return json;
}

}  // namespace vyr
