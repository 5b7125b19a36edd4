/*
 * Plays whole games from script text at a fixed time step and judges them by the reported state, a
 * saved picture and the start-up error. `Play` acts on the scene and runner that `Start` created,
 * so it needs a successful start first. The tests cover a long game of drops and merges, the same
 * short game played twice, and a start with a damaged configuration file. Each works in the
 * fixture's own data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/EngineState.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "progression/PopupProgressRewardBasket.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "ui/PopupNewFruitPop.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

TEST_F(GameSceneTest, AScriptedGameDropsMergesAndShowsItInStateAndPicture) {
    ASSERT_TRUE(Start()) << error;
    // Past the tutorial: forty drops on top of its starting fruits would overflow the box.
    Pool::Get<PlayerSecret>()->wasShowTutorial = true;
    const float xs[] = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f};
    // A merge that reaches a new big fruit is announced (it pauses the game); the player says
    // no thanks, closes a basket the points filled, then drops as soon as a fruit is in hand.
    auto readyToDrop = [this] {
        // Bounds the wait: 600 passes step at least 10 seconds of game time at 1/60 second a
        // frame, after which the caller fails instead of hanging.
        for (int frame = 0; frame < 600; ++frame) {
            // The popups are looked for before the field, since a drop tried while one is open
            // would not reach the game. After a button press the loop goes round again, because
            // another popup may follow.
            auto* announcement = UIGroup::GetScreen<PopupNewFruitPop>();
            auto* basket = UIGroup::GetScreen<PopupProgressRewardBasket>();
            if (announcement && announcement->IsShow()) {
                if (!Play("button BtnNoThanks").empty()) return false;
            } else if (basket && basket->IsShow()) {
                if (!Play("button BtnCloseBasket").empty()) return false;
            } else if (GamePlayGroup* field = Pool::Get<GamePlayGroup>();
                       field->IsScreenInGameFront() && field->currentFruit.Get() &&
                       field->currentFruit.Get()->canDrop) {
                return true;
            }
            runner->RunFrames(1);
        }
        return false;
    };
    // The positions repeat every five drops, so each of the five columns gets eight fruits.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(readyToDrop()) << "drop " << i;
        ASSERT_EQ(Play("drop " + std::to_string(xs[i % 5]) + "\nwait 15"), "") << "drop " << i;
    }
    const fs::path picture = dataDir / "shot.png";
    // A merge of the last drops may still be announced.
    ASSERT_EQ(Play("wait 1s"), "");
    // Called again to clear any popup, as the state and the picture below are expected to show the
    // in-game screen.
    ASSERT_TRUE(readyToDrop()) << GameAutomation::State(*scene)["frontScreen"];
    ASSERT_EQ(Play("screenshot " + picture.string()), "");

    const auto state = GameAutomation::State(*scene);
    EXPECT_EQ(state["frontScreen"], "ScreenInGame");
    EXPECT_GE(state["fruitsSpawned"].get<int>(), 40);
    EXPECT_GT(state["merges"].get<int>(), 5);
    EXPECT_GT(state["score"].get<int>(), 0);
    EXPECT_EQ(state["bestScore"], state["score"]);
    EXPECT_FALSE(state["fruits"].empty());
    for (const auto& fruit : state["fruits"]) {
        EXPECT_GE(fruit["type"].get<int>(), 1);
        EXPECT_LT(std::abs(fruit["x"].get<float>()), 4.5f);
    }
    auto texture = Texture::Load(picture.string());
    EXPECT_EQ(texture->Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(texture->Height(), Screen::DEFAULT_HEIGHT);
}

TEST_F(GameSceneTest, TheSameSeedAndScriptGiveTheSameGame) {
    // One complete life of the game. The state is taken before the scene goes, then the session,
    // the scene, the engine's shared state and the saved data are cleared in turn. Anything kept,
    // such as the best score, would make the second game start differently from the first.
    auto playOnce = [this] {
        EXPECT_TRUE(Start()) << error;
        EXPECT_EQ(Play("drop -2\nwait 20\ndrop 2\nwait 20\ndrop 0\nwait 20\ndrop -1\nwait 60"), "");
        auto state = GameAutomation::State(*scene);
        session.reset();
        scene.reset();
        EngineState::Reset();
        fs::remove_all(dataDir);
        return state;
    };
    auto first = playOnce();
    auto second = playOnce();
    // Comparing the dumped text covers every reported value, and the order of the keys too.
    EXPECT_EQ(first.dump(), second.dump());
}

TEST_F(GameSceneTest, ABrokenConfigurationStopsTheStartNamingFileAndMember) {
    const fs::path config = dataDir / "config";
    fs::create_directories(config);
    // The real configuration is copied whole, so that the one file overwritten below is the sole
    // difference from a working start.
    for (const auto& entry :
         fs::directory_iterator(fs::path(VYR_SOURCE_DIR) / "assets" / "config")) {
        fs::copy_file(entry.path(), config / entry.path().filename());
    }
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before `Start` reads it. Opening it also discards the copied content.
    std::ofstream(config / "combo_config.json") << "{\"listDataCombo\": 3}";
    GamePaths paths;
    paths.configDir = config;
    EXPECT_FALSE(Start(paths));
    EXPECT_NE(error.find("combo_config.json"), std::string::npos) << error;
    // The fixture creates the scene before the session, so it exists even after a failed start; it
    // must hold no half-built objects.
    EXPECT_EQ(scene->Roots().size(), 0u);
}

}  // namespace
}  // namespace vyr
