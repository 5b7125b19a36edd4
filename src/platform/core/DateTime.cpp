/*
 * Converts between calendar fields, Unix time and 100 ns ticks of the local clock. Calendar work
 * goes through a day count relative to 1970, with one helper for each direction, while the zone's
 * offset comes from the C library. `Now` asks a replaceable source first, and `UtcNow` builds on
 * it, so pinning the clock affects both.
 */
#include "platform/core/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

// Returns a reference, so the same function serves to read, replace and clear the source. It is
// created on first use and starts empty, which means the system clock.
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> source;
    return source;
}

// Back to the system clock.
const EngineState::Facility kNowSource{[] { NowSource() = {}; }};

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so that a leap day falls at the year's end and the month lengths
    // follow one formula. January and February therefore belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 counts as year 1969, era 4: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month back into 1...12; the return below moves January and February
    // into the next year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / DateTime::TICKS_PER_DAY -
                         DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY);
}

int64_t OffsetAtUnix(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, with daylight saving included if it applies at that instant.
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Normalise the month into the year first so DaysFromCivil sees 1..12.
    int64_t y = year + (month - 1) / 12;
    // Month 14 becomes February of the next year. Month 0 leaves a remainder of -1, which the
    // branch below turns into December of the year before.
    int m = (month - 1) % 12;
    if (m < 0) {
        m += 12;
        --y;
    }
    // Counting on from the first of the month lets any day carry over: January 32 is February 1,
    // and day 0 is the last day of the previous month.
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(m + 1), 1) + (day - 1);
    int64_t ticks = UNIX_EPOCH_TICKS + days * TICKS_PER_DAY +
                    (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * TICKS_PER_SECOND +
                    int64_t{millisecond} * 10'000;
    return DateTime(ticks);
}

DateTime DateTime::Now() {
    if (NowSource()) return NowSource()();
    using namespace std::chrono;
    int64_t micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    int64_t unixSeconds = micros / 1'000'000;
    return DateTime(UNIX_EPOCH_TICKS +
                    (unixSeconds + OffsetAtUnix(unixSeconds)) * TICKS_PER_SECOND +
                    (micros % 1'000'000) * 10);
}

DateTime DateTime::UtcNow() {
    DateTime local = Now();
    return local.AddSeconds(-static_cast<double>(LocalOffsetSeconds(local)));
}

void DateTime::SetNowSource(std::function<DateTime()> source) {
    NowSource() = std::move(source);
}

DateTime DateTime::FromUnixSecondsLocal(int64_t unixSeconds) {
    return DateTime(UNIX_EPOCH_TICKS +
                    (unixSeconds + OffsetAtUnix(unixSeconds)) * TICKS_PER_SECOND);
}

int64_t DateTime::LocalOffsetSeconds(DateTime local) {
    // Finding the offset needs the UTC time, which in turn needs the offset. So the local time is
    // first read as if it were UTC, and that rough offset leads to the instant whose offset is
    // returned.
    int64_t asIfUtc = (local.m_Ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    // The offset at the UTC instant that is (approximately) this local time.
    return OffsetAtUnix(asIfUtc - OffsetAtUnix(asIfUtc));
}

int64_t DateTime::ToUnixSeconds() const {
    return (m_Ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND - LocalOffsetSeconds(*this);
}

int DateTime::Year() const {
    return CivilOf(m_Ticks).year;
}
int DateTime::Month() const {
    return CivilOf(m_Ticks).month;
}
int DateTime::Day() const {
    return CivilOf(m_Ticks).day;
}

DayOfWeek DateTime::WeekDay() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((DayNumber() + 1) % 7);
}

std::string DateTime::ToString() const {
    // Converted once here, since `Year`, `Month` and `Day` would each repeat the whole
    // calculation.
    Civil c = CivilOf(m_Ticks);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  Hour(), Minute(), Second());
    return buffer;
}

}  // namespace vyr
