/*
 * Reads a stored text as a boolean, an integer or a double, giving nullopt when the whole text
 * does not fit the type. Nothing is trimmed, so " true" and "5 " do not read. The number readings
 * share the plus-sign handling and depend on from_chars, which ignores the locale.
 */
#include "platform/sdk/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vyr {
namespace {

constexpr std::array<std::string_view, 6> TRUE_TEXTS{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> FALSE_TEXTS{"0", "false", "f", "no", "n", "off", ""};

bool Contains(const auto& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The SDK's number readings take an explicit plus sign; from_chars does not.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" and "++5" keep their plus so that from_chars rejects them; stripping
    // it would let "+-5" read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<bool> RemoteConfigValue::TryBooleanValue() const {
    std::string lower = text;
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Contains(TRUE_TEXTS, lower)) return true;
    if (Contains(FALSE_TEXTS, lower)) return false;
    return std::nullopt;
}

std::optional<int64_t> RemoteConfigValue::TryLongValue() const {
    std::string_view digits = WithoutPlus(text);
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    // `stop != end` rejects trailing characters: "12px" stops after 12 and "1.5" at the point. A
    // number beyond int64 sets `error`.
    if (error != std::errc() || stop != end || digits.empty()) return std::nullopt;
    return value;
}

std::optional<double> RemoteConfigValue::TryDoubleValue() const {
    std::string_view digits = WithoutPlus(text);
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars accepts "inf" and "nan" without an error, so finiteness needs its own test.
    if (error != std::errc() || stop != end || digits.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace vyr
