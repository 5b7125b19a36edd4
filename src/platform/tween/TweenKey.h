#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vyr {

/// The id a tween is known by for kill, pause and play by id: nothing, an integer or a text.
/// An integer and a text never match each other (7 is not "7").
class TweenKey {
public:
    TweenKey() = default;
    template <std::integral I>
    TweenKey(I id) : m_Value(static_cast<int64_t>(id)) {}  // NOLINT: implicit, like the id itself
    TweenKey(const char* id) : m_Value(std::string(id ? id : "")) {}  // NOLINT
    TweenKey(std::string_view id) : m_Value(std::string(id)) {}       // NOLINT
    TweenKey(std::string id) : m_Value(std::move(id)) {}              // NOLINT

    /// False for the empty key, which matches no kill or pause by id.
    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_Value); }
    bool operator==(const TweenKey&) const = default;
    /// For log lines: the integer or the text, "(none)" when unset.
    std::string ToString() const {
        if (const auto* number = std::get_if<int64_t>(&m_Value)) return std::to_string(*number);
        if (const auto* text = std::get_if<std::string>(&m_Value)) return "\"" + *text + "\"";
        return "(none)";
    }

private:
    std::variant<std::monostate, int64_t, std::string> m_Value;
};

}  // namespace vyr
