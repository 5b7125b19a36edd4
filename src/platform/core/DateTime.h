#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vyr {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A local-clock date and time counted in ticks of 100 ns since 0001-01-01 00:00:00, the form
/// in which dates are stored. Plain value; no time zone is attached (it is the local clock).
class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    /// Ticks at 1970-01-01 00:00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 719'162 * TICKS_PER_DAY;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : m_Ticks(ticks) {}
    /// From calendar fields; fields out of range are normalised as days and seconds would add up.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);

    /// The local clock now, or the injected source's answer when one is set.
    static DateTime Now();
    /// The UTC clock now (follows the injected source too, shifted by the local offset).
    static DateTime UtcNow();
    /// Tests and replays pin the clock: the source returns the local now. Empty restores the
    /// system clock.
    static void SetNowSource(std::function<DateTime()> source);
    /// Local clock ticks of a Unix time (seconds since 1970 UTC), with the zone's offset then.
    static DateTime FromUnixSecondsLocal(int64_t unixSeconds);
    /// Seconds of the local offset from UTC at the given local time.
    static int64_t LocalOffsetSeconds(DateTime local);

    constexpr int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((m_Ticks / (3600 * TICKS_PER_SECOND)) % 24); }
    int Minute() const { return static_cast<int>((m_Ticks / (60 * TICKS_PER_SECOND)) % 60); }
    int Second() const { return static_cast<int>((m_Ticks / TICKS_PER_SECOND) % 60); }
    int Millisecond() const { return static_cast<int>((m_Ticks / 10'000) % 1000); }
    DayOfWeek WeekDay() const;
    /// Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TICKS_PER_DAY); }
    /// Whole days since 0001-01-01.
    constexpr int64_t DayNumber() const { return m_Ticks / TICKS_PER_DAY; }

    constexpr DateTime AddSeconds(double seconds) const {
        return DateTime(m_Ticks + static_cast<int64_t>(seconds * TICKS_PER_SECOND));
    }
    constexpr DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    /// Seconds from `earlier` to this (negative when this is earlier).
    constexpr double SecondsSince(DateTime earlier) const {
        return static_cast<double>(m_Ticks - earlier.m_Ticks) / TICKS_PER_SECOND;
    }
    /// Unix seconds of this local time, converted through the local zone.
    int64_t ToUnixSeconds() const;

    /// "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

}  // namespace vyr
