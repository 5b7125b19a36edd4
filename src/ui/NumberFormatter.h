#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// Units of a duration text, largest first.
enum class TimeSuffix { d = 0, h = 1, m = 2, s = 3 };

/// Display texts of numbers and durations, independent of the locale. Big values are worked in
/// long double, so the whole suffix table (up to 10^246) is reachable from any input type;
/// NaN and infinities read as "0" and values past the table keep its largest suffix. Negative
/// durations read as none. Main thread only (the debug switch is process-wide).
class NumberFormatter {
public:
    /// How many suffixes `Minify` knows.
    static constexpr int maxNumber = 82;
    static constexpr std::string_view ALPHABET_STR = "abcdefghijklmnopqrstuvwxyz";
    /// "K", "M", "B", "T", then "aa" ... "az", "ba" ... "bz", "ca" ... "cz".
    static const std::array<std::string, maxNumber>& Suffixes();
    /// 10^(3i + 12) for i = 0 ... 25: the steps of `FormatMoney`'s doubled letters.
    static const std::array<long double, 26>& ListBigNumber();

    /// When on, `MinifyFormat` writes scientific text ("1.2E+003") instead of suffixes.
    static bool DebugNumberFormat;

    /// `d` rounded to `digits` significant digits (ties to even); values <= 0 unchanged.
    static long double Round(long double d, int digits);
    /// Three significant digits, then `Minify` (or `DebugNumberFormation` when debugging).
    static std::string MinifyFormat(long double num);
    /// 1 234 -> "1.23K", 5 000 000 -> "5M", 1.5e15 -> "1.5aa"; below 1 000 the plain text.
    static std::string Minify(long double num);
    /// The plain decimal text with `isFullFormat`; otherwise whole units of the largest step
    /// reached: doubled letters from 10^12 ("aa") up, then "B" from 10^10, "M" from 10^7 and
    /// "K" from 10^5.
    static std::string FormatMoney(int64_t num, bool isFullFormat);
    /// The 32-bit form has no "B" step.
    static std::string FormatMoney(int32_t num, bool isFullFormat);
    /// The reward style: "x" and the amount as money ("x5", "x250K").
    static std::string FormatReward(int64_t amount);
    /// The shop's "x.99" price of a whole amount: 5 -> "4.99". A free (or negative, or
    /// non-finite) price reads "0.00", never a negative amount.
    static std::string FormatPriceText(double num);
    /// Rounded down; "12 345" with groups of three up to a million, `Minify` above.
    static std::string MinifySuperCashValue(long double num);
    /// One decimal at most: 1.25 -> "1.3", 2 -> "2".
    static std::string MinifyIncomeFactor(double num);
    /// The shortest text that reads back as `num` ("1.5", "1E+300", "NaN", "Infinity").
    static std::string ToInvariantCultureString(double num);
    static std::string ToInvariantCultureString(int64_t num);
    /// Scientific with one decimal and a three-digit exponent: 1234 -> "1.2E+003".
    static std::string DebugNumberFormation(long double num);

    /// Whole minutes and seconds, "mm:ss" (minutes past 99 keep every digit).
    static std::string SecondsToMinutes(double seconds);
    /// Whole hours, minutes and seconds, "hh:mm:ss".
    static std::string SecondsToHours(double seconds);
    /// Each part is a count and its unit followed by a blank: days and hours when non-zero,
    /// then minutes and seconds when non-zero while fewer than the limit (10 with `getFull`,
    /// 2 without) are written. 3 725 -> "1h 2m "; nothing to write -> "0s".
    static std::string FormatTimeString(double totalSeconds, bool getFull);
    /// "hh:mm:ss" with the whole total hours.
    static std::string ConvertTimeToHoursMinuteSeconds(double seconds);
    /// The two largest units: "2d 5h", "5h 3m" or "3m 7s".
    static std::string ConvertTimeToDayHoursMinuteSeconds(double seconds);
    /// The units worth showing, largest first: each non-zero component up to `maxSuffix`
    /// (the `maxSuffix` unit also when the span holds at least one of it in total), at most
    /// `maxSuffixCount`; when none is chosen and the seconds are 0, `s` alone.
    static std::vector<TimeSuffix> GetNeededSuffixesOrdered(double seconds, int maxSuffixCount,
                                                            TimeSuffix maxSuffix);

    static bool InRange(double value, double minimum, double maximum) {
        return value >= minimum && value <= maximum;
    }
    /// The compact JSON text of a value.
    static std::string JsonSerialize(const nlohmann::json& obj);
};

}  // namespace vyr
