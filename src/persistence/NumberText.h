#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

/// Decimal texts of stored numbers, independent of the locale: the shortest text that reads
/// back to the same value, and strict readers that accept the whole text or nothing.
class NumberText {
public:
    static std::string Format(int64_t value);
    static std::string Format(float value);
    /// An optional '+' or '-' sign and decimal digits, within the int range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    /// A finite decimal or exponent form; "nan", "inf" and out-of-range values give nothing.
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace vyr
