/*
 * Checks how raw key, mouse and finger feeds become the input state that game code reads. Feeds
 * come first, then BeginFrame turns them into the state of that frame, and only then do the
 * queries and the event list show them. Edges such as key down and pointer up last until the next
 * BeginFrame, so the number of frames between feeds is part of each scenario. Pointer feeds carry
 * an id, a position and a flag that tells fingers from the mouse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

// GoogleTest builds a new fixture for each test, so both helpers are set up before the test body
// and torn down after it, the log capture first.
class InputTest : public ::testing::Test {
protected:
    test::FreshEngine engine;
    test::LogCapture log;

    // Copies the events into a vector, so a test can compare and keep them without holding on to
    // the span.
    static std::vector<PointerEvent> Events() {
        auto span = Input::PointerEvents();
        return {span.begin(), span.end()};
    }
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndRepeatsMakeNoNewEdge) {
    Input::FeedKeyDown(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Key names are matched without regard to case, as the mixed spellings in these tests show.
    EXPECT_TRUE(Input::GetKey("space"));
    EXPECT_FALSE(Input::GetKeyUp("Space"));

    Input::FeedKeyDown(KeyCode::Space);  // auto-repeat from the platform
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    Input::FeedKeyUp(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // Nothing was fed for this frame, so the edge must end by itself.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // A tap within one frame shows both edges but leaves the key up.
    Input::FeedKeyDown(KeyCode::O);
    Input::FeedKeyUp(KeyCode::O);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown("O"));
    EXPECT_TRUE(Input::GetKeyUp("o"));
    EXPECT_FALSE(Input::GetKey("O"));
}

TEST_F(InputTest, KeyNamesRoundTripAndUnknownNamesReadFalse) {
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        auto key = static_cast<KeyCode>(i);
        // Needs a distinct name for each key: if two codes shared one, the lookup could return
        // only one of them and the other would fail here.
        ASSERT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Aliases are accepted when reading, besides the name that KeyName returns.
    EXPECT_EQ(KeyFromName("esc"), KeyCode::Escape);
    EXPECT_EQ(KeyFromName("Enter"), KeyCode::Return);
    EXPECT_FALSE(KeyFromName("NoSuchKey"));
    EXPECT_FALSE(KeyFromName(""));
    // Holds a real key down, so that the unknown name reads false while there is something to
    // report.
    Input::FeedKeyDown(KeyCode::Left);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey("NoSuchKey"));
    EXPECT_TRUE(Input::GetKey("LEFT"));
}

TEST_F(InputTest, MovesOfOnePointerMergeIntoOneDragWithSummedDelta) {
    Input::FeedPointerMove(0, {50, 50}, false);  // hover: no event, but the position moves
    Input::FeedPointerDown(0, {100, 100}, false);
    Input::FeedPointerMove(0, {110, 100}, false);
    // The two moves add up to (10, 0) + (20, 5) = (30, 5), counted from the press and not from the
    // hover position.
    Input::FeedPointerMove(0, {130, 105}, false);
    Input::BeginFrame();
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].position, Vec2(100, 100));
    EXPECT_EQ(events[1].phase, PointerPhase::Drag);
    EXPECT_EQ(events[1].delta, Vec2(30, 5));
    EXPECT_EQ(events[1].position, Vec2(130, 105));
    EXPECT_EQ(events[1].pressPosition, Vec2(100, 100));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // A release away from the last move carries its own drag before the release.
    Input::FeedPointerUp(0, {140, 105}, false);
    Input::BeginFrame();
    events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Drag);
    // The last known position was (130, 105), so the release at (140, 105) implies a drag of (10,
    // 0). One feed thus gives two events, the drag first.
    EXPECT_EQ(events[0].delta, Vec2(10, 0));
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
    EXPECT_FALSE(events[1].canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(140, 105));
}

TEST_F(InputTest, FingerPhasesDeltasAndSimulatedMouse) {
    Input::FeedPointerDown(7, {10, 20}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    // The first finger drives mouse button 0 for polling, without mouse pointer events.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_TRUE(Events()[0].isTouch);

    Input::FeedPointerMove(7, {15, 20}, true);
    // The frame's delta runs from (10, 20) to (25, 30), which is (15, 10); the point in between
    // leaves no trace.
    Input::FeedPointerMove(7, {25, 30}, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(15, 10));
    EXPECT_EQ(Input::MousePosition(), Vec2(25, 30));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // A frame without feeds keeps the finger in the list but makes it stationary with a zero
    // delta.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2());

    Input::FeedPointerUp(7, {25, 30}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);  // an ended finger is seen in the frame it ends
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: default, logged
}

TEST_F(InputTest, MultiTouchOffSeesOnlyTheFirstFinger) {
    Input::SetMultiTouchEnabled(false);
    Input::FeedPointerDown(1, {10, 10}, true);
    // The second finger is dropped at its press: it appears neither in the touch list nor among
    // the events.
    Input::FeedPointerDown(2, {50, 50}, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Events().size(), 1u);

    Input::FeedPointerMove(2, {60, 60}, true);
    // Lifts where the finger went down, so no drag precedes the release and a single event
    // remains.
    Input::FeedPointerUp(1, {10, 10}, true);
    Input::BeginFrame();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].pointerId, 1);
    EXPECT_EQ(Events()[0].phase, PointerPhase::Up);

    // The ignored finger stays ignored until it lifts, even after the first one left.
    Input::FeedPointerMove(2, {70, 70}, true);
    Input::FeedPointerUp(2, {70, 70}, true);
    Input::BeginFrame();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Input::TouchCount(), 0);

    // A finger pressed after the others have lifted is accepted again, so ignoring finger 2 leaves
    // nothing behind.
    Input::FeedPointerDown(3, {5, 5}, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST_F(InputTest, SwitchingMultiTouchOffCancelsAllButTheFirstFinger) {
    Input::FeedPointerDown(1, {10, 10}, true);
    Input::FeedPointerDown(2, {50, 50}, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Events().size(), 2u);

    // The switch acts on presses already under way. The next frame reports finger 2 as released
    // with `canceled` set, while finger 1 goes on.
    Input::SetMultiTouchEnabled(false);
    Input::BeginFrame();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].pointerId, 2);
    EXPECT_EQ(Events()[0].phase, PointerPhase::Up);
    EXPECT_TRUE(Events()[0].canceled);
    // Feeds for the canceled finger are swallowed, so its real release doesn't produce a second Up
    // event.
    Input::FeedPointerMove(2, {55, 55}, true);
    Input::FeedPointerUp(2, {55, 55}, true);
    Input::BeginFrame();
    EXPECT_TRUE(Events().empty());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, ReleaseAllCancelsPressesAndKeys) {
    Input::FeedPointerDown(0, {1, 2}, false);
    Input::FeedPointerDown(4, {3, 4}, true);
    Input::FeedKeyDown(KeyCode::Right);
    Input::BeginFrame();
    // Ends the mouse press, the finger and the key together. Each pointer gets one canceled
    // release, hence two events, and the key gets its usual up edge.
    Input::FeedReleaseAll();
    Input::BeginFrame();
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    for (const auto& e : events) {
        EXPECT_EQ(e.phase, PointerPhase::Up);
        EXPECT_TRUE(e.canceled);
    }
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Right));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, BadFeedsAreRefusedWithoutChangingState) {
    // Coordinates that aren't finite must stop here, because a stored NaN would make every delta
    // computed from it NaN as well.
    Input::FeedPointerDown(0, {NAN, 3}, false);
    Input::FeedPointerDown(9, {1, 1}, false);  // no such mouse button
    Input::FeedPointerDown(0, {INFINITY, 0}, true);
    // None and Count are members of the enum but not keys, so neither may set any state.
    Input::FeedKeyDown(KeyCode::None);
    Input::FeedKeyDown(KeyCode::Count);
    Input::BeginFrame();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());
    // Queries for buttons out of range, negative ones included, read false.
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

}  // namespace
}  // namespace vyr
