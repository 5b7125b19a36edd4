/*
 * Checks the easing curves by evaluating them at chosen times and comparing the results with known
 * numbers. One test fixes the numeric value of the kinds, which the next relies on when it casts a
 * loop counter to EaseType. The others look at end points, single values, the range a curve covers
 * and the two extra parameters of the flash curves. Results are floats, so they are compared
 * within a small tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/tween/Ease.h"

namespace vyr {
namespace {

// Leaves out the last two arguments of Evaluate, so flash curves run with their default count and
// decay.
float At(EaseType type, float t) {
    return Ease::Evaluate(type, t);
}

TEST(EaseTest, KindsAreNumberedInListOrder) {
    struct Case {
        EaseType type;
        int number;
    };
    // Checks entries spread from the first to the last number, so a kind inserted or moved between
    // two of them shifts a later number and fails here.
    for (Case c :
         {Case{EaseType::Unset, 0}, Case{EaseType::Linear, 1}, Case{EaseType::InSine, 2},
          Case{EaseType::OutQuad, 6}, Case{EaseType::InOutCubic, 10}, Case{EaseType::OutQuint, 15},
          Case{EaseType::InExpo, 17}, Case{EaseType::InOutCirc, 22}, Case{EaseType::InElastic, 23},
          Case{EaseType::OutBack, 27}, Case{EaseType::OutBounce, 30}, Case{EaseType::Flash, 32},
          Case{EaseType::InOutFlash, 35}}) {
        EXPECT_EQ(static_cast<int>(c.type), c.number);
    }
    EXPECT_EQ(EASE_TYPE_COUNT, 36);
}

TEST(EaseTest, EveryKindStartsAtZeroAndEndsAtOne) {
    // Covers each number from 0 to 35, including Unset, so a newly added kind is tested as soon as
    // the count grows.
    for (int i = 0; i < EASE_TYPE_COUNT; ++i) {
        const auto type = static_cast<EaseType>(i);
        EXPECT_NEAR(At(type, 0.0f), 0.0f, 1e-6f) << "ease " << i;
        EXPECT_NEAR(At(type, 1.0f), 1.0f, 1e-5f) << "ease " << i;
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    // In and out forms mirror each other, so at 0.5 each pair adds up to 1: InBounce 0.234375 and
    // OutBounce 0.765625. In-out forms are sampled at 0.25 to catch the first half: InOutCubic
    // gives 4 * 0.25^3 = 0.0625. Unset matches OutQuad.
    const Case cases[] = {
        {EaseType::Linear, 0.3f, 0.3f},
        {EaseType::InSine, 0.5f, 0.2928932f},
        {EaseType::OutSine, 0.5f, 0.7071068f},
        {EaseType::InQuad, 0.5f, 0.25f},
        {EaseType::OutQuad, 0.5f, 0.75f},
        {EaseType::InOutQuad, 0.25f, 0.125f},
        {EaseType::InCubic, 0.5f, 0.125f},
        {EaseType::OutCubic, 0.5f, 0.875f},
        {EaseType::InOutCubic, 0.25f, 0.0625f},
        {EaseType::InQuart, 0.5f, 0.0625f},
        {EaseType::OutQuart, 0.5f, 0.9375f},
        {EaseType::InQuint, 0.5f, 0.03125f},
        {EaseType::OutQuint, 0.5f, 0.96875f},
        {EaseType::InExpo, 0.5f, 0.03125f},
        {EaseType::OutExpo, 0.5f, 0.96875f},
        {EaseType::InCirc, 0.5f, 0.1339746f},
        {EaseType::OutCirc, 0.5f, 0.8660254f},
        {EaseType::InBack, 0.5f, -0.0876975f},
        {EaseType::OutBack, 0.5f, 1.0876975f},
        {EaseType::OutBounce, 0.25f, 0.47265625f},
        {EaseType::OutBounce, 0.5f, 0.765625f},
        {EaseType::OutBounce, 0.8f, 0.94f},
        {EaseType::InBounce, 0.5f, 0.234375f},
        {EaseType::Unset, 0.5f, 0.75f},
        // Every symmetric in-out curve passes the middle at one half.
        {EaseType::InOutSine, 0.5f, 0.5f},
        {EaseType::InOutQuart, 0.5f, 0.5f},
        {EaseType::InOutQuint, 0.5f, 0.5f},
        {EaseType::InOutExpo, 0.5f, 0.5f},
        {EaseType::InOutCirc, 0.5f, 0.5f},
        {EaseType::InOutElastic, 0.5f, 0.5f},
        {EaseType::InOutBack, 0.5f, 0.5f},
        {EaseType::InOutBounce, 0.5f, 0.5f},
        // The default flash is three segments: up, down, up.
        {EaseType::Flash, 1.0f / 3.0f, 1.0f},
        {EaseType::Flash, 1.0f / 6.0f, 0.5f},
        {EaseType::Flash, 0.5f, 0.5f},
        {EaseType::InFlash, 1.0f / 6.0f, 0.25f},
        {EaseType::OutFlash, 1.0f / 6.0f, 0.75f},
        {EaseType::InOutFlash, 1.0f / 3.0f, 1.0f},
    };
    // The kind and time go into the message because several kinds appear more than once.
    for (const Case& c : cases) {
        EXPECT_NEAR(At(c.type, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST(EaseTest, BackAndElasticOvershootWhileBounceStaysInside) {
    struct Range {
        // Starts inverted, low above high, so the first sample replaces both bounds.
        float low = 1e9f, high = -1e9f;
    };
    auto sample = [](EaseType type) {
        Range r;
        // Takes 1001 samples, both ends included, in steps of 0.001. That is fine enough to come
        // close to the peak of an overshoot without knowing where it lies.
        for (int i = 0; i <= 1000; ++i) {
            const float v = At(type, i / 1000.0f);
            r.low = std::min(r.low, v);
            r.high = std::max(r.high, v);
        }
        return r;
    };
    // Out curves overshoot above 1 near the end, in curves dip below 0 near the start. The margin
    // of 0.05 asks for a visible overshoot: OutBack already reaches about 1.088 at 0.5.
    EXPECT_GT(sample(EaseType::OutBack).high, 1.05f);
    EXPECT_LT(sample(EaseType::InBack).low, -0.05f);
    EXPECT_GT(sample(EaseType::OutElastic).high, 1.05f);
    EXPECT_LT(sample(EaseType::InElastic).low, -0.05f);
    for (EaseType type : {EaseType::InBounce, EaseType::OutBounce, EaseType::InOutBounce,
                          EaseType::OutQuad, EaseType::InOutSine, EaseType::Flash}) {
        const Range r = sample(type);
        // The slack of 1e-6 absorbs float rounding at the ends and is far too small to hide a real
        // overshoot.
        EXPECT_GE(r.low, -1e-6f) << static_cast<int>(type);
        EXPECT_LE(r.high, 1.0f + 1e-6f) << static_cast<int>(type);
    }
}

TEST(EaseTest, FlashCountAndDecayShapeTheFlashes) {
    // Five segments: peaks at 1/5 and 3/5, dips at 2/5 and 4/5.
    EXPECT_NEAR(Ease::Evaluate(EaseType::Flash, 0.2f, 5.0f, 0.0f), 1.0f, 1e-5f);
    // Each segment is 0.2 wide, so 0.4 ends the second and 0.8 the fourth. Without decay both dips
    // go all the way down to 0.
    EXPECT_NEAR(Ease::Evaluate(EaseType::Flash, 0.4f, 5.0f, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Ease::Evaluate(EaseType::Flash, 0.8f, 5.0f, 0.0f), 0.0f, 1e-5f);
    // An even count is made odd so the flash still ends on 1.
    EXPECT_NEAR(Ease::Evaluate(EaseType::Flash, 1.0f, 4.0f, 0.0f), 1.0f, 1e-5f);
    // Positive decay: later dips are shallower than earlier ones.
    const float early = Ease::Evaluate(EaseType::Flash, 0.4f, 5.0f, 1.0f);
    const float late = Ease::Evaluate(EaseType::Flash, 0.8f, 5.0f, 1.0f);
    // Same two dips, now with decay 1: both stay above 0, and the one at 0.8 stays higher than the
    // one at 0.4.
    EXPECT_GT(late, early);
    EXPECT_GT(early, 0.0f);
}

}  // namespace
}  // namespace vyr
