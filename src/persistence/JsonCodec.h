#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace vyr {

/// JSON values of the member types of stored records, read strictly: a value of another kind
/// is refused (the reader returns false and leaves the target as it was). Integers must fit
/// their type; enumerations travel as their integer values; a null list, map or string reads
/// as empty (or null) the way the stored documents of older builds may hold them.
class JsonCodec {
public:
    using Json = nlohmann::ordered_json;

    /// An empty object with room for `members` members. An object keeps its members in a
    /// vector of pairs with a constant name, which a growing vector copies, values and all,
    /// instead of moving: a writer of a large record reserves its member count first.
    static Json ObjectWithRoom(std::size_t members) {
        Json object = Json::object();
        object.get_ref<Json::object_t&>().reserve(members);
        return object;
    }
    /// Adds a member at the end without first comparing `name` with every member before it
    /// (as `object[name]` does); for writers whose member names are distinct.
    static void Append(Json& object, const char* name, Json value) {
        auto& members = object.get_ref<Json::object_t&>();
        static_cast<Json::object_t::Container&>(members).emplace_back(name, std::move(value));
    }

    static Json Write(bool value) { return value; }
    static Json Write(int32_t value) { return value; }
    static Json Write(int64_t value) { return value; }
    /// Floats go out as doubles, whose text reads back to the same float exactly.
    static Json Write(float value) { return static_cast<double>(value); }
    static Json Write(const std::string& value) { return value; }
    // An empty optional becomes null while an empty string stays "", so the two remain distinct
    // after a round trip.
    static Json Write(const std::optional<std::string>& value) {
        return value ? Json(*value) : Json(nullptr);
    }
    template <class E>
    requires std::is_enum_v<E>
    static Json Write(E value) { return static_cast<std::underlying_type_t<E>>(value); }
    template <class T>
    static Json Write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) array.push_back(Write(value));
        return array;
    }
    template <class T>
    static Json Write(const std::map<int32_t, T>& values) {
        Json object = Json::object();
        // JSON object keys are strings, so the number is spelled out and ParseKey turns it back.
        // The ordered JSON type keeps insertion order, which here is the numeric order of the map:
        // 2 is written before 10.
        for (const auto& [key, value] : values) object[std::to_string(key)] = Write(value);
        return object;
    }
    template <class T>
    static Json Write(const std::map<std::string, T>& values) {
        Json object = Json::object();
        for (const auto& [key, value] : values) object[key] = Write(value);
        return object;
    }

    static bool Read(const Json& json, bool& out) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    }
    static bool Read(const Json& json, int32_t& out) { return ReadInteger(json, out); }
    static bool Read(const Json& json, int64_t& out) { return ReadInteger(json, out); }
    /// Any JSON number; a value beyond the float range is refused.
    static bool Read(const Json& json, float& out) {
        if (!json.is_number()) return false;
        double value = json.get<double>();
        // Converting a finite double beyond the float range is undefined behaviour, so the test
        // has to come before the cast: 1e39 is refused because the largest float is about 3.4e38.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return false;
        }
        out = static_cast<float>(value);
        return true;
    }
    static bool Read(const Json& json, std::string& out) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    }
    static bool Read(const Json& json, std::optional<std::string>& out) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    }
    template <class E>
    requires std::is_enum_v<E>
    static bool Read(const Json& json, E& out) {
        // Reads into a raw integer first so that a refusal leaves `out` alone. The check covers
        // the range of the underlying type; an integer that no enumerator has is stored as well.
        std::underlying_type_t<E> raw{};
        if (!ReadInteger(json, raw)) return false;
        out = static_cast<E>(raw);
        return true;
    }
    template <class T>
    static bool Read(const Json& json, std::vector<T>& out) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_array()) return false;
        std::vector<T> values;
        values.reserve(json.size());
        for (const Json& element : json) {
            T value{};
            // One bad element refuses the whole list. Whether a null element is accepted depends
            // on T: it reads as an empty string, but is refused for an integer.
            if (!Read(element, value)) return false;
            values.push_back(std::move(value));
        }
        out = std::move(values);
        return true;
    }
    template <class T>
    static bool Read(const Json& json, std::map<int32_t, T>& out) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_object()) return false;
        std::map<int32_t, T> values;
        for (const auto& [key, element] : json.items()) {
            int32_t number = 0;
            if (!ParseKey(key, number)) return false;
            T value{};
            if (!Read(element, value)) return false;
            // Different spellings can name the same number: "1" and "01" both parse to 1, and the
            // later one in the document then replaces the earlier.
            values[number] = std::move(value);
        }
        out = std::move(values);
        return true;
    }
    template <class T>
    static bool Read(const Json& json, std::map<std::string, T>& out) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        if (!json.is_object()) return false;
        std::map<std::string, T> values;
        for (const auto& [key, element] : json.items()) {
            T value{};
            if (!Read(element, value)) return false;
            values[key] = std::move(value);
        }
        out = std::move(values);
        return true;
    }

private:
    template <class I>
    static bool ReadInteger(const Json& json, I& out) {
        // The parser holds non-negative integers as unsigned, and these may exceed the int64_t
        // range. They are compared as uint64_t before narrowing, so 2147483648 is refused for an
        // int32_t instead of turning negative.
        if (json.is_number_unsigned()) {
            auto value = json.get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(value);
            return true;
        }
        // Refuses floating-point numbers even when they are whole, such as 5.0. What passes is a
        // signed integer, which needs both limits checked.
        if (!json.is_number_integer()) return false;
        auto value = json.get<int64_t>();
        if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) {
            return false;
        }
        out = static_cast<I>(value);
        return true;
    }

    /// A decimal map key: optional '-', digits, within the int range.
    static bool ParseKey(const std::string& key, int32_t& out);
};

}  // namespace vyr
