/*
 * Splits a count of seconds into days, hours, minutes and seconds, which the text methods then
 * print from the largest unit needed.
 */
#include "services/TimeModule.h"

#include <algorithm>
#include <cstdio>

namespace vyr {

// For example, 93784 gives 1 day, 26 - 24 = 2 hours, 184 / 60 = 3 minutes and 4 seconds.
void TimeModule::SetTotalSeconds(int value) {
    totalSeconds = std::max(0, value);
    days = totalSeconds / 86400;
    hours = totalSeconds / 3600 - days * 24;
    minutes = (totalSeconds % 3600) / 60;
    seconds = totalSeconds % 60;
}

// `fromUnit` indexes `units`: 0 starts at days, 3 prints seconds alone.
std::string TimeModule::Join(int fromUnit, bool withSpace) const {
    const int units[] = {days, hours, minutes, seconds};
    const char* split = withSpace ? " : " : ":";
    std::string text;
    for (int i = fromUnit; i < 4; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", units[i]);
        if (!text.empty()) text += split;
        text += number;
    }
    return text;
}

// Leading zero units are dropped: 3600 reads "01:00:00", 59 reads "59" and 0 reads "00".
std::string TimeModule::GetTimeString(bool withSpace) const {
    if (days > 0) return Join(0, withSpace);
    if (hours > 0) return Join(1, withSpace);
    if (minutes > 0) return Join(2, withSpace);
    return Join(3, withSpace);
}

std::string TimeModule::GetTimeStringMin3(bool withSpace) const {
    return Join(days > 0 ? 0 : 1, withSpace);
}

}  // namespace vyr
