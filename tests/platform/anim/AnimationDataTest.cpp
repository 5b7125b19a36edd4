/*
 * Checks the plain data side of animation without a scene: sampling a single track, building a
 * skeleton's animation set from definitions, and the ready-made preset tracks. Tracks are built in
 * place and sampled by time, while whole definitions pass through SkeletonData::Create, which
 * filters and normalises them before they can be looked up by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/AnimationPresets.h"
#include "platform/anim/SkeletonData.h"

namespace vyr {
namespace {

TEST(AnimTrackDefTest, SamplesKeysWithTheEaseOfTheSegmentStart) {
    struct Case {
        AnimEase ease;
        float at;
        float expected;
    };
    // Values run from 0 to 10 over one second. Smooth at 0.25 gives 10 * (3 * 0.0625 - 2 *
    // 0.015625) = 1.5625. The last two rows lie outside the keys and clamp to the nearest one.
    const Case cases[] = {
        {AnimEase::Linear, 0.5f, 5.0f},  {AnimEase::Smooth, 0.25f, 1.5625f},
        {AnimEase::In, 0.5f, 2.5f},      {AnimEase::Out, 0.5f, 7.5f},
        {AnimEase::Step, 0.99f, 0.0f},   {AnimEase::Linear, -1.0f, 0.0f},
        {AnimEase::Linear, 5.0f, 10.0f},
    };
    for (const Case& c : cases) {
        AnimTrackDef track{"p", AnimProperty::Rotation, {{0.0f, 0.0f, c.ease}, {1.0f, 10.0f}}};
        EXPECT_NEAR(track.Sample(c.at).x, c.expected, 1e-4f)
            << "ease " << int(c.ease) << " at " << c.at;
    }
    AnimTrackDef empty{"p", AnimProperty::Scale, {}};
    EXPECT_EQ(empty.Sample(0.3f), AnimValue::Identity(AnimProperty::Scale));
}

TEST(SkeletonDataTest, RefusesBadDefinitionsAndKeepsTheGoodOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The keys are out of order on purpose, and the zero duration asks Create to derive it, here
    // 0.8.
    AnimationDef good{
        "Good", 0.0f, {{"a", AnimProperty::Rotation, {{0.8f, 1.0f}, {0.2f, 0.0f}}}}, {}};
    std::vector<AnimationDef> defs = {
        good,
        {"", 1.0f, {}, {}},
        {"NegativeDuration", -1.0f, {}, {}},
        {"NaNKey", 1.0f, {{"a", AnimProperty::Position, {{0.0f, AnimValue{nan}}}}}, {}},
        {"NoPart", 1.0f, {{"", AnimProperty::Position, {{0.0f, 0.0f}}}}, {}},
        {"NoKeys", 1.0f, {{"b", AnimProperty::Position, {}}}, {}},
    };
    auto data = SkeletonData::Create("d", defs);
    EXPECT_EQ(data->AnimationNames(), std::vector<std::string>{"Good"});
    auto kept = data->FindAnimation("Good");
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(kept->duration, 0.8f) << "zero duration becomes the last key's time";
    EXPECT_FLOAT_EQ(kept->tracks[0].keys[0].time, 0.2f) << "keys are sorted";
    EXPECT_EQ(data->PartNames(), std::vector<std::string>{"a"});
}

TEST(AnimationPresetsTest, PresetsStartAndEndAtRest) {
    const AnimTrackDef tracks[] = {
        AnimationPresets::SquashAndStretch("p", 0.6f), AnimationPresets::Bob("p", 0.6f),
        AnimationPresets::Pulse("p", 0.6f), AnimationPresets::Swing("p", 0.6f)};
    for (const AnimTrackDef& t : tracks) {
        AnimValue rest = AnimValue::Identity(t.property);
        EXPECT_EQ(t.Sample(0.0f), rest);
        EXPECT_EQ(t.Sample(0.6f), rest);
        EXPECT_NE(t.Sample(0.2f), rest) << "the preset moves in between";
    }
    // One second is half of the 2 s spin, so a full turn is -360 degrees.
    EXPECT_FLOAT_EQ(AnimationPresets::Spin("p", 2.0f).Sample(1.0f).x, -180.0f);
}

}  // namespace
}  // namespace vyr
