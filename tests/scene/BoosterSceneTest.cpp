#include <gtest/gtest.h>

#include "GameSceneFixture.h"

#include "framework/Game.h"
#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/EngineState.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "progression/PopupAddHelper.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

/// The game fixture with one script runner for the whole run (its standing answers and ad
/// outcomes last), and a stop that ends the run the way a kill does: no quit, nothing saved on
/// the way out.
class BoosterSceneTest : public GameSceneTest {
protected:
    void TearDown() override {
        script.reset();
        GameSceneTest::TearDown();
    }
    void Begin(const SessionOptions& options = {}) {
        GamePaths paths;
        paths.dataDir = dataDir;
        scene = std::make_unique<Scene>();
        session = GameSession::Start(*scene, GamePaths::Resolve(paths), error, options);
        ASSERT_TRUE(session) << error;
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 11});
        script = std::make_unique<ScriptRunner>(*scene, *runner);
        GameAutomation::RegisterCommands(*script);
        runner->RunFrames(2);
    }
    void Kill() {
        script.reset();
        runner.reset();
        session.reset();
        scene.reset();
        EngineState::Reset();
    }
    std::string Run(const std::string& text) {
        std::string failure;
        script->Run(Script::Parse(text), failure);
        return failure;
    }
    PlayerSecret& Player() { return *Pool::Get<PlayerSecret>(); }

    std::unique_ptr<ScriptRunner> script;
};

constexpr const char* SIX_DROPS =
    "when PopupNewFruitPop button BtnNoThanks\n"
    "drop -3\nwait 20\ndrop -1\nwait 20\ndrop 1\nwait 20\n"
    "drop 3\nwait 20\ndrop -2\nwait 20\ndrop 2\nwait 60\n";

TEST_F(BoosterSceneTest, AScriptedGameBuysAHelperWithAnAdAndUsesAllFourAndAKillLosesNothing) {
    Begin();
    Player().ticket = 1;
    Player().numberUseUpgradeHelper = 1;
    Player().numberUseShakeHelper = 1;
    ASSERT_EQ(Run(SIX_DROPS), "");
    const int onBoard = int(State()["fruits"].size());
    ASSERT_GE(onBoard, 3);

    // The empty Bomb opens the offer; a completed rewarded ad adds one.
    ASSERT_EQ(Run("helper bomb\nwait 0.5s"), "");
    EXPECT_EQ(State()["frontScreen"], "PopupAddHelper");
    ASSERT_EQ(Run("ad reward complete\nbutton BtnBuyWithAd\nwait 16s"), "");
    EXPECT_EQ(State()["frontScreen"], "ScreenInGame");
    EXPECT_EQ(State()["helpers"]["bomb"], 1);

    ASSERT_EQ(Run("helper bomb"), "");
    EXPECT_EQ(State()["pick"]["helper"], "bomb");
    ASSERT_EQ(Run("pick 0\nwait 30"), "");
    EXPECT_TRUE(State()["pick"].is_null());
    EXPECT_EQ(State()["helpers"]["bomb"], 0);

    // Clear bought with the ticket, then used.
    ASSERT_EQ(Run("helper clear\nwait 0.5s\nbutton BtnBuyWithTicket\nwait 0.5s"), "");
    EXPECT_EQ(State()["currencies"]["ticket"], 0);
    EXPECT_EQ(State()["helpers"]["clear"], 1);
    ASSERT_EQ(Run("helper clear\nwait 30"), "");
    EXPECT_EQ(State()["helpers"]["clear"], 0);

    ASSERT_EQ(Run("wait 1s\nhelper upgrade\npick 0\nwait 30"), "");
    EXPECT_EQ(State()["helpers"]["upgrade"], 0);
    ASSERT_EQ(Run("helper shake\nwait 1s"), "");
    EXPECT_TRUE(State()["shake"]["running"].get<bool>());
    ASSERT_EQ(Run("wait 3s"), "");
    EXPECT_FALSE(State()["shake"]["running"].get<bool>());
    EXPECT_EQ(State()["helpers"]["shake"], 0);

    // Bought again and killed at once: the purchase survives the restart.
    ASSERT_EQ(Run("helper bomb\nwait 0.5s\nad reward complete\nbutton BtnBuyWithAd\nwait 15.1s"),
              "");
    const int bombs = Player().numberUseBombHelper;
    ASSERT_EQ(bombs, 1) << "credited within the frame the ad ended";
    Kill();
    Begin();
    EXPECT_EQ(Player().numberUseBombHelper, bombs);
    EXPECT_EQ(Player().ticket, 0);
    EXPECT_EQ(Player().numberUseClearHelper, 0);
}

