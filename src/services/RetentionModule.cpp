#include "services/RetentionModule.h"

#include <charconv>
#include <string>

namespace vyr {

DateTime RetentionModule::ReadTicks(std::string_view key, DateTime fallback) {
    std::string text = m_Data.GetString(key, "");
    int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Damaged text (or a tick count outside the calendar) reads as the fallback.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) return fallback;
    return DateTime(ticks);
}

void RetentionModule::UpdateTimeNow() {
    const DateTime now = m_Time.GetTimeNowToLocal();
    const std::string nowText = std::to_string(now.Ticks());
    if (m_Data.HasKey(FIRST_TIME_KEY)) {
        m_FirstTime = ReadTicks(FIRST_TIME_KEY, now);
        m_LastTime = ReadTicks(LAST_TIME_KEY, now);
    } else {
        m_FirstTime = m_LastTime = now;
        m_Data.SetString(FIRST_TIME_KEY, nowText);
        m_Data.SetString(LAST_TIME_KEY, nowText);
    }
    m_CountDate = m_Data.GetInt(COUNT_DATE_KEY, 1);
    m_CountDay = m_Data.GetInt(COUNT_DAY_KEY, 1);
    if (m_LastTime.Date() != now.Date()) ++m_CountDate;
    m_Data.SetString(LAST_TIME_KEY, nowText);
    // Whole days of the span (truncated toward zero), not calendar dates: 23:00 to 01:00 the
    // next morning is still day 1.
    const int64_t days = (now.Ticks() - m_FirstTime.Ticks()) / DateTime::TICKS_PER_DAY;
    if (days >= 0) m_CountDay = static_cast<int>(days + 1);
    m_Data.SetInt(COUNT_DATE_KEY, m_CountDate);
    m_Data.SetInt(COUNT_DAY_KEY, m_CountDay);
}

}  // namespace vyr
