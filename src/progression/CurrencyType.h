#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vyr {

/// The currencies shown in the currency bar, stored as `ticket`, `hammer` and `shard` in the
/// player record. Numbered as stored and passed around.
enum class CurrencyType : int32_t {
    Ticket = 0,
    Hammer = 1,
    Shard = 2,
};

/// Every displayed currency, in bar order.
inline constexpr CurrencyType ALL_CURRENCY_TYPES[] = {CurrencyType::Ticket, CurrencyType::Hammer,
                                                      CurrencyType::Shard};

/// The type with that number, or nothing.
std::optional<CurrencyType> CurrencyTypeFromInt(int64_t value);
/// "Ticket", "Hammer" or "Shard"; "Unknown" for a number outside the list.
std::string_view CurrencyTypeName(CurrencyType type);

}  // namespace vyr
