/*
 * Converts an authored delay to seconds by its unit, so 1.5 hours gives 5400 and 2 days 172800.
 */
#include "services/NotificationData.h"

namespace vyr {

double NotificationInfo::DelaySeconds() const {
    switch (timeType) {
        case NotificationTimeType::Hour:
            return time * 3600.0;
        case NotificationTimeType::Day:
            return time * 86400.0;
        case NotificationTimeType::Second:
            break;
    }
    return time;
}

}  // namespace vyr
