#pragma once

#include <cstdint>
#include <string_view>

#include "persistence/IDataService.h"
#include "platform/core/DateTime.h"
#include "services/ITimeServer.h"

namespace vyr {

/// The two retention counters of the analytics parameters: "Dx", the distinct calendar dates on
/// which the game reached the clock, and "Dy", the days since install counted from 1. Both are 1
/// until the first `UpdateTimeNow`. Kept in the plain store (dates as tick counts in decimal).
class RetentionModule {
public:
    static constexpr std::string_view FIRST_TIME_KEY = "Retention.FirstTime";
    static constexpr std::string_view LAST_TIME_KEY = "Retention.LastTime";
    static constexpr std::string_view COUNT_DATE_KEY = "Retention.CountDate";
    static constexpr std::string_view COUNT_DAY_KEY = "Retention.CountDay";

    /// Both must outlive the module.
    RetentionModule(IDataService& data, const ITimeServer& time) : m_Data(data), m_Time(time) {}

    /// Counts today (the server clock's local time) and writes the counters back.
    void UpdateTimeNow();
    int GetCountDate() const { return m_CountDate; }
    int GetCountDay() const { return m_CountDay; }

private:
    DateTime ReadTicks(std::string_view key, DateTime fallback);

    IDataService& m_Data;
    const ITimeServer& m_Time;
    DateTime m_FirstTime;
    DateTime m_LastTime;
    int m_CountDate = 1;
    int m_CountDay = 1;
};

}  // namespace vyr
