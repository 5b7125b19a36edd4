#include "services/EventCountModule.h"

#include <limits>

namespace vyr {

std::string EventCountModule::Key(std::string_view eventID) {
    return std::string(COUNT_PREFIX) + std::string(eventID);
}

int EventCountModule::GetCount(std::string_view eventID) const {
    return m_Data.GetInt(Key(eventID), 0);
}

int EventCountModule::IncreaseCount(std::string_view eventID) {
    int count = GetCount(eventID);
    // A count at the top of the range stays there rather than turning negative.
    if (count < std::numeric_limits<int>::max()) ++count;
    m_Data.SetInt(Key(eventID), count);
    return count;
}

void EventCountModule::ResetCount(std::string_view eventID) {
    m_Data.SetInt(Key(eventID), 0);
}

}  // namespace vyr
