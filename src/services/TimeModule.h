#pragma once

#include "services/ITimeService.h"

namespace vyr {

/// The countdown formatter of the game's timers.
class TimeModule final : public ITimeService {
public:
    int totalSeconds = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    /// Negative counts read as 0: a countdown never shows a minus sign.
    void SetTotalSeconds(int value) override;
    int GetSeconds() const override { return seconds; }
    int GetMinutes() const override { return minutes; }
    int GetHours() const override { return hours; }
    std::string GetTimeString(bool withSpace) const override;
    /// Always hours, minutes and seconds at least (days first when there are any).
    std::string GetTimeStringMin3(bool withSpace) const;

private:
    std::string Join(int fromUnit, bool withSpace) const;
};

}  // namespace vyr
