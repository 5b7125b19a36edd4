/*
 * Runs the small animation components on a bare canvas for a set stretch of simulated time and
 * checks what they show or call back. A test builds its object, adds the component, lets frames
 * pass and then reads the result. The skeleton tests share one figure with two short animations,
 * and their waits follow from its lengths: a little more than one length gives exactly one
 * completion. Log messages are looked up in a shared record list, so earlier messages count until
 * it is cleared.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "ui/AutoRotate.h"
#include "ui/BoneAnimOT.h"
#include "ui/BoneAnimationWorldOT.h"
#include "ui/LoopFrames.h"

namespace vyr::test {

namespace {

class AnimatorsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // No screens are needed here; the empty builder still leaves `scene` and `canvasObject`
        // ready for the tests.
        Build([](SceneObject&) {});
    }

    static bool Logged(const std::string& message) {
        for (const LogRecord& record : Log::Records()) {
            if (record.message == message) return true;
        }
        return false;
    }

    /// A figure with one part, "Lid", and two animations: "open" (0.5 s, with an event
    /// "click" at 0.25 s) and "idle" (0.4 s).
    static std::shared_ptr<const SkeletonData> Figure() {
        AnimationDef open;
        open.name = "open";
        open.duration = 0.5f;
        // Keys are pairs of time and value, so the lid turns from 0 to 30 over the whole 0.5 s.
        open.tracks = {{"Lid", AnimProperty::Rotation, {{0.0f, 0.0f}, {0.5f, 30.0f}}}};
        open.events = {{0.25f, "click", 0.0f, ""}};
        AnimationDef idle;
        idle.name = "idle";
        idle.duration = 0.4f;
        idle.tracks = {{"Lid", AnimProperty::Rotation, {{0.0f, 0.0f}, {0.4f, 5.0f}}}};
        return SkeletonData::Create("Box", {open, idle});
    }
    // The child bears the name that the tracks refer to. The skeleton is on the object before the
    // caller adds a player, so the player can find it at once.
    SceneObject* FigureObject(const std::string& name) {
        SceneObject* object = scene->CreateObject(name);
        scene->CreateObject("Lid", object);
        object->AddComponent<SkeletonAnimation>(Figure());
        return object;
    }
};

}  // namespace

TEST_F(AnimatorsTest, LoopFramesShowsEveryFrameForItsTimeAndWrapsToTheFirst) {
    SceneObject* object = scene->CreateObject("Flipbook", canvasObject);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* image = object->AddComponent<Image>();
    auto* frames = object->AddComponent<LoopFrames>();
    // Ten pictures a second is 0.1 s each, so the 120 frames below (2 s) have room for about 20
    // pictures, five rounds of the four colours.
    frames->fps = 10;
    for (Color c : {Color::Rgba8(255, 0, 0), Color::Rgba8(0, 255, 0), Color::Rgba8(0, 0, 255),
                    Color::Rgba8(255, 255, 0)}) {
        frames->listFrames.push_back(Sprite::FromTexture(Texture::Solid(c)));
    }
    std::vector<int> shown;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        shown.push_back(frames->CurrentFrame());
        // -1 means that no picture has been shown yet; it must not be used as an index.
        if (frames->CurrentFrame() >= 0) {
            const Sprite& expected = frames->listFrames[std::size_t(frames->CurrentFrame())];
            EXPECT_EQ(renderer->sprite.texture, expected.texture);
            EXPECT_EQ(image->sprite.texture, expected.texture);
        }
    }
    // Runs of one frame: in order, wrapping, none shorter than 0.1 s (6 frames of 1/60 s).
    std::vector<std::pair<int, int>> runs;
    // Folds the per-frame record into pairs of picture and length: 0, 0, 0, 1, 1 becomes {0, 3},
    // {1, 2}.
    for (int f : shown) {
        if (f < 0) continue;
        if (runs.empty() || runs.back().first != f) {
            runs.push_back({f, 1});
        } else {
            ++runs.back().second;
        }
    }
    // Eight runs are two full rounds, enough to see the wrap from picture 3 back to 0.
    ASSERT_GE(runs.size(), 8u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, int(i % 4)) << "run " << i;
        // The last run may be cut short by the end of the recording, so its length is not checked.
        if (i + 1 < runs.size()) {
            EXPECT_GE(runs[i].second, 6) << "run " << i;
        }
    }
}

TEST_F(AnimatorsTest, LoopFramesWithoutARateHoldsItsPicture) {
    SceneObject* object = scene->CreateObject("Flipbook", canvasObject);
    auto* image = object->AddComponent<Image>();
    auto* frames = object->AddComponent<LoopFrames>();
    // At rate 0 no step is taken, so even the first picture in the list never reaches the image.
    frames->fps = 0;
    frames->listFrames.push_back(Sprite::FromTexture(Texture::Solid(Color::White())));
    Seconds(0.5f);
    EXPECT_EQ(frames->CurrentFrame(), -1);
    EXPECT_EQ(image->sprite.texture, nullptr);
}

TEST_F(AnimatorsTest, AutoRotateTurnsByItsRateAboutItsOwnOrTheWorldAxes) {
    SceneObject* parent = scene->CreateObject("Parent");
    parent->transform.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    SceneObject* own = scene->CreateObject("Own", parent);
    SceneObject* world = scene->CreateObject("World", parent);
    own->AddComponent<AutoRotate>()->rotateVector = {0.0f, 0.0f, 90.0f};
    auto* worldRotate = world->AddComponent<AutoRotate>();
    worldRotate->rotateVector = {0.0f, 0.0f, -45.0f};
    worldRotate->rotateSpace = 1;
    // After one second the first has turned 90 within its parent. The second starts at the
    // parent's 30 in world terms and ends at 30 - 45 = -15. The tolerance of 2 covers one frame
    // more or less, which is 1.5 degrees at 90 a second.
    Seconds(1.0f);
    EXPECT_NEAR(own->transform.LocalEulerAngles().z, 90.0f, 2.0f);
    EXPECT_NEAR(world->transform.EulerAngles().z, 30.0f - 45.0f, 2.0f);
}

TEST_F(AnimatorsTest, TheBonePlayerRunsTheCallbacksStoredUnderEachAnimationName) {
    SceneObject* box = FigureObject("Box");
    auto* player = box->AddComponent<BoneAnimOT>();
    EXPECT_TRUE(player->addEvent);
    std::vector<std::string> heard;
    player->onEventAction = [&](const std::string& anim, const AnimEventDef& e) {
        heard.push_back(anim + ":" + e.name);
    };
    player->SetAnimation(
        "open", false, [&] { heard.push_back("open done (replaced)"); },
        [&] { heard.push_back("open start (replaced)"); });
    // Replaces the entry before any frame has run, so the first one never reaches its click at
    // 0.25 s or its end.
    player->SetAnimation(
        "open", false, [&] { heard.push_back("open done"); },
        [&] { heard.push_back("open start"); });
    Seconds(0.7f);
    player->SetAnimation("idle", true, [&] { heard.push_back("idle done"); });
    // "idle" loops every 0.4 s, so 0.9 s holds the completions at 0.4 and 0.8 and stops short of
    // the third at 1.2.
    Seconds(0.9f);
    // Each start is heard as it happens (the replaced entry did start); only the completion
    // stored last for "open" runs.
    const std::vector<std::string> expected{
        "open start (replaced)", "open start", "open:click", "open done", "idle done", "idle done"};
    EXPECT_EQ(heard, expected);
    player->ResetAnim();
    EXPECT_EQ(box->GetComponent<SkeletonAnimation>()->State().GetCurrent(0), nullptr);
}

TEST_F(AnimatorsTest, APlayerWithoutAFigureSaysSoAndOneAddedInTheSameFrameIsFound) {
    SceneObject* lonely = scene->CreateObject("Lonely");
    auto* noFigure = lonely->AddComponent<BoneAnimationWorldOT>();
    noFigure->SetAnimation("open", false);
    EXPECT_TRUE(Logged("null skeleton"));
    Frames(1);
    EXPECT_TRUE(Logged("add fail!!"));

    // Without this the message of the first player would fail the later check. That player is
    // still in the scene, so the check also requires that it does not report again.
    Log::ClearRecords();
    SceneObject* late = scene->CreateObject("Late");
    auto* player = late->AddComponent<BoneAnimationWorldOT>();
    EXPECT_FALSE(player->addEvent);
    scene->CreateObject("Lid", late);
    // The skeleton arrives after the player but before the first frame, which is when the player
    // looks again.
    late->AddComponent<SkeletonAnimation>(Figure());
    Frames(1);
    EXPECT_TRUE(player->addEvent);
    EXPECT_FALSE(Logged("add fail!!"));
    int done = 0;
    player->SetAnimation("open", false, [&] { ++done; });
    Seconds(0.6f);
    EXPECT_EQ(done, 1);
}

TEST_F(AnimatorsTest, ChangingTheFigureKeepsOneSetOfListeners) {
    SceneObject* box = FigureObject("Box");
    auto* player = box->AddComponent<BoneAnimOT>();
    // A second set of listeners on the same skeleton would count the single completion twice.
    player->SetSkeletonData(Figure());
    int done = 0;
    player->SetAnimation("open", false, [&] { ++done; });
    Seconds(0.6f);
    EXPECT_EQ(done, 1);
}

}  // namespace vyr::test
