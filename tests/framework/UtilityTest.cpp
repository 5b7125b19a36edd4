/*
 * Checks the framework's small helpers for marker text, cached number texts, weighted picks,
 * random draws, sampling, index choice and version comparison. Deterministic functions are checked
 * with tables of cases. Random ones are drawn many times and checked for range, coverage or an
 * excluded outcome, or run twice from one seed and compared. The fixture seeds the process-wide
 * source before each test, so draws that depend on it repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/CompareVersion.h"
#include "framework/LinqHelper.h"
#include "framework/MathHelper.h"
#include "framework/RandomHelper.h"
#include "framework/RandomPro.h"
#include "framework/RandomUtils.h"
#include "framework/StringHelper.h"
#include "framework/WeightedIndex.h"
#include "platform/core/Random.h"

namespace vyr::test {
namespace {

class UtilityTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Runs after the base set-up, so the test body starts from this seed.
        Random::Seed(1234);
    }
};

TEST_F(UtilityTest, BetweenMarkersTable) {
    struct Case {
        std::string text, start, end;
        bool include;
        std::string expected;
    };
    // A missing marker gives an empty text, while an empty end marker means the rest of the text:
    // "key=value" after "key=" gives "value". The match runs from the first start marker to the
    // first end marker behind it, so "[[a]]" gives "[a" and not "a".
    for (const Case& c :
         {Case{"a[b]c", "[", "]", false, "b"}, Case{"a[b]c", "[", "]", true, "[b]"},
          Case{"a[bc", "[", "]", false, ""}, Case{"abc]", "[", "]", false, ""},
          Case{"key=value", "key=", "", false, "value"},
          Case{"key=value", "key=", "", true, "key=value"},
          Case{"x]a[b]c", "[", "]", false, "b"},  // end is searched after start
          Case{"[[a]]", "[", "]", false, "[a"}, Case{"<<>>", "<<", ">>", false, ""}}) {
        EXPECT_EQ(StringHelper::GetBetweenString(c.text, c.start, c.end, c.include), c.expected)
            << c.text << " " << c.start << " " << c.end;
    }
}

TEST_F(UtilityTest, RemoveBetweenMarkersTable) {
    struct Case {
        std::string text, start, end, expected;
    };
    // Only the first pair goes, markers included, so "a(b)c(d)" becomes "ac(d)". The text stays as
    // it is unless both markers are there in the right order.
    for (const Case& c :
         {Case{"Name (1)", "(", ")", "Name "}, Case{"a(b)c(d)", "(", ")", "ac(d)"},
          Case{"Name 1)", "(", ")", "Name 1)"},  // start missing, end present
          Case{"Name (1", "(", ")", "Name (1"}, Case{") before (", "(", ")", ") before ("},
          Case{"<b>bold</b>text", "<b>", "</b>", "text"}}) {
        EXPECT_EQ(StringHelper::RemoveBetweenString(c.text, c.start, c.end), c.expected) << c.text;
    }
    EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Name (1)"), "Name ");
}

TEST_F(UtilityTest, NumberTextsAreMadeOnce) {
    // Keeps a reference, not a copy, so the address check below proves two things: the text for 12
    // is stored once, and adding hundreds of other numbers does not move it. Callers may hold on
    // to such a reference while the store grows.
    const std::string& twelve = StringHelper::GetNumber(12);
    for (int i = 0; i < 1000; ++i) StringHelper::GetNumber(i);  // grow the map past rehashes
    EXPECT_EQ(&StringHelper::GetNumber(12), &twelve);
    EXPECT_EQ(twelve, "12");
    EXPECT_EQ(StringHelper::GetNumber(-305), "-305");
    EXPECT_EQ(StringHelper::GetNumber(0), "0");
}

TEST_F(UtilityTest, WeightedIndexTable) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    // The pick is the entry whose running total first passes r. With weights 1 and 1, r = 0.5
    // gives index 0, while r = 1.0 lies on the border and belongs to index 1. With 0, 2, 0, r = 0
    // skips the leading zero weight. No weights, or only zero weights, fall back to index 0, so a
    // caller must check for an empty list before using the result as an index.
    for (const Case& c : {Case{{}, 0.0f, 0}, Case{{1, 1}, 0.5f, 0}, Case{{1, 1}, 1.0f, 1},
                          Case{{1, 1}, 1.5f, 1}, Case{{0, 2, 0}, 0.0f, 1},
                          Case{{0, 2, 0}, 2.0f, 1},  // r on the total: never a zero weight
                          Case{{0, 0}, 0.0f, 0}}) {
        EXPECT_EQ(WeightedIndex(c.weights, c.r), c.expected);
    }
    EXPECT_EQ(RandomUtils::WeightRandom({}), 0);
    RandomPro seeded(3);
    EXPECT_EQ(seeded.WeightRandom({}), 0);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(RandomUtils::WeightRandom({0.0f, 3.0f, 0.0f}), 1);
        EXPECT_EQ(seeded.WeightRandom({0.0f, 0.0f, 1.0f}), 2);
    }
}

TEST_F(UtilityTest, RandomProDrawsStayInTheirRangesAndRepeatWithTheSeed) {
    RandomPro a(7), b(7), c(8);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 100; ++i) {
        fromA.push_back(a.Range(0, 1000));
        fromB.push_back(b.Range(0, 1000));
        fromC.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);

    std::set<int> ints, inclusive;
    for (int i = 0; i < 2000; ++i) {
        // The two integer draws differ at the upper end: Range(-2, 3) stops at 2, RangeFromTo(-2,
        // 3) includes 3. With 2000 draws over at most six values, each value is practically
        // certain to turn up, so the sets below can be compared exactly.
        ints.insert(a.Range(-2, 3));
        inclusive.insert(a.RangeFromTo(-2, 3));
        float f = a.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LT(f, 2.5f);
        EXPECT_EQ(a.RangeFromTo(5, 5), 5);
        Vec3 p = a.InsideUnitSphere();
        for (float v : {p.x, p.y, p.z}) {
            EXPECT_GE(v, -1.0f);
            EXPECT_LT(v, 1.0f);
        }
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(inclusive, (std::set<int>{-2, -1, 0, 1, 2, 3}));
    // The inclusive upper bound is the largest 32-bit int, so computing it as an exclusive bound
    // of one more would overflow in int arithmetic.
    EXPECT_EQ(a.RangeFromTo(2147483646, 2147483647) >= 2147483646, true);

    int heads = 0;
    for (int i = 0; i < 4000; ++i) heads += a.BinaryChoice() ? 1 : 0;
    // A fair choice over 4000 draws has a standard deviation of about 32, so a margin of 200 is
    // more than six deviations wide and still catches a clear bias.
    EXPECT_NEAR(heads, 2000, 200);

    // Unseeded generators take their seed from the process-wide source.
    Random::Seed(99);
    RandomPro first;
    Random::Seed(99);
    RandomPro second;
    // The wide range makes an accidental match between two differently seeded generators very
    // unlikely.
    EXPECT_EQ(first.Range(0, 1 << 30), second.Range(0, 1 << 30));
}

TEST_F(UtilityTest, SamplingShufflingAndFiltering) {
    RandomPro rng(11);
    std::vector<int> empty;
    EXPECT_EQ(rng.Sample(empty), nullptr);
    EXPECT_EQ(RandomUtils::Sample(empty), nullptr);
    EXPECT_EQ(rng.SampleWhere(empty, [](int) { return true; }), nullptr);

    std::vector<int> values{1, 2, 3, 4, 5, 6};
    // A filter that nothing passes gives null, just as an empty list does, so callers have one
    // failure to test for.
    EXPECT_EQ(rng.SampleWhere(values, [](int v) { return v > 10; }), nullptr);
    std::set<int> evens;
    for (int i = 0; i < 200; ++i) {
        const int* even = rng.SampleWhere(values, [](int v) { return v % 2 == 0; });
        ASSERT_NE(even, nullptr);
        evens.insert(*even);
    }
    EXPECT_EQ(evens, (std::set<int>{2, 4, 6}));

    // The unary plus turns the lambda into a plain function pointer. The shuffle works in place,
    // so it gets a copy and the original stays for the permutation check.
    for (auto shuffle : {+[](std::vector<int>& v) { RandomUtils::Shuffle(v); }}) {
        std::vector<int> copy = values;
        shuffle(copy);
        EXPECT_TRUE(std::is_permutation(copy.begin(), copy.end(), values.begin()));
    }
    // The shuffle follows the process-wide seed.
    std::vector<int> x = values, y = values;
    Random::Seed(5);
    RandomUtils::Shuffle(x);
    Random::Seed(5);
    RandomUtils::Shuffle(y);
    EXPECT_EQ(x, y);

    std::vector<std::pair<std::string, float>> weighted{{"never", 0.0f}, {"always", 2.0f}};
    // An entry of zero weight is never drawn. This overload returns the chosen value itself and so
    // reports an empty list as nullopt, where the overload over bare weights returns index 0.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rng.WeightRandom(weighted), "always");
    EXPECT_EQ(rng.WeightRandom(std::vector<std::pair<std::string, float>>{}), std::nullopt);
}

TEST_F(UtilityTest, SampleWithSeedReplacesTheSharedGenerator) {
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i) values[i] = i;
    // SampleWithSeed leaves its generator behind as the one Sample draws from, so the ten picks
    // that follow belong to seed 42 too. Shuffle differs: it repeats after Random::Seed, which has
    // no effect on the picks here.
    int first = *RandomUtils::SampleWithSeed(values, 42);
    std::vector<int> after;
    for (int i = 0; i < 10; ++i) after.push_back(*RandomUtils::Sample(values));

    // The same seed gives the same pick and the same sequence afterwards, whatever the
    // process-wide source does in between.
    Random::Seed(777);
    EXPECT_EQ(*RandomUtils::SampleWithSeed(values, 42), first);
    std::vector<int> again;
    for (int i = 0; i < 10; ++i) again.push_back(*RandomUtils::Sample(values));
    EXPECT_EQ(after, again);
}

TEST_F(UtilityTest, IndexHelpers) {
    for (int i = 0; i < 200; ++i) {
        // The list names the indices already taken out of 5, so with 0, 2 and 3 gone only 1 and 4
        // may come back.
        int index = MathHelper::GetRandomIndexByList({0, 2, 3}, 5);
        EXPECT_TRUE(index == 1 || index == 4) << index;
        int r = RandomHelper::Range(3, 6);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 6);
        float f = RandomHelper::Range(0.5f, 0.75f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 0.75f);
    }
    // With every index taken the result is -1 and an error is logged. A count of 0 gives -1 as
    // well, so the result needs a check before it is used as an index.
    EXPECT_EQ(MathHelper::GetRandomIndexByList({0, 1, 2}, 3), -1);
    EXPECT_EQ(MathHelper::GetRandomIndexByList({}, 0), -1);
    EXPECT_EQ(LogCount(LogLevel::Error, "GetRandomIndexByList: no free index among 3"), 1);

    std::vector<std::string> names{"ann", "bob", "bea"};
    EXPECT_EQ(*LinqHelper::Find(names, [](const std::string& s) { return s[0] == 'b'; }), "bob");
    EXPECT_EQ(LinqHelper::Find(names, [](const std::string& s) { return s.empty(); }), nullptr);
}

TEST_F(UtilityTest, VersionComparisonTable) {
    struct Case {
        const char* version;
        const char* other;
        int order;  // -1 lower, 0 equal, 1 higher
    };
    // Parts compare as numbers, so 1.10 is above 1.9. A part that is absent ranks below a part
    // that is 0, which puts 1.2 below 1.2.0 instead of equal to it. Spaces around the text are
    // ignored.
    for (const Case& c :
         {Case{"1.2", "1.2.0", -1}, Case{"1.2.0", "1.2", 1}, Case{"1.10", "1.9", 1},
          Case{"2.0", "2.0", 0}, Case{"1.2.3", "1.2.3.0", -1}, Case{"1.2.3.4", "1.2.3.4", 0},
          Case{" 3.1 ", "3.1", 0}, Case{"0.9.9", "1.0", -1}}) {
        EXPECT_EQ(CompareVersion::IsHigher(c.version, c.other), c.order > 0)
            << c.version << " " << c.other;
        EXPECT_EQ(CompareVersion::IsLower(c.version, c.other), c.order < 0)
            << c.version << " " << c.other;
        EXPECT_EQ(CompareVersion::IsEqual(c.version, c.other), c.order == 0)
            << c.version << " " << c.other;
        EXPECT_EQ(CompareVersion::IsHigherOrEqual(c.version, c.other), c.order >= 0);
        EXPECT_EQ(CompareVersion::IsLowerOrEqual(c.version, c.other), c.order <= 0);
    }
    // A version has two to four parts, each a non-negative number that fits its integer type. When
    // either side does not parse, the comparisons tried here are false, so a false IsHigher must
    // not be read as "lower or equal".
    for (const char* bad : {"1", "", "1.2.3.4.5", "a.b", "1..2", "1.-2", "1.2.", "99999999999.0"}) {
        EXPECT_FALSE(CompareVersion::Parse(bad).has_value()) << bad;
        EXPECT_FALSE(CompareVersion::IsHigher(bad, "1.0")) << bad;
        EXPECT_FALSE(CompareVersion::IsLowerOrEqual("1.0", bad)) << bad;
    }
}

}  // namespace
}  // namespace vyr::test
