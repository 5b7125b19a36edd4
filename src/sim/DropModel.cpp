/*
 * Estimates by plain geometry where a dropped circle ends up and which merges follow. A drop goes
 * straight down to its first contact, then creeps downhill while being pushed out of its
 * neighbours, and each merge sends the grown fruit through that same creeping step from the
 * midpoint of the pair. Sizes, scores and walls come from the view, which is held by reference and
 * must outlive the model.
 */
#include "sim/DropModel.h"

#include <algorithm>
#include <cmath>

namespace vyr {

namespace {

// The slide into a hollow: small downward steps, each followed by pushing the fruit out of
// whatever it overlaps. Enough steps to roll off the biggest fruit.
constexpr int SETTLE_STEPS = 40;
constexpr float SETTLE_STEP = 0.12f;
constexpr int PUSH_PASSES = 3;
// Merges a single drop can set off, at most (a guard: the chain is short in practice).
constexpr int MAX_CHAIN = 12;

}  // namespace

// Takes the highest contact over the floor and the fruits in the way. With radius 0.5 at x 0.6 and
// a fruit of radius 0.5 at (0, 1), reach is 1 and the height is 1 + sqrt(1 - 0.36) = 1.8.
Vec2 DropModel::FirstTouch(const std::vector<SeenFruit>& fruits, float x, float radius) const {
    float y = m_View.floor + radius;
    for (const SeenFruit& f : fruits) {
        const float reach = radius + f.radius;
        const float dx = x - f.position.x;
        if (std::fabs(dx) >= reach) continue;
        y = std::max(y, f.position.y + std::sqrt(reach * reach - dx * dx));
    }
    return {x, y};
}

// Each step lowers the fruit by 0.12 and repairs overlaps, so it sinks at most 4.8 units in 40
// steps. Several passes are needed because leaving one fruit can push it into another.
Vec2 DropModel::Settle(const std::vector<SeenFruit>& fruits, Vec2 start, float radius) const {
    Vec2 p = start;
    const float minX = m_View.leftWall + radius;
    const float maxX = m_View.rightWall - radius;
    for (int step = 0; step < SETTLE_STEPS; ++step) {
        const Vec2 before = p;
        p.y -= SETTLE_STEP;
        for (int pass = 0; pass < PUSH_PASSES; ++pass) {
            for (const SeenFruit& f : fruits) {
                const Vec2 d = p - f.position;
                const float reach = radius + f.radius;
                const float dist2 = d.SqrLength();
                if (dist2 >= reach * reach) continue;
                // Nearly coincident centres give no usable direction, so a sideways one towards x
                // = 0 stands in and the division by zero is avoided.
                const float dist = std::sqrt(dist2);
                // Straight above a fruit: lean to the roomier side so the guess rolls off.
                const Vec2 n = dist > 1e-4f ? d / dist : Vec2{p.x <= 0.0f ? 1.0f : -1.0f, 0.0f};
                p = f.position + n * reach;
            }
            p.x = std::clamp(p.x, minX, maxX);
            p.y = std::max(p.y, m_View.floor + radius);
        }
        // Moving under 0.006 in a whole step means the pushes cancel the descent: the fruit is
        // held.
        if (Vec2::Distance(before, p) < SETTLE_STEP * 0.05f) break;
    }
    return p;
}

Vec2 DropModel::Rest(const std::vector<SeenFruit>& fruits, float x, float radius) const {
    return Settle(fruits, FirstTouch(fruits, x, radius), radius);
}

bool DropModel::Touching(const SeenFruit& a, const SeenFruit& b, float slack) {
    const float reach = a.radius + b.radius + slack;
    return (a.position - b.position).SqrLength() <= reach * reach;
}

std::vector<SeenFruit> DropModel::Drop(std::vector<SeenFruit> fruits, TypeFruit type, float x,
                                       int& gained) const {
    gained = 0;
    const float radius = m_View.RadiusOf(type);
    SeenFruit placed{type, Rest(fruits, x, radius), radius};
    for (int chain = 0; chain < MAX_CHAIN; ++chain) {
        auto partner = std::find_if(fruits.begin(), fruits.end(), [&](const SeenFruit& f) {
            return f.type == placed.type && Touching(f, placed);
        });
        const auto nextType = static_cast<TypeFruit>(static_cast<int>(placed.type) + 1);
        // A next kind without a positive radius does not exist, so two of the largest kind both
        // stay on the board.
        if (partner == fruits.end() || m_View.RadiusOf(nextType) <= 0.0f) break;
        gained += m_View.ScoreOf(placed.type);
        const Vec2 middle = (partner->position + placed.position) * 0.5f;
        // The partner must go before settling, or the grown fruit would be pushed out of one that
        // no longer exists.
        fruits.erase(partner);
        const float grown = m_View.RadiusOf(nextType);
        placed = {nextType, Settle(fruits, middle, grown), grown};
    }
    fruits.push_back(placed);
    return fruits;
}

std::vector<float> DropModel::Candidates(int count) const {
    std::vector<float> xs;
    // A single position is the middle of the range; this also keeps count - 1 from being zero
    // below.
    if (count < 2) return {0.5f * (m_View.minDropX + m_View.maxDropX)};
    xs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        xs.push_back(m_View.minDropX + (m_View.maxDropX - m_View.minDropX) * t);
    }
    return xs;
}

}  // namespace vyr
