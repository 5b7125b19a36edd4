#pragma once

#include <string>
#include <string_view>

#include "persistence/IDataService.h"

namespace vyr {

/// How many times each analytics event was pushed in the life of the install, kept in the plain
/// store under "EventCount." + event name (committed with the store's next save).
class EventCountModule {
public:
    static constexpr std::string_view COUNT_PREFIX = "EventCount.";

    /// `data` (the plain store) must outlive the module.
    explicit EventCountModule(IDataService& data) : m_Data(data) {}

    /// The stored count; 0 when absent.
    int GetCount(std::string_view eventID) const;
    /// Stored count + 1, written back; returns it.
    int IncreaseCount(std::string_view eventID);
    void ResetCount(std::string_view eventID);

private:
    static std::string Key(std::string_view eventID);
    IDataService& m_Data;
};

}  // namespace vyr
