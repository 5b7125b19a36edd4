#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vyr {

/// Thrown by a record's `from_json` when the JSON does not describe that record.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// JSON text of records. A record type T takes part through the JSON library's usual hooks
/// `to_json(ordered_json&, const T&)` and `from_json(const ordered_json&, T&)`; `from_json`
/// fills a record made with T's creation values, sets only the members present and throws the
/// library's exception or `JsonReadError` for a member of the wrong kind. Main thread only.
class IJsonService {
public:
    virtual ~IJsonService() = default;

    /// Compact text of a JSON value.
    virtual std::string Dump(const nlohmann::ordered_json& value) const = 0;
    /// The JSON value of a text, or nothing when it does not parse.
    virtual std::optional<nlohmann::ordered_json> Parse(std::string_view text) const = 0;

    /// The text of a record, members in the record's order.
    template <class T>
    std::string ToJson(const T& object) const {
        nlohmann::ordered_json value;
        to_json(value, object);
        return Dump(value);
    }

    /// A record read from text: members missing from the text keep their creation values,
    /// members the record lacks are ignored. Nothing when the text does not parse or a member
    /// has the wrong kind.
    template <class T>
    std::optional<T> FromJson(std::string_view text) const {
        auto value = Parse(text);
        if (!value) return std::nullopt;
        try {
            T object{};
            from_json(*value, object);
            return object;
        } catch (const nlohmann::ordered_json::exception&) {
            return std::nullopt;
        } catch (const JsonReadError&) {
            return std::nullopt;
        }
    }
};

}  // namespace vyr
