#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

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
        return WriteRecord(
            [](nlohmann::ordered_json& value, const void* record) {
                to_json(value, *static_cast<const T*>(record));
            },
            &object);
    }

    /// A record read from text: members missing from the text keep their creation values,
    /// members the record lacks are ignored. Nothing when the text does not parse or a member
    /// has the wrong kind.
    template <class T>
    std::optional<T> FromJson(std::string_view text) const {
        std::optional<T> result;
        ReadRecord(
            text,
            [](const nlohmann::ordered_json& value, void* out) {
                T object{};
                from_json(value, object);
                static_cast<std::optional<T>*>(out)->emplace(std::move(object));
            },
            &result);
        return result;
    }

private:
    // The JSON work of the two templates, kept out of line so that a record's users need
    // only the forward declarations of the JSON library.
    using Writer = void (*)(nlohmann::ordered_json& value, const void* record);
    using Reader = void (*)(const nlohmann::ordered_json& value, void* out);
    std::string WriteRecord(Writer write, const void* record) const;
    /// Parses `text` and hands the value to `read`; a parse failure, or the library's error or
    /// `JsonReadError` thrown by `read`, leaves `out` as it was.
    void ReadRecord(std::string_view text, Reader read, void* out) const;
};

}  // namespace vyr
