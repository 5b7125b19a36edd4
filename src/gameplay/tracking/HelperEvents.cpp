/*
 * Gives the helper-use records their "item_type", set beside the parameters that every level
 * record shares.
 */
#include "gameplay/tracking/HelperEvents.h"

#include <cctype>

namespace vyr::tracking {

UseHelper::UseHelper(std::string_view helperTypeName) : m_ItemType(helperTypeName) {
    // std::tolower is undefined for negative values, which a plain char can hold.
    for (char& c : m_ItemType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

AnalyticParams UseHelper::GetParams() const {
    AnalyticParams params = Level::GetParams();
    params.Set("item_type", m_ItemType);
    return params;
}

}  // namespace vyr::tracking
