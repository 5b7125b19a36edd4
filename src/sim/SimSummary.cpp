/*
 * Reduces the results of a run to one summary and prints it as an aligned text block.
 * SimSummary::Of pulls one figure at a time out of the results as a column of doubles and has
 * Distribution::Of describe it, then counts endings and how far the games got. Format reads only
 * the finished summary and relies on the highest fruit and the share table agreeing, as Of leaves
 * them.
 */
#include "sim/SimSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sim/Statistics.h"

namespace vyr {

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Line(const char* label, const Distribution& d, int decimals) {
    std::string line = std::string(label);
    // Pads the label to 22 columns, the width the hand-spaced labels in Format also use; a longer
    // label is kept whole and pushes its figures right.
    line.resize(std::max<std::size_t>(line.size(), 22), ' ');
    line += "mean " + Fixed(d.mean, decimals) + "  median " + Fixed(d.median, decimals) + "  p10 " +
            Fixed(d.p10, decimals) + "  p90 " + Fixed(d.p90, decimals) + "  max " +
            Fixed(d.max, decimals);
    return line + "\n";
}

// Converts to double, so whole-number and fractional members go through the same statistics.
template <class Get>
std::vector<double> Column(const std::vector<GameResult>& results, Get get) {
    std::vector<double> values;
    values.reserve(results.size());
    for (const GameResult& r : results) values.push_back(static_cast<double>(get(r)));
    return values;
}

}  // namespace

Distribution Distribution::Of(const std::vector<double>& values) {
    Distribution d;
    d.mean = Statistics::Mean(values);
    d.median = Statistics::Quantile(values, 0.5);
    d.p10 = Statistics::Quantile(values, 0.1);
    d.p90 = Statistics::Quantile(values, 0.9);
    d.max = Statistics::Max(values);
    // The square root brings the variance back to the unit of the values.
    d.standardDeviation = std::sqrt(Statistics::Variance(values));
    return d;
}

SimSummary SimSummary::Of(const std::vector<GameResult>& results) {
    SimSummary s;
    s.games = static_cast<int>(results.size());
    s.score = Distribution::Of(Column(results, [](const GameResult& r) { return r.score; }));
    s.merges = Distribution::Of(Column(results, [](const GameResult& r) { return r.merges; }));
    s.drops = Distribution::Of(Column(results, [](const GameResult& r) { return r.drops; }));
    s.gameSeconds =
        Distribution::Of(Column(results, [](const GameResult& r) { return r.gameSeconds; }));
    s.hammers = Distribution::Of(Column(results, [](const GameResult& r) { return r.hammers; }));
    for (const GameResult& r : results) {
        s.totalHammers += r.hammers;
        s.highestFruit = std::max(s.highestFruit, r.highestFruit);
        if (r.end == GameEnd::Capped) ++s.capped;
        if (r.end == GameEnd::Stuck) ++s.stuck;
    }
    // Sized so that a fruit number is its own index; entry 0 stays 0 and is not printed.
    s.reachedShare.assign(static_cast<std::size_t>(s.highestFruit) + 1, 0.0);
    // A game counts for each fruit up to its highest, so the shares never rise with t. Four games
    // with highest fruits 5, 6, 6 and 7 give 1.0 for 5, 0.75 for 6 and 0.25 for 7. The test on
    // games keeps an empty run from dividing by zero.
    for (int t = 1; t <= s.highestFruit && s.games > 0; ++t) {
        const auto reached =
            std::count_if(results.begin(), results.end(),
                          [t](const GameResult& r) { return r.highestFruit >= t; });
        s.reachedShare[static_cast<std::size_t>(t)] =
            static_cast<double>(reached) / static_cast<double>(s.games);
    }
    return s;
}

std::string SimSummary::Format(const std::string& heading) const {
    std::string text = heading + "\n";
    text += "games                 " + std::to_string(games);
    // The two notes appear only when such games exist; those games still count in all the figures
    // below.
    if (capped > 0) text += "  (" + std::to_string(capped) + " stopped at the limit)";
    if (stuck > 0) text += "  (" + std::to_string(stuck) + " stuck on a screen)";
    text += "\n";
    text += Line("score", score, 1);
    text += Line("merges", merges, 1);
    text += Line("drops (game length)", drops, 1);
    text += Line("game seconds", gameSeconds, 1);
    // Two decimals here, against one for the other lines.
    text += Line("hammers earned", hammers, 2);
    text += "hammers in all        " + std::to_string(totalHammers) + "\n";
    text += "highest fruit         T";
    text += std::to_string(highestFruit);
    text += "\ngames reaching        ";
    for (int t = 1; t <= highestFruit; ++t) {
        if (t > 1) text += "  ";
        text += 'T';
        text += std::to_string(t);
        text += ' ';
        // Shares are stored as fractions and turned into percent only here: 0.75 for fruit 6
        // prints as "T6 75.0%".
        text += Fixed(100.0 * reachedShare[static_cast<std::size_t>(t)], 1);
        text += '%';
    }
    return text + "\n";
}

}  // namespace vyr
