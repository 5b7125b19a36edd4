/*
 * Plays the game through two headless runs on one data folder and checks that currencies won in
 * the first are there in the second. A run builds scene, session and runner. Ending it destroys
 * all three and resets the engine state, so the folder, which lives as long as the fixture, is the
 * link between the runs. Gains are made in memory first and reach the disk when the next frame
 * runs, which is why the test steps single frames and compares save counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/TypeFruit.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "persistence/DataController.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "progression/Currencies.h"
#include "progression/CurrencyGroup.h"
#include "progression/TopCurrencyBar.h"
#include "scene/GameSession.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

/// The whole game on a data folder, started as `vyr --headless` starts it; a run ends without
/// pause or quit, as when the process is killed, so only what was saved survives it.
class CurrencyAcrossRunsTest : public ::testing::Test {
protected:
    void TearDown() override { EndRun(); }
    void StartRun() {
        GamePaths paths;
        paths.dataDir = dataDir;
        scene = std::make_unique<Scene>();
        std::string error;
        session = GameSession::Start(*scene, GamePaths::Resolve(paths), error);
        ASSERT_NE(session, nullptr) << error;
        // Steps are a sixtieth of a second, so the 120 frames run later in the test cover two
        // seconds of game time.
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 3});
        runner->RunFrames(10);
    }
    // Runner and session were made from the scene, so they go before it, and the engine state is
    // reset last. A second call finds null pointers and does no harm, which lets TearDown follow a
    // test that has already ended its run.
    void EndRun() {
        runner.reset();
        session.reset();
        scene.reset();
        EngineState::Reset();
    }
    TopCurrencyBar* Bar() const { return scene->FindObjectOfType<TopCurrencyBar>(true); }
    std::string BarText(CurrencyType type) const {
        return Bar()->GetCurrencyGroup(type)->currencyCountTMP->text;
    }
    CurrencyGroup* InGameCounter() const {
        auto* screen = scene->FindObjectOfType<ScreenInGame>(true);
        return dynamic_cast<CurrencyGroup*>(screen->claimCurrencyGroup);
    }

    test::FreshEngine engine;
    test::LogCapture log;
    test::TempFolder dataDir;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_F(CurrencyAcrossRunsTest, WonCurrenciesAreWrittenAtOnceAndTheBarShowsThemInTheNextRun) {
    StartRun();
    auto* data = scene->FindObjectOfType<DataController>(true);
    ASSERT_NE(data, nullptr);
    // Starting the run may already have saved, so later counts are compared with this baseline and
    // not with zero.
    const int saves = data->SaveCount();
    Currencies::Add(CurrencyType::Ticket, 7);
    Currencies::Add(CurrencyType::Shard, 11);
    EXPECT_TRUE(data->IsNeedSaveData());
    // Both gains above end up in one save: the request stays pending until this frame and the
    // count rises by one, not two.
    runner->RunFrames(1);
    EXPECT_EQ(data->SaveCount(), saves + 1);
    // Hammers as a large merge wins them: a T10 made gives two.
    Fruit* fruit = scene->FindObjectOfType<Fruit>(true);
    ASSERT_NE(fruit, nullptr);
    fruit->CheckAddRewardHammer(TypeFruit::T10);
    EXPECT_TRUE(data->IsNeedSaveData());
    runner->RunFrames(1);
    EXPECT_EQ(data->SaveCount(), saves + 2);
    // Gives the in-game counter time to reach the new total before its text is read.
    runner->RunFrames(120);
    EXPECT_EQ(InGameCounter()->currencyCountTMP->text, "2");
    // The data and fruit pointers belong to the scene destroyed here and must not be used below.
    EndRun();

    StartRun();
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    EXPECT_EQ(player->ticket, 7);
    EXPECT_EQ(player->hammer, 2);
    EXPECT_EQ(player->shard, 11);
    // Read straight after the ten starting frames: the counter opens on the stored total.
    EXPECT_EQ(InGameCounter()->currencyCountTMP->text, "2");
    UIGroup* ui = Pool::Get<UIGroup>();
    ui->ShowScreen(UIGroup::GetScreen<PopupScreenHome>());
    runner->RunFrames(30);
    EXPECT_TRUE(Bar()->Owner().ActiveInHierarchy());
    EXPECT_EQ(BarText(CurrencyType::Ticket), "7");
    EXPECT_EQ(BarText(CurrencyType::Hammer), "2");
    EXPECT_EQ(BarText(CurrencyType::Shard), "11");
}

}  // namespace
}  // namespace vyr
