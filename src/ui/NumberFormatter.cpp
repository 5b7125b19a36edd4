/*
 * Turns numbers, prices and time spans into short display texts. Large amounts follow two separate
 * schemes: Minify divides by powers of a thousand and keeps up to two decimals, while FormatMoney
 * truncates to whole units with its own thresholds. The time methods first pass through
 * WholeSeconds, so negative and non-finite spans read as zero. The functions keep no state between
 * calls apart from constant tables built once and the DebugNumberFormat switch, which affects
 * MinifyFormat alone.
 */
#include "ui/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/EngineState.h"

namespace vyr {

bool NumberFormatter::DebugNumberFormat = false;

namespace {

const EngineState::Facility kDebugFormat{[] { NumberFormatter::DebugNumberFormat = false; }};

constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t SECONDS_PER_DAY = 86400;
// Far beyond any real duration, and small enough that no unit count overflows.
constexpr double LONGEST_SPAN_SECONDS = 1e15;

/// `v` rounded half away from zero to `maxDecimals`, trailing zeros dropped ("0.##").
std::string Fixed(long double v, int maxDecimals) {
    const long double scale = std::pow(10.0L, maxDecimals);
    // Rounds the magnitude so both signs behave alike; the sign is put back at the end.
    const long double rounded = std::round(std::fabs(v) * scale);
    // Sized by a first pass: a long double past the table can have thousands of digits.
    const long double shown = rounded / scale;
    // A null buffer makes snprintf return only the length; the extra character holds its
    // terminator, which pop_back removes afterwards.
    std::string text(std::snprintf(nullptr, 0, "%.*Lf", maxDecimals, shown) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", maxDecimals, shown);
    text.pop_back();
    // Zeros are dropped only behind a decimal point; without this test "100" printed with no
    // decimals would shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A negative value that rounds to zero loses its sign: -0.001 at two decimals reads "0", not
    // "-0".
    if (v < 0 && rounded != 0) text.insert(text.begin(), '-');
    return text;
}

/// Digits with a blank between groups of three: 1234567 -> "1 234 567".
std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, so groups align from the right: with seven digits,
        // blanks fall before index 1 (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

/// Whole seconds of a span; negative and non-finite spans are empty.
int64_t WholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return 0;
    // The cap comes before the cast, because converting a double outside the 64-bit range is
    // undefined.
    return static_cast<int64_t>(std::floor(std::min(seconds, LONGEST_SPAN_SECONDS)));
}

// Two digits are the minimum, not a limit: 5 gives "05" and 100 stays "100".
std::string TwoDigits(int64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

std::string Clock(int64_t hours, int64_t minutes, int64_t seconds) {
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace

// Entry k - 1 belongs to 10^(3k): K, M, B, T, then pairs starting with a, b and c. `maxNumber`
// must leave room for the four letters plus three runs through `ALPHABET_STR`, since the fill does
// not check the end.
const std::array<std::string, NumberFormatter::maxNumber>& NumberFormatter::Suffixes() {
    static const std::array<std::string, maxNumber> suffixes = [] {
        std::array<std::string, maxNumber> table{"K", "M", "B", "T"};
        std::size_t next = 4;
        for (char first : std::string_view("abc")) {
            for (char second : ALPHABET_STR) table[next++] = std::string{first, second};
        }
        return table;
    }();
    return suffixes;
}

// The steps run from 10^12 to 10^87, a factor of 1000 apart; an index here is also the index of
// the letter in `ALPHABET_STR`.
const std::array<long double, 26>& NumberFormatter::ListBigNumber() {
    static const std::array<long double, 26> list = [] {
        std::array<long double, 26> values{};
        for (int i = 0; i < 26; ++i) values[i] = std::pow(10.0L, 3 * i + 12);
        return values;
    }();
    return list;
}

// Rounds to `digits` significant digits by scaling the value to between 0.1 and 1. For 123456 and
// 3 digits, p is 10^6, 0.123456 becomes 0.123, and the result is 123000. Zero, negative and
// non-finite values come back unchanged, since the logarithm needs a positive number.
long double NumberFormatter::Round(long double d, int digits) {
    if (!std::isfinite(d) || d <= 0) return d;
    const long double p = std::pow(10.0L, std::floor(std::log10(d)) + 1);
    const long double scale = std::pow(10.0L, digits);
    return p * (std::nearbyint(d / p * scale) / scale);
}

std::string NumberFormatter::MinifyFormat(long double num) {
    // Rounding before the suffix is chosen lets a value move up a step: 999999 becomes 1000000 and
    // reads "1M".
    const long double rounded = Round(num, 3);
    return DebugNumberFormat ? DebugNumberFormation(rounded) : Minify(rounded);
}

std::string NumberFormatter::Minify(long double num) {
    if (!std::isfinite(num)) return "0";
    // Tries the largest step first, so the first match is the right suffix: 1500 fails at a
    // million, matches at a thousand and reads "1.5K". Negative numbers match no step and are
    // written without a suffix.
    for (int k = maxNumber; k >= 1; --k) {
        const long double step = std::pow(10.0L, 3 * k);
        if (num >= step) return Fixed(num / step, 2) + Suffixes()[k - 1];
    }
    // The bound keeps the cast inside 64 bits; fractions and larger magnitudes take the
    // floating-point path.
    if (num == std::trunc(num) && std::fabs(num) < 1e18L) {
        return std::to_string(static_cast<int64_t>(num));
    }
    return ToInvariantCultureString(static_cast<double>(num));
}

// Divisions truncate, so an amount is never shown as more than it is. Below 10^12 a unit starts
// late to keep more digits visible: 99999 stays whole, 9999999 reads "9999K", and 12345678 reads
// "12M". From 10^12 on, the suffix is one letter of `ALPHABET_STR` doubled.
std::string NumberFormatter::FormatMoney(int64_t num, bool isFullFormat) {
    if (isFullFormat) return std::to_string(num);
    for (int i = 25; i >= 0; --i) {
        const long double big = ListBigNumber()[i];
        if (big <= static_cast<long double>(num)) {
            // Only steps up to 10^18 can be reached by a 64-bit value, and those fit one.
            const int64_t whole = num / static_cast<int64_t>(big);
            return std::to_string(whole) + std::string(2, ALPHABET_STR[i]);
        }
    }
    if (num >= 10'000'000'000) return std::to_string(num / 1'000'000'000) + "B";
    if (num >= 10'000'000) return std::to_string(num / 1'000'000) + "M";
    if (num >= 100'000) return std::to_string(num / 1'000) + "K";
    return std::to_string(num);
}

// Needs no billions step: the largest 32-bit value reads "2147M", the same text the 64-bit
// overload gives.
std::string NumberFormatter::FormatMoney(int32_t num, bool isFullFormat) {
    if (isFullFormat) return std::to_string(num);
    if (num >= 10'000'000) return std::to_string(num / 1'000'000) + "M";
    if (num >= 100'000) return std::to_string(num / 1'000) + "K";
    return std::to_string(num);
}

std::string NumberFormatter::FormatReward(int64_t amount) {
    // Appending to a named string sidesteps a false -Wrestrict of GCC 12 on "x" + a text.
    std::string text = "x";
    text += FormatMoney(amount, false);
    return text;
}

// Shows the price one hundredth lower, so 5 reads "4.99". Anything that would fall to zero or
// below, and any non-finite input, reads "0.00".
std::string NumberFormatter::FormatPriceText(double num) {
    const double price = std::isfinite(num) ? num - 0.01 : 0.0;
    char buffer[400];  // DBL_MAX has 309 digits
    std::snprintf(buffer, sizeof buffer, "%.2f", price > 0.0 ? price : 0.0);
    return buffer;
}

std::string NumberFormatter::MinifySuperCashValue(long double num) {
    if (!std::isfinite(num)) return "0";
    const long double whole = std::floor(num);
    // The limit itself is still written out: 1000000 reads "1 000 000", while 1000001 reads "1M".
    if (whole > 1'000'000) return Minify(whole);
    const auto value = static_cast<int64_t>(whole);
    return value < 1000 ? std::to_string(value) : Grouped(value);
}

std::string NumberFormatter::MinifyIncomeFactor(double num) {
    return std::isfinite(num) ? Fixed(num, 1) : "0";
}

// Uses to_chars, which ignores the locale and writes the shortest text that reads back as the same
// double. Shortest can mean an exponent even for whole numbers: 100000 reads "1E+05".
std::string NumberFormatter::ToInvariantCultureString(double num) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, num);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string NumberFormatter::ToInvariantCultureString(int64_t num) {
    return std::to_string(num);
}

// Rewrites the exponent to a sign and at least three digits, since printf guarantees only two:
// 1234 goes from "1.2e+03" to "1.2E+003".
std::string NumberFormatter::DebugNumberFormation(long double num) {
    if (!std::isfinite(num)) return ToInvariantCultureString(static_cast<double>(num));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1Le", num);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text.substr(0, e) + tail;
}

// Minutes are not wrapped into hours: 3661 seconds read "61:01".
std::string NumberFormatter::SecondsToMinutes(double seconds) {
    const int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / SECONDS_PER_MINUTE) + ":" + TwoDigits(s % SECONDS_PER_MINUTE);
}

std::string NumberFormatter::SecondsToHours(double seconds) {
    return ConvertTimeToHoursMinuteSeconds(seconds);
}

// Writes the nonzero units from days down, at most two unless `getFull` is set. 90061 seconds give
// 1d 1h in short form and 1d 1h 1m 1s in full; 86405 give 1d 5s, skipping the empty units. Each
// part written ends with a blank, the last one too.
std::string NumberFormatter::FormatTimeString(double totalSeconds, bool getFull) {
    const int64_t s = WholeSeconds(totalSeconds);
    const int limit = getFull ? 10 : 2;
    const int64_t days = s / SECONDS_PER_DAY;
    const int64_t hours = s / SECONDS_PER_HOUR % 24;
    const int64_t minutes = s / SECONDS_PER_MINUTE % 60;
    const int64_t seconds = s % SECONDS_PER_MINUTE;
    std::string text;
    int parts = 0;
    auto write = [&](int64_t count, char unit) {
        text += std::to_string(count) + unit + ' ';
        ++parts;
    };
    // Days and hours need no limit check, because together they cannot exceed the smaller limit of
    // two.
    if (days != 0) write(days, 'd');
    if (hours != 0) write(hours, 'h');
    if (minutes != 0 && parts < limit) write(minutes, 'm');
    if (seconds != 0 && parts < limit) write(seconds, 's');
    return text.empty() ? "0s" : text;
}

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(double seconds) {
    const int64_t s = WholeSeconds(seconds);
    // Hours carry the days and are not wrapped: 90000 seconds read "25:00:00".
    return Clock(s / SECONDS_PER_HOUR, s / SECONDS_PER_MINUTE % 60, s % SECONDS_PER_MINUTE);
}

// Takes the largest nonzero unit and the one right below it, even if that is zero: 86405 seconds
// read "1d 0h", and 59 seconds read "0m 59s".
std::string NumberFormatter::ConvertTimeToDayHoursMinuteSeconds(double seconds) {
    const int64_t s = WholeSeconds(seconds);
    const int64_t days = s / SECONDS_PER_DAY;
    const int64_t hours = s / SECONDS_PER_HOUR % 24;
    const int64_t minutes = s / SECONDS_PER_MINUTE % 60;
    auto pair = [](int64_t a, char ua, int64_t b, char ub) {
        return std::to_string(a) + ua + ' ' + std::to_string(b) + ub;
    };
    if (days > 0) return pair(days, 'd', hours, 'h');
    if (hours > 0) return pair(hours, 'h', minutes, 'm');
    return pair(minutes, 'm', s % SECONDS_PER_MINUTE, 's');
}

// Lists the units worth showing, largest first, stopping after `maxSuffix` or once
// `maxSuffixCount` is reached. The values of TimeSuffix serve as indexes into both arrays, so
// their order must stay days, hours, minutes, seconds.
std::vector<TimeSuffix> NumberFormatter::GetNeededSuffixesOrdered(double seconds,
                                                                  int maxSuffixCount,
                                                                  TimeSuffix maxSuffix) {
    const int64_t s = WholeSeconds(seconds);
    const std::array<int64_t, 4> component{s / SECONDS_PER_DAY, s / SECONDS_PER_HOUR % 24,
                                           s / SECONDS_PER_MINUTE % 60, s % SECONDS_PER_MINUTE};
    const std::array<int64_t, 4> total{s / SECONDS_PER_DAY, s / SECONDS_PER_HOUR,
                                       s / SECONDS_PER_MINUTE, s};
    std::vector<TimeSuffix> suffixes;
    for (int unit = 0; unit <= static_cast<int>(maxSuffix); ++unit) {
        if (static_cast<int>(suffixes.size()) >= maxSuffixCount) break;
        const bool isMax = unit == static_cast<int>(maxSuffix);
        // The last allowed unit is listed even when its own share is zero, provided the span holds
        // at least one of it: 7200 seconds down to minutes give hours and minutes, because the
        // total is 120 minutes.
        if (component[unit] != 0 || (isMax && total[unit] >= 1)) {
            suffixes.push_back(static_cast<TimeSuffix>(unit));
        }
    }
    // A span of zero still gets seconds, so there is a unit to show it with.
    if (suffixes.empty() && component[3] == 0) suffixes.push_back(TimeSuffix::s);
    return suffixes;
}

std::string NumberFormatter::JsonSerialize(const nlohmann::json& obj) {
    // Writes compact text without indentation; nlohmann's dump throws if a string in `obj` is not
    // valid UTF-8.
    return obj.dump();
}

}  // namespace vyr
