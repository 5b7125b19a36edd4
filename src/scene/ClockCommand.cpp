/*
 * Moves the clock the game reads, by an offset or to a given local time, for scripts that need
 * another day. The argument is first tried as a signed shift and then as a date; either way the
 * result becomes the start of a new time source that advances with real time. Bad input returns
 * the usage text and leaves the clock alone.
 */
#include "scene/ClockCommand.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/app/ScriptRunner.h"
#include "platform/core/DateTime.h"
#include "platform/core/Time.h"

namespace vyr {

namespace {

constexpr const char* USAGE = "clock takes +N[d|h|m|s], -N[d|h|m|s] or YYYY-MM-DD [HH:MM[:SS]]";

std::optional<double> ShiftSeconds(const std::string& text) {
    // At least one character must follow the sign, which keeps `number.back()` below valid.
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    double unit = 1.0;
    std::string number = text.substr(1);
    switch (number.back()) {
        case 'd':
            unit = 86'400.0;
            break;
        case 'h':
            unit = 3'600.0;
            break;
        case 'm':
            unit = 60.0;
            break;
        case 's':
            unit = 1.0;
            break;
        default:
            // Without a unit letter a filler is added, so the `pop_back` below drops that and not
            // a digit: "+90" becomes "90 ", then "90", while "+2h" gives 2 * 3600 = 7200.
            number += ' ';
    }
    number.pop_back();
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) {
        return std::nullopt;
    }
    const double value = std::stod(number) * unit;
    return text[0] == '-' ? -value : value;
}

std::optional<DateTime> LocalTime(const ScriptLine& line) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    // The trailing %c is a trap for leftovers: "2024-05-01x" fills four fields instead of three
    // and is refused.
    if (std::sscanf(line.args[0].c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3) {
        return std::nullopt;
    }
    if (line.args.size() == 2) {
        const int read =
            std::sscanf(line.args[1].c_str(), "%2d:%2d:%2d%c", &hour, &minute, &second, &end);
        // Two fields are HH:MM, with the seconds left at 0; three are HH:MM:SS.
        if (read != 2 && read != 3) return std::nullopt;
    }
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    return DateTime::FromParts(year, month, day, hour, minute, second);
}

/// The clock reads `start` now and runs on with the run's real time.
void RunClockFrom(DateTime start) {
    // Only the time elapsed since this moment is added: set to 23:59:50, the clock reads 00:00:05
    // of the next day 15 seconds later.
    const double at = Time::RealtimeSinceStartup();
    DateTime::SetNowSource(
        [start, at] { return start.AddSeconds(Time::RealtimeSinceStartup() - at); });
}

std::string ClockCommand(const ScriptLine& line) {
    if (line.args.empty() || line.args.size() > 2) return USAGE;
    if (line.args.size() == 1) {
        if (auto shift = ShiftSeconds(line.args[0])) {
            RunClockFrom(DateTime::Now().AddSeconds(*shift));
            return {};
        }
    }
    auto time = LocalTime(line);
    if (!time) return USAGE;
    RunClockFrom(*time);
    return {};
}

}  // namespace

void RegisterClockCommand(ScriptRunner& runner) {
    runner.Register("clock", ClockCommand);
}

}  // namespace vyr
