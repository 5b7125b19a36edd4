/*
 * Pins the exact texts that the number, price, duration, markup and translation helpers return, by
 * calling them directly and comparing with literals; no scene or engine is involved. Most number
 * tests walk a local table of inputs and expected texts, so a new case is usually one more row.
 * Two pieces of state outlive a call: the formatter's debug switch and the loaded translation
 * table. The tests that touch them put them back, because later tests in the same process would
 * otherwise read different texts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/ui/RichText.h"
#include "ui/FormattedStringBuilder.h"
#include "ui/LocalizationWrapper.h"
#include "ui/NumberFormatter.h"

namespace vyr::test {

namespace {

using NF = NumberFormatter;

struct TextCase {
    // One column type for small integers, fractions and values such as 1e250, which no 64-bit
    // integer can hold.
    long double value;
    const char* text;
};

}  // namespace

TEST(NumberFormatterTest, MinifyWalksTheWholeSuffixTable) {
    const TextCase cases[] = {
        {0, "0"},          {999, "999"},       {1000, "1K"},        {1234, "1.23K"},
        {5'000'000, "5M"}, {1.5e15L, "1.5aa"}, {2.5e18L, "2.5ab"},  {1e246L, "1cz"},
        {-5000, "-5000"},  {999.5L, "999.5"},  {1e250L, "10000cz"},
    };
    // The scaled number keeps at most two decimals: 1234 / 1000 gives "1.23K". Past the last
    // suffix the number itself grows, so 1e250 / 1e246 reads "10000cz". Negative values get no
    // suffix.
    for (const TextCase& c : cases) EXPECT_EQ(NF::Minify(c.value), c.text) << double(c.value);
    // A 64-bit input reaches suffixes beyond what its own type could hold as a step.
    EXPECT_EQ(NF::Minify(std::numeric_limits<int64_t>::max()), "9.22ab");
    // Entry i stands for 10^(3(i + 1)), so entry 4 is 10^15, matching "1.5aa" above. Four entries
    // before "aa" plus 78 pairs from "aa" to "cz" make 82, and 82 × 3 = 246 is the power of "cz".
    EXPECT_EQ(NF::Suffixes().front(), "K");
    EXPECT_EQ(NF::Suffixes()[4], "aa");
    EXPECT_EQ(NF::Suffixes().back(), "cz");
}

TEST(NumberFormatterTest, NonFiniteAndHugeInputsNeverBreakTheTexts) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // The casts to double below keep infinity and NaN as they are, so the double overloads meet
    // the same inputs.
    for (long double v : {inf, -inf, nan}) {
        EXPECT_EQ(NF::Minify(v), "0");
        EXPECT_EQ(NF::MinifyFormat(v), "0");
        EXPECT_EQ(NF::MinifySuperCashValue(v), "0");
        EXPECT_EQ(NF::FormatPriceText(double(v)), "0.00");
        EXPECT_EQ(NF::FormatTimeString(double(v), true), "0s");
    }
    // The largest long double keeps the last suffix, written out whole.
    const std::string largest = NF::Minify(std::numeric_limits<long double>::max());
    EXPECT_EQ(largest.substr(largest.size() - 2), "cz");
    // Relies on a long double wider than double: with a maximum near 1.19e4932, dividing by 10^246
    // leaves 4687 digits before the suffix.
    EXPECT_GT(largest.size(), 4000u);
}

TEST(NumberFormatterTest, MinifyFormatRoundsToThreeSignificantDigitsFirst) {
    // Rounding comes before the suffix is chosen: 999999 becomes 1000000 and so reads "1M", not a
    // number of thousands. Likewise 1236 becomes 1240, hence "1.24K".
    EXPECT_EQ(NF::MinifyFormat(999'999), "1M");
    EXPECT_EQ(NF::MinifyFormat(123'456), "123K");
    EXPECT_EQ(NF::MinifyFormat(1'236), "1.24K");
    // Zero has no leading digit to count significant digits from, so it must come back unchanged.
    EXPECT_EQ(double(NF::Round(0.0L, 3)), 0.0);
    EXPECT_EQ(double(NF::Round(-7.0L, 3)), -7.0);
    // The switch is static and changes what MinifyFormat returns for the whole process. The check
    // below is an EXPECT, so a mismatch still reaches the line that turns it off.
    NF::DebugNumberFormat = true;
    EXPECT_EQ(NF::MinifyFormat(1234), "1.2E+003");
    NF::DebugNumberFormat = false;
    EXPECT_EQ(NF::DebugNumberFormation(0.05L), "5.0E-002");
}

TEST(NumberFormatterTest, MoneyTakesWholeUnitsOfTheLargestStep) {
    struct MoneyCase {
        int64_t value;
        const char* text;
    };
    // Shortening starts at 100000, and the remainder is cut, not rounded: 9999999 / 1000 gives
    // "9999K", and only 10000000 moves on to "10M". The suffixes differ from Minify's: here "aa"
    // is 10^12, "bb" 10^15 and "cc" 10^18. Negative amounts stay written out.
    const MoneyCase cases[] = {
        {99'999, "99999"},
        {100'000, "100K"},
        {9'999'999, "9999K"},
        {10'000'000, "10M"},
        {10'000'000'000, "10B"},
        {1'000'000'000'000, "1aa"},
        {2'500'000'000'000'000, "2bb"},
        {std::numeric_limits<int64_t>::max(), "9cc"},
        {-200'000, "-200000"},
    };
    for (const MoneyCase& c : cases) EXPECT_EQ(NF::FormatMoney(c.value, false), c.text);
    // The second argument asks for all digits, even above the shortening threshold.
    EXPECT_EQ(NF::FormatMoney(int64_t{123'456'789}, true), "123456789");
    // The 32-bit form stops at millions.
    EXPECT_EQ(NF::FormatMoney(int32_t{2'000'000'000}, false), "2000M");
}

TEST(NumberFormatterTest, PricesEndInNinetyNineAndAFreePriceIsZero) {
    // A price reads one cent below its whole amount. Zero, negative prices and those under a cent
    // read "0.00", so the subtraction never shows a negative price.
    EXPECT_EQ(NF::FormatPriceText(5), "4.99");
    EXPECT_EQ(NF::FormatPriceText(20), "19.99");
    EXPECT_EQ(NF::FormatPriceText(0), "0.00");
    EXPECT_EQ(NF::FormatPriceText(-3), "0.00");
    EXPECT_EQ(NF::FormatPriceText(0.005), "0.00");
}

TEST(NumberFormatterTest, CashValuesGroupByThreeUpToAMillion) {
    // Values are floored: 999.9 gives "999" and -42.5 gives "-43". Exactly one million is still
    // grouped; 1234567, above it, takes the suffix form.
    const TextCase cases[] = {
        {999.9L, "999"},          {1000, "1 000"},   {1'234'567, "1.23M"},
        {1'000'000, "1 000 000"}, {12345, "12 345"}, {-42.5L, "-43"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(NF::MinifySuperCashValue(c.value), c.text);
    // 1.25 is exact in binary, so this is a true tie and shows that halves round up to "1.3". A
    // whole factor drops its decimal.
    EXPECT_EQ(NF::MinifyIncomeFactor(1.25), "1.3");
    EXPECT_EQ(NF::MinifyIncomeFactor(2.0), "2");
    EXPECT_EQ(NF::ToInvariantCultureString(1.5), "1.5");
    EXPECT_EQ(NF::ToInvariantCultureString(1e300), "1E+300");
}

TEST(NumberFormatterTest, DurationTexts) {
    struct TimeCase {
        double seconds;
        bool full;
        const char* text;
    };
    // The short form keeps the two largest units: 3725 s is 1 h 2 min 5 s, so the seconds go.
    // Units that are zero are skipped, as in "2h ". Each unit carries a trailing space, but the
    // plain "0s" for zero, negative or sub-second input has none.
    const TimeCase cases[] = {
        {0, false, "0s"},    {3725, false, "1h 2m "},  {3725, true, "1h 2m 5s "},
        {59, false, "59s "}, {90061, false, "1d 1h "}, {90061, true, "1d 1h 1m 1s "},
        {-30, false, "0s"},  {0.9, false, "0s"},       {7200, false, "2h "},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(NF::FormatTimeString(c.seconds, c.full), c.text) << c.seconds;
    }
    EXPECT_EQ(NF::ConvertTimeToHoursMinuteSeconds(3725), "01:02:05");
    // Hours do not roll over into days in the clock form.
    EXPECT_EQ(NF::ConvertTimeToHoursMinuteSeconds(100 * 3600), "100:00:00");
    // Here two units are shown without a trailing space, so the 7 seconds are dropped.
    EXPECT_EQ(NF::ConvertTimeToDayHoursMinuteSeconds(2 * 86400 + 5 * 3600 + 7), "2d 5h");
    EXPECT_EQ(NF::ConvertTimeToDayHoursMinuteSeconds(5 * 3600 + 3 * 60), "5h 3m");
    EXPECT_EQ(NF::ConvertTimeToDayHoursMinuteSeconds(3 * 60 + 7), "3m 7s");
    EXPECT_EQ(NF::SecondsToMinutes(125), "02:05");
    EXPECT_EQ(NF::SecondsToHours(3725), "01:02:05");
}

TEST(NumberFormatterTest, NeededSuffixesStopAtTheLargestAllowedUnit) {
    using S = TimeSuffix;
    using List = std::vector<S>;
    // The second argument caps how many units are listed, largest first; the third is the smallest
    // unit allowed.
    EXPECT_EQ(NF::GetNeededSuffixesOrdered(3725, 4, S::s), (List{S::h, S::m, S::s}));
    EXPECT_EQ(NF::GetNeededSuffixesOrdered(3725, 2, S::s), (List{S::h, S::m}));
    // Two hours in minutes: the minute unit stands though its component is zero.
    EXPECT_EQ(NF::GetNeededSuffixesOrdered(7200, 4, S::m), (List{S::h, S::m}));
    // Zero still yields seconds, while 30 s with minutes as the smallest unit yields an empty
    // list, which callers must expect.
    EXPECT_EQ(NF::GetNeededSuffixesOrdered(0, 4, S::s), (List{S::s}));
    EXPECT_EQ(NF::GetNeededSuffixesOrdered(30, 4, S::m), (List{}));
    EXPECT_TRUE(NF::InRange(5, 5, 6));
    EXPECT_FALSE(NF::InRange(7, 5, 6));
    EXPECT_EQ(NF::JsonSerialize(nlohmann::json{{"a", 1}}), R"({"a":1})");
}

TEST(RichTextExtensionsTest, TagsNestAndTheLabelReadsThem) {
    using namespace RichTextExtensions;
    // Calls run from the inside out, and each later one puts its tag directly around the text,
    // inside the earlier tags. Size runs first and so ends up outermost.
    const std::string text = Bold(Red(Size(FormattedStringBuilder("Hi"), 40)));
    EXPECT_EQ(text, "<size=40><color=red><b>Hi</b></color></size>");
    EXPECT_EQ(std::string(Italic(Aqua("x"))), "<color=aqua><i>x</i></color>");
    // Every named colour is one the labels understand: no tag is left showing.
    for (auto helper : {Aqua, Brown, DarkBlue, Fuchsia, LightBlue, Lime, Maroon, Navy, Olive,
                        Silver, Teal, Grey, Orange, Purple}) {
        // VisibleText leaves a tag it does not know in place, so a colour name the label cannot
        // read would show up here.
        const std::string marked = helper(FormattedStringBuilder("x"));
        EXPECT_EQ(RichText::VisibleText(marked), "x") << marked;
    }
}

TEST(LocalizationWrapperTest, TranslatesKnownTextsAndKeepsTheRestInEnglish) {
    LocalizationWrapper::Reset();
    // The process id keeps test processes running at once out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vyr-texts-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(folder / "fr.json")
        << R"({"Music": "Musique", "Hello {0}, {1}!": "Salut {1}, {0} !"})";
    std::ofstream(folder / "de.json") << R"({"Music": 5})";
    std::string error;
    ASSERT_TRUE(LocalizationWrapper::Load(folder, "fr", error)) << error;
    EXPECT_EQ(LocalizationWrapper::Get("Music"), "Musique");
    EXPECT_EQ(LocalizationWrapper::Get("Sound"), "Sound");
    // Placeholders go by index, so a translation may reorder them: {0} is "A" and {1} is "B",
    // though the French text puts {1} first.
    EXPECT_EQ(LocalizationWrapper::Format("Hello {0}, {1}!", {"A", "B"}), "Salut B, A !");

    // A broken table is refused and changes nothing; a language without one reads English.
    EXPECT_FALSE(LocalizationWrapper::Load(folder, "de", error));
    EXPECT_NE(error.find("de.json"), std::string::npos);
    EXPECT_EQ(LocalizationWrapper::Language(), "fr");
    // No it.json exists, yet Load succeeds. The French table must be gone afterwards, or "Music"
    // would still read "Musique".
    EXPECT_TRUE(LocalizationWrapper::Load(folder, "it", error));
    EXPECT_EQ(LocalizationWrapper::Get("Music"), "Music");
    LocalizationWrapper::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace vyr::test
