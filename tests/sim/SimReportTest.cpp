/*
 * Checks the figures and texts that describe a batch of games, using made-up results instead of
 * played ones. The statistics are compared with values worked out by hand, and the summary, table,
 * comparison and histogram are then tested on small samples whose outcome is known. Tables pass
 * through real files in a scratch folder, so writing, reading and refusing them are covered as
 * well.
 */
#include <cmath>
#include <cstdio>
#include <fstream>

#include "SimFixture.h"
#include "sim/ResultsCsv.h"
#include "sim/ScoreComparison.h"
#include "sim/ScoreHistogram.h"
#include "sim/SimSummary.h"
#include "sim/Statistics.h"

namespace vyr::test {
namespace {

TEST(StatisticsTest, QuantilesStudentTAndWelchAgreeWithTheTextbook) {
    const std::vector<double> v = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Quantiles interpolate between neighbours at position q * (n - 1), counted from 0. For q =
    // 0.1 that is 0.9, nine tenths of the way from 1 to 2, hence 1.9; for 0.5 it is 4.5, hence
    // 5.5.
    EXPECT_DOUBLE_EQ(Statistics::Quantile(v, 0.5), 5.5);
    EXPECT_DOUBLE_EQ(Statistics::Quantile(v, 0.1), 1.9);
    EXPECT_DOUBLE_EQ(Statistics::Quantile(v, 0.9), 9.1);
    EXPECT_DOUBLE_EQ(Statistics::Quantile({7}, 0.1), 7.0);
    // The factor for a two-sided 95% interval: large for few degrees of freedom, and nearing the
    // normal distribution's 1.960 as they grow.
    EXPECT_NEAR(Statistics::StudentT975(1), 12.706, 1e-3);
    EXPECT_NEAR(Statistics::StudentT975(10), 2.228, 1e-3);
    EXPECT_NEAR(Statistics::StudentT975(1e6), 1.960, 1e-3);

    // Two samples with known Welch figures (means 3 and 6.5, variances 2.5 and 8.5 / 3, n = 5, 4).
    const auto d = Statistics::Welch({1, 2, 3, 4, 5}, {4.5, 6, 7, 8.5});
    ASSERT_TRUE(d.valid);
    // The difference is the second sample minus the first: 6.5 - 3.
    EXPECT_DOUBLE_EQ(d.difference, 3.5);
    const double se = std::sqrt(2.5 / 5 + (8.5 / 3.0) / 4);
    // Works out to about 6.36, so the degrees of freedom are not whole and StudentT975 must accept
    // a fraction.
    const double df = std::pow(2.5 / 5 + (8.5 / 3.0) / 4, 2) /
                      (std::pow(2.5 / 5, 2) / 4 + std::pow((8.5 / 3.0) / 4, 2) / 3);
    EXPECT_NEAR(d.degreesOfFreedom, df, 1e-9);
    EXPECT_NEAR(d.high - d.difference, Statistics::StudentT975(df) * se, 1e-9);
    // One value has no sample variance (n - 1 is 0), so no interval can be given.
    EXPECT_FALSE(Statistics::Welch({1}, {2, 3}).valid);
}

TEST(SimSummaryTest, SharesOfGamesReachingEachFruitAndTheTableRoundTrip) {
    std::vector<GameResult> results(4);
    const int highest[] = {5, 7, 7, 9};
    for (int i = 0; i < 4; ++i) {
        results[i].index = i;
        results[i].score = 100 * (i + 1);
        results[i].highestFruit = highest[i];
        results[i].hammers = i == 3 ? 1 : 0;
    }
    results[2].end = GameEnd::Capped;
    const SimSummary s = SimSummary::Of(results);
    EXPECT_EQ(s.games, 4);
    EXPECT_DOUBLE_EQ(s.score.mean, 250.0);
    EXPECT_DOUBLE_EQ(s.score.max, 400.0);
    EXPECT_EQ(s.highestFruit, 9);
    // A share counts the games whose highest fruit is this one or a later one. With 5, 7, 7 and 9,
    // all four reached 5, three of four reached 7 and one of four reached 9.
    EXPECT_DOUBLE_EQ(s.reachedShare[5], 1.0);
    EXPECT_DOUBLE_EQ(s.reachedShare[7], 0.75);
    EXPECT_DOUBLE_EQ(s.reachedShare[9], 0.25);
    EXPECT_EQ(s.totalHammers, 1);
    const std::string text = s.Format("heading");
    EXPECT_NE(text.find("T7 75.0%"), std::string::npos) << text;
    EXPECT_NE(text.find("(1 stopped at the limit)"), std::string::npos) << text;

    const TempFolder folder;
    const auto file = folder / "table.csv";
    std::string error;
    ASSERT_TRUE(ResultsCsv::Write(file, results, error)) << error;
    std::vector<double> scores;
    ASSERT_TRUE(ResultsCsv::ReadScores(file, scores, error)) << error;
    EXPECT_EQ(scores, (std::vector<double>{100, 200, 300, 400}));
}

class SimTablesTest : public SimFixture {
protected:
    // Opening the stream empties an existing file, so a test can reuse one name for several
    // contents.
    std::filesystem::path Table(const char* name, const std::string& content) {
        const auto file = folder / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
};

TEST_F(SimTablesTest, CutOrForeignTablesAreRefusedNamingFileAndLine) {
    struct Case {
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"game,points\n1,2\n", "has no score column"},
        {"game,score\n", "has no games"},
        {"game,score\n0,10\n1\n", "line 3: the row is cut short"},
        {"game,score\n0,ten\n", "line 2"},
    };
    for (const Case& c : cases) {
        std::vector<double> scores;
        std::string error;
        EXPECT_FALSE(ResultsCsv::ReadScores(Table("t.csv", c.content), scores, error)) << c.content;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(SimTablesTest, ComparisonShowsBothDistributionsAndAClearDifference) {
    std::string a = "game,score\n", b = "game,score\n";
    // A cycles through 100 to 106 and B through 150 to 154. Their means are about 102.83 and 152,
    // a difference of about 49.17, which is why the expected text ends in a 4: it matches the
    // first digit.
    for (int i = 0; i < 30; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "%d,%d\n", i, 100 + i % 7);
        a += row;
        std::snprintf(row, sizeof row, "%d,%d\n", i, 150 + i % 5);
        b += row;
    }
    std::string report, error;
    ASSERT_TRUE(ScoreComparison::Compare(Table("a.csv", a), Table("b.csv", b), report, error))
        << error;
    for (const char* part :
         {"mean", "median", "p10", "p90", "max", "difference of means (B - A): 4",
          "95% confidence interval", "B scores higher"}) {
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
    }
}

TEST_F(SimTablesTest, TheHistogramCountsEveryScoreOnce) {
    double width = 0.0;
    // Ten bins up to the top score of 100 are 10 wide. A score on an edge belongs to the upper
    // bin, so both 10s go to bin 1; 100 would give index 10 and is held to 9.
    const auto bins = ScoreHistogram::Bins({0, 10, 10, 95, 100}, 10, width);
    EXPECT_DOUBLE_EQ(width, 10.0);
    EXPECT_EQ(bins[0], 1);
    EXPECT_EQ(bins[1], 2);
    EXPECT_EQ(bins[9], 2);  // the top score falls in the last bin
    std::string error;
    EXPECT_TRUE(ScoreHistogram::Write(folder / "h.png", {0, 10, 10, 95, 100}, "t", error)) << error;
    // A missing folder is an error to report, not something to create on the way.
    EXPECT_FALSE(ScoreHistogram::Write(folder / "missing" / "h.png", {1, 2}, "t", error));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace vyr::test
