/*
 * Converts currency numbers to enum values and enum values to names, and holds no state.
 */
#include "progression/CurrencyType.h"

namespace vyr {

std::optional<CurrencyType> CurrencyTypeFromInt(int64_t value) {
    // A currency added after Shard needs the upper bound raised, or its number is rejected.
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<CurrencyType>(value);
}

std::string_view CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Ticket:
            return "Ticket";
        case CurrencyType::Hammer:
            return "Hammer";
        case CurrencyType::Shard:
            return "Shard";
    }
    return "Unknown";
}

}  // namespace vyr