TEST_F(BoosterSceneTest, TheOfferCreditsOneHelperPerAdAndNothingForAnAdClosedEarly) {
    Begin();
    ASSERT_EQ(Run(SIX_DROPS), "");
    auto* offer = UIGroup::GetScreen<PopupAddHelper>();
    ASSERT_NE(offer, nullptr);

    ASSERT_EQ(Run("helper upgrade\nwait 0.5s"), "");
    EXPECT_FALSE(offer->btnBuyWithTicket->IsInteractable()) << "no ticket, no ticket button";
    ASSERT_EQ(Run("ad reward complete\nbutton BtnBuyWithAd"), "");
    offer->OnAddHelperWithAd();  // a double tap while the ad is on its way
    ASSERT_EQ(Run("wait 16s"), "");
    EXPECT_EQ(Player().numberUseUpgradeHelper, 1);
    EXPECT_EQ(Player().numberUseBombHelper, 0);

    ASSERT_EQ(Run("helper shake\nwait 0.5s\nad reward close\nbutton BtnBuyWithAd\nwait 1s"), "");
    EXPECT_EQ(Player().numberUseShakeHelper, 0);
    EXPECT_EQ(State()["frontScreen"], "PopupAddHelper") << "the offer stays open to try again";
}

TEST_F(BoosterSceneTest, DeveloperFeaturesShowTheOfferOnAnEmptyBoardAndAGiftWhoseFruitIsClaimed) {
    SessionOptions options;
    ASSERT_TRUE(options.features.AddFeatures("freeze,rapid,gift", error)) << error;
    options.features.survivalLevel = 3;
    Begin(options);
    const Game& game = *Pool::Get<Game>();
    EXPECT_TRUE(game.isFruitFreeze && game.isHaveRapidBooster && game.usingLuckyGift);
    EXPECT_EQ(Player().currentLevelSurvival, 3);
    ASSERT_EQ(Run("wait 0.5s"), "");
    EXPECT_EQ(State()["frontScreen"], "PopupRapidBoost");

    // Taken with an ad (once the ads have loaded), the rain fills the empty container. Its
    // merges may fill the basket, which the player closes.
    ASSERT_EQ(Run("when PopupProgressRewardBasket button BtnCloseBasket\nwait 3s\n"
                  "ad reward complete\nbutton BtnGetRapid\nwait 18s\nwait 1s"),
              "");
    EXPECT_EQ(State()["frontScreen"], "ScreenInGame");
    EXPECT_GE(State()["fruits"].size() + State()["merges"].get<std::size_t>(), 20u);

    // 90 s of play in front bring the first gift; a tap on it offers its fruit for the hand.
    ASSERT_EQ(Run("when PopupNewFruitPop button BtnNoThanks\nwait 92s"), "");
    ASSERT_FALSE(State()["luckyGift"].is_null());
    ASSERT_EQ(Run("wait 2s"), "");
    const auto gift = State()["luckyGift"];
    ASSERT_EQ(Run("tap world " + std::to_string(gift["x"].get<float>()) + " " +
                  std::to_string(gift["y"].get<float>()) + "\nwait 0.5s"),
              "");
    EXPECT_EQ(State()["frontScreen"], "PopupLuckyGift");
    ASSERT_EQ(Run("ad reward complete\nbutton BtnClaimGift\nwait 16s"), "");
    EXPECT_EQ(State()["frontScreen"], "ScreenInGame");
    EXPECT_EQ(State()["heldFruit"], gift["type"]);
    EXPECT_TRUE(State()["luckyGift"].is_null()) << "the claimed gift is gone";
}

}  // namespace
}  // namespace vyr
