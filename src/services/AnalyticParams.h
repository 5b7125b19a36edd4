#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// One analytics parameter value. The sinks convert by type: integers go to the SDKs as
/// integers, floats as doubles, bools as the integers 0 and 1, texts as texts. A closed set of
/// types, so no call site can hand an SDK a value it cannot take.
using AnalyticValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;

/// The run-time type name of a value ("Boolean", "Int32", "Int64", "Single", "Double",
/// "String"), as the Firebase sink logs it.
std::string_view AnalyticValueTypeName(const AnalyticValue& value);
/// The value as JSON (floats as doubles; NaN and infinities as their texts).
nlohmann::ordered_json AnalyticValueJson(const AnalyticValue& value);

/// The parameters of one analytics event: names to values, in insertion order (the order the
/// SDK records keep). Setting a present name replaces its value in place. Plain value.
class AnalyticParams {
public:
    using Entry = std::pair<std::string, AnalyticValue>;

    AnalyticParams() = default;
    AnalyticParams(std::initializer_list<Entry> entries);

    /// Adds or replaces `key`.
    void Set(std::string_view key, AnalyticValue value);
    /// A text value (a bare string literal would otherwise become a bool).
    void Set(std::string_view key, const char* text) { Set(key, AnalyticValue(std::string(text))); }
    /// The value of `key`, or null.
    const AnalyticValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Copies every entry of `other` in, replacing equal keys.
    void Merge(const AnalyticParams& other);

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

    /// {"name": value, ...} in insertion order.
    nlohmann::ordered_json ToJson() const;

    bool operator==(const AnalyticParams&) const = default;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace vyr
