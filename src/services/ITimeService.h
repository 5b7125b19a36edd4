#pragma once

#include <string>

namespace vyr {

/// The countdown formatter: a number of seconds as days, hours, minutes and seconds.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual void SetTotalSeconds(int seconds) = 0;
    virtual int GetSeconds() const = 0;
    virtual int GetMinutes() const = 0;
    virtual int GetHours() const = 0;
    /// Two digits at least per number, from the largest non-zero unit down ("01:01:01:01",
    /// "01:01", "05"), separated by ":" or, `withSpace`, " : ".
    virtual std::string GetTimeString(bool withSpace) const = 0;
};

}  // namespace vyr
