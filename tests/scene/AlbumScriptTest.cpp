/*
 * Drives the album through scripted button presses and checks the JSON state along the way:
 * building pieces, completing a chapter, collecting its reward and choosing the next chapter. The
 * single test runs the game three times, tearing it down in between, so what it finds after each
 * start comes from what the earlier run stored. Each run starts from the title flow again and has
 * to walk to the home page before the album can be opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/EngineState.h"

namespace vyr {
namespace {

constexpr const char* TO_HOME = "wait 30\nbutton BtnMenu\nwait 30\nbutton MenuBtnHome\nwait 60\n";

// Presses the build buttons from piece 0 to pieces - 1, with a wait after each; zero pieces give
// an empty script.
std::string BuildAll(int pieces) {
    std::string script;
    for (int i = 0; i < pieces; ++i)
        script += "button BtnBuildPiece" + std::to_string(i) + "\nwait 40\n";
    return script;
}

TEST_F(GameSceneTest, AScriptBuildsAChapterWithHammersAndItsRewardIsCollectedOnceAcrossRestarts) {
    ASSERT_TRUE(Start()) << error;
    Pool::Get<PlayerSecret>()->hammer = 23;
    ASSERT_EQ(Play(std::string("ad always nofill\n") + TO_HOME + "button BtnOpenAlbum\nwait 30\n" +
                   BuildAll(3)),
              "");
    auto state = State();
    EXPECT_TRUE(state["album"]["open"]);
    EXPECT_EQ(state["album"]["chapter"], 1);
    EXPECT_EQ(state["album"]["pieces"], 8);
    EXPECT_EQ(state["album"]["builtPieces"]["1"], nlohmann::json({0, 1, 2}));
    // The first three pieces cost 8 hammers and leave 15; the other five cost 12, which leaves the
    // 3 checked at the chapter's end.
    EXPECT_EQ(state["currencies"]["hammer"], 23 - 8);

    // A restart keeps the three pieces; the rest of the chapter completes it and unlocks the
    // next one.
    runner.reset();
    // The session and the runner work on the scene, so the scene is released after both.
    session.reset();
    scene.reset();
    EngineState::Reset();
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play(std::string("ad always nofill\n") + TO_HOME + "button BtnOpenAlbum\nwait 30\n"),
              "");
    state = State();
    EXPECT_EQ(state["album"]["builtPieces"]["1"], nlohmann::json({0, 1, 2}));
    // Play returns the failure text, empty on success, so a non-empty result here means the press
    // was refused.
    EXPECT_NE(Play("button BtnBuildPiece0"), "") << "a built piece has no build button";
    std::string rest;
    for (int i = 3; i < 8; ++i) rest += "button BtnBuildPiece" + std::to_string(i) + "\nwait 40\n";
    ASSERT_EQ(Play(rest + "wait 3s\nbutton BtnChapterDoneNext\nwait 1s"), "");
    state = State();
    EXPECT_EQ(state["currencies"]["hammer"], 3);
    EXPECT_EQ(state["album"]["chaptersDone"], nlohmann::json({1}));
    EXPECT_EQ(state["album"]["unlockedChapter"], 2);
    EXPECT_TRUE(state["album"]["rewardAvailable"]);

    ASSERT_EQ(Play("button BtnAlbumReward\nwait 5s\nbutton TapToClaimButton\nwait 1s"), "");
    EXPECT_NE(Play("button BtnAlbumReward"), "") << "collected once";
    state = State();
    EXPECT_EQ(state["currencies"]["ticket"], 3);
    EXPECT_EQ(state["album"]["rewardsClaimed"], nlohmann::json({1}));
    EXPECT_FALSE(state["album"]["rewardAvailable"]);

    // The next run: the second chapter can be chosen, nothing is paid twice.
    ASSERT_EQ(Play("button BtnAlbumBack\nwait 1s"), "");
    runner.reset();
    session.reset();
    scene.reset();
    EngineState::Reset();
    ASSERT_TRUE(Start()) << error;
    ASSERT_EQ(Play(std::string("ad always nofill\n") + TO_HOME +
                   "button BtnOpenAlbum\nwait 30\nbutton BtnViewChapters\nwait 30\n" +
                   "button BtnViewChapter2\nwait 30"),
              "");
    state = State();
    EXPECT_EQ(state["currencies"]["ticket"], 3);
    EXPECT_EQ(state["album"]["chapter"], 2);
    EXPECT_FALSE(state["album"]["rewardAvailable"]);
    EXPECT_NE(Play("button BtnAlbumReward"), "");
}

}  // namespace
}  // namespace vyr
