/*
 * Chooses drop positions in three ways and creates the matching bot from its name. The random bot
 * draws a position; the other two build a `DropModel` from the view, try a row of candidate
 * positions and keep the one with the highest score. Those two hold no fields, so nothing carries
 * over from one drop to the next. Scores have no meaning outside a single `ChooseDrop` call, where
 * they only rank candidates against each other.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/Bot.h"
#include "sim/DropModel.h"

namespace vyr {

namespace {

/// Drops anywhere: uniform over the dropper's range.
class RandomBot : public Bot {
public:
    explicit RandomBot(uint64_t seed) : m_Random(seed) {}
    float ChooseDrop(const BoardView& view) override {
        // Scales a value in [0, 1) to the range: with -4 to 4, a draw of 0.25 gives -2. Narrowing
        // to `float` can round a draw up to 1, so the right end itself is possible.
        return view.minDropX + (view.maxDropX - view.minDropX) * float(m_Random.Value());
    }

private:
    BotRandom m_Random;
};

constexpr int GREEDY_CANDIDATES = 33;

/// Drops where the held fruit comes to rest against one of its own kind, as low as possible;
/// otherwise where it rests farthest from fruits bigger than it.
class GreedyBot : public Bot {
public:
    float ChooseDrop(const BoardView& view) override {
        const DropModel model(view);
        const float radius = view.RadiusOf(view.held);
        float bestX = 0.0f;
        float best = -std::numeric_limits<float>::infinity();
        for (float x : model.Candidates(GREEDY_CANDIDATES)) {
            const float score = Score(view, model.Rest(view.fruits, x, radius), radius);
            // The strict comparison keeps the earliest candidate on a tie. If no candidate scores,
            // the answer stays at x = 0.
            if (score > best) {
                best = score;
                bestX = x;
            }
        }
        return bestX;
    }

private:
    static float Score(const BoardView& view, Vec2 rest, float radius) {
        const SeenFruit placed{view.held, rest, radius};
        // Serves as the score when no bigger fruit exists and as a cap, so bigger fruits more than
        // 20 units away make no difference.
        float nearestBig = 20.0f;
        for (const SeenFruit& f : view.fruits) {
            // The offset of 1000 lifts contact with the same kind far above the other scores,
            // which start from at most 20. Lower rests win among contacts: y = -6 gives 1006, y =
            // -2 gives 1002.
            if (f.type == view.held && DropModel::Touching(f, placed)) return 1000.0f - rest.y;
            if (f.type > view.held) {
                // Measures from the bigger fruit's edge to the held fruit's centre.
                nearestBig = std::min(nearestBig, Vec2::Distance(f.position, rest) - f.radius);
            }
        }
        // Height only settles near ties here: resting one unit lower is worth as much as 0.01
        // units of distance.
        return nearestBig - 0.01f * rest.y;
    }
};

/// Weights of the planner's view of a board.
constexpr int PLAN_CANDIDATES = 29;
// Kept small because these positions are tried again for each first drop: 29 and 11 positions mean
// 29 + 29 × 11 = 348 simulated drops per choice.
constexpr int PLAN_NEXT_CANDIDATES = 11;
// Share of the board judgement taken from the look-ahead; the board after the first drop gets the
// remaining 0.4.
constexpr float NEXT_WEIGHT = 0.6f;
constexpr float SAME_KIND_NEAR = 0.6f;
constexpr float NEIGHBOUR_KIND_NEAR = 0.25f;
constexpr float BURIED_PENALTY = 0.5f;
constexpr float CORNER_WEIGHT = 0.35f;
// Part of the height from floor to danger line that the pile may fill without penalty.
constexpr float FILL_SAFE = 0.45f;
constexpr float FILL_PENALTY = 60.0f;
constexpr float DANGER_PENALTY = 400.0f;

/// Plays ahead by one drop: tries every position for the held fruit and, on each resulting
/// board, the best position for the next fruit, and keeps the pair that scores the merges made
/// plus a board judged by how low the pile is, how many same kinds (and neighbouring kinds)
/// lie next to each other, how few small fruits lie buried under big ones, and how close the
/// biggest fruit keeps to a bottom corner.
class PlannerBot : public Bot {
public:
    float ChooseDrop(const BoardView& view) override {
        const DropModel model(view);
        float bestX = 0.0f;
        float best = -std::numeric_limits<float>::infinity();
        // Depends only on the view, so it is computed once outside the loop.
        const std::vector<float> nextXs = model.Candidates(PLAN_NEXT_CANDIDATES);
        for (float x : model.Candidates(PLAN_CANDIDATES)) {
            int gained = 0;
            const std::vector<SeenFruit> after = model.Drop(view.fruits, view.held, x, gained);
            float value = Merit(gained) + Judge(view, after);
            // Without a known next fruit, or with one the theme gives no size, the value above
            // stands. The test depends only on the view, so all candidates of one call are scored
            // by the same formula.
            if (view.next != TypeFruit::T0 && view.RadiusOf(view.next) > 0.0f) {
                float bestNext = -std::numeric_limits<float>::infinity();
                for (float nx : nextXs) {
                    int nextGained = 0;
                    const auto then = model.Drop(after, view.next, nx, nextGained);
                    // Assumes the next fruit will be placed as well as possible, so only the best
                    // follow-up counts.
                    bestNext = std::max(bestNext, Merit(nextGained) + Judge(view, then));
                }
                // Merges of the first drop count in full and are not blended. With a merit of 4, a
                // judgement of 10 and a best follow-up of 20 the value is 4 + 0.4 × 10 + 0.6 × 20
                // = 20.
                value = Merit(gained) + (1.0f - NEXT_WEIGHT) * Judge(view, after) +
                        NEXT_WEIGHT * bestNext;
            }
            if (value > best) {
                best = value;
                bestX = x;
            }
        }
        return bestX;
    }

private:
    // The square root keeps big gains from drowning the board judgement: 4 gives 2, 100 gives only
    // 10. A negative gain would give NaN, which never wins a comparison.
    static float Merit(int gained) { return std::sqrt(static_cast<float>(gained)); }

    // Rates a board, higher being better: closeness bonuses minus penalties for burying, height
    // and a big fruit away from its corner. An empty board rates 0.
    static float Judge(const BoardView& view, const std::vector<SeenFruit>& fruits) {
        const float height = view.dangerLine - view.floor;
        float top = view.floor;
        float value = 0.0f;
        const SeenFruit* biggest = nullptr;
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            const SeenFruit& a = fruits[i];
            top = std::max(top, a.position.y + a.radius);
            if (!biggest || a.type > biggest->type) biggest = &a;
            // Starting at i + 1 visits each pair once, so no bonus or penalty is counted twice.
            for (std::size_t j = i + 1; j < fruits.size(); ++j) {
                value += Pair(a, fruits[j]);
            }
        }
        // The highest fruit edge as a fraction of the usable height; it exceeds 1 when the pile
        // passes the danger line. A container without height counts as unfilled and avoids a
        // division by zero.
        const float fill = height > 0.0f ? (top - view.floor) / height : 0.0f;
        // The penalty grows with the square of the excess, gently at first, and the next line adds
        // a steep one near the top. A fill of 0.65 costs 60 × 0.2² = 2.4; a fill of 0.95 costs 15
        // + 20 = 35.
        if (fill > FILL_SAFE) value -= FILL_PENALTY * (fill - FILL_SAFE) * (fill - FILL_SAFE);
        if (fill > 0.9f) value -= DANGER_PENALTY * (fill - 0.9f);
        if (biggest) {
            // Picks the side by the container's midline, so the fruit is drawn to the nearer
            // corner.
            const float corner = biggest->position.x < 0.5f * (view.leftWall + view.rightWall)
                                     ? view.leftWall
                                     : view.rightWall;
            // Sums the gap to the side wall and the gap to the floor. With the wall at -4.5 and
            // the floor at -7.5, a fruit of radius 1 at (-3, -6) is 0.5 + 0.5 = 1 off; at kind 8
            // that costs 0.35 × 8 × 1 = 2.8.
            const float off = std::fabs(biggest->position.x - corner) - biggest->radius +
                              (biggest->position.y - biggest->radius - view.floor);
            // Clamped at 0 so that a fruit slightly overlapping the wall or floor earns no bonus.
            value -= CORNER_WEIGHT * static_cast<float>(biggest->type) * std::max(0.0f, off);
        }
        return value;
    }

    // Rates two fruits by nearness and stacking. Bonuses grow with the kind: two touching fruits
    // of kind 5 add 0.6 × 5 = 3, a 5 beside a 6 adds 0.25 × 5 = 1.25.
    static float Pair(const SeenFruit& a, const SeenFruit& b) {
        const int gap = std::abs(static_cast<int>(a.type) - static_cast<int>(b.type));
        float value = 0.0f;
        if (DropModel::Touching(a, b, 0.3f)) {
            if (gap == 0) value += SAME_KIND_NEAR * static_cast<float>(a.type);
            if (gap == 1)
                value += NEIGHBOUR_KIND_NEAR * static_cast<float>(std::min(a.type, b.type));
        }
        // A small fruit under a much bigger one is hard to reach again.
        const SeenFruit& low = a.position.y < b.position.y ? a : b;
        const SeenFruit& high = a.position.y < b.position.y ? b : a;
        // Applies when the upper fruit is at least two kinds bigger and the lower one's centre
        // lies within its radius sideways. The vertical distance is not considered, so fruits in
        // between change nothing.
        if (high.type > low.type && static_cast<int>(high.type) - static_cast<int>(low.type) >= 2 &&
            std::fabs(high.position.x - low.position.x) < high.radius) {
            value -= BURIED_PENALTY;
        }
        return value;
    }
};

// These names must match the comparisons in `MakeBot`; a name present only here would be listed
// but yield null.
const std::vector<std::pair<std::string, std::string>>& Catalogue() {
    static const std::vector<std::pair<std::string, std::string>> bots = {
        {"random", "drops anywhere, uniformly over the dropper's range"},
        {"greedy", "drops next to a fruit of the same kind, otherwise away from big fruits"},
        {"planner",
         "looks one drop ahead (held and next fruit): merges, a low pile, same kinds together, "
         "the biggest fruit in a corner"},
    };
    return bots;
}

}  // namespace

uint64_t BotRandom::Next() {
    // Advances the stored state and mixes a copy, so the scrambled output never feeds back into
    // the sequence.
    uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double BotRandom::Value() {
    // Dropping the low 11 bits leaves an integer below 2^53, which converts to `double` without
    // rounding.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

const std::vector<std::string>& BotNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Catalogue()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

std::string_view BotDescription(std::string_view name) {
    for (const auto& entry : Catalogue()) {
        if (entry.first == name) return entry.second;
    }
    return {};
}

// The seed matters only for "random"; the other bots choose from the view alone.
std::unique_ptr<Bot> MakeBot(std::string_view name, uint64_t seed) {
    if (name == "random") return std::make_unique<RandomBot>(seed);
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "planner") return std::make_unique<PlannerBot>();
    return nullptr;
}

}  // namespace vyr
