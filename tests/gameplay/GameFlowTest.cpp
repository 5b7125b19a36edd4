/*
 * Checks the flow of a whole game, from start-up through losing, continuing, game over and
 * winning, and the records it sends out. A test builds a world, raises a game event and then looks
 * at three things: which screen is in front, what the player's saved counters say, and which
 * records were pushed. Start-up already raises a new game in the first frame, so the tests run one
 * frame first and measure later effects against that state. The last test follows the records
 * through the real sinks into a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "gameplay/BoardSave.h"
#include "gameplay/ConfettiGroup.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameController.h"
#include "gameplay/GameFlowWorld.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/IPlayFieldTracking.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "services/SdkClients.h"
#include "services/ServicesController.h"

namespace vyr::test {
namespace {

using GamePlay = EventList::GamePlay;
using Adjust = EventList::Event_Adjust;

TEST_F(GameFlowTest, StartingTheApplicationSetsUpANormalGameAtOnce) {
    // Switched on beforehand, so that reading false after Build can be put down to the start-up
    // and not to a default.
    Input::SetMultiTouchEnabled(true);
    GameFlowWorld& w = Build();
    EXPECT_FALSE(Input::MultiTouchEnabled()) << "multi-touch is switched off at creation";
    w.RunFrames(1);
    ASSERT_EQ(w.events->Count(GamePlay::NEW_GAME), 1);
    // 1.5 frames are 0.025 s: an event in the first frame, at about 0.017 s at the latest, passes,
    // while one in the second frame, at 0.033 s, does not.
    EXPECT_LT(w.events->FirstTime(GamePlay::NEW_GAME), 1.5 / 60.0)
        << "raised in the bus's start phase, before the player does anything";
    EXPECT_TRUE(w.Field().IsScreenInGameFront());
    EXPECT_TRUE(w.Field().currentFruit.Get()) << "the first fruit is handed out at once";
    EXPECT_EQ(w.Player().countPlayLevel, 1);
    EXPECT_EQ(w.Player().levelTracking, 1);
    EXPECT_EQ(w.Player().levelFirstTime, 1);
    EXPECT_TRUE(w.world->game->timeStartLevel.has_value());
    EXPECT_EQ(w.Pushed("play_level_first_time"), 1);
    // Names are matched in full: this count is 1 although "play_level_1" and
    // "play_level_first_time" begin with the same text.
    EXPECT_EQ(w.Pushed("play_level"), 1);
    EXPECT_EQ(w.Pushed("play_level_1"), 1);
    EXPECT_GE(w.events->Count(EventList::SAVE_DATA), 1);
}

TEST_F(GameFlowTest, NewGameEquipsTheSelectedThemeAndStartsOver) {
    GameFlowWorld::Options options;
    // Runs before the first new game, so the start-up itself has to equip theme 3, which is in the
    // unlocked list.
    options.configure = [](Game&, PlayerSecret& player, GameConfig&) {
        player.listThemeUnlocked = {0, 1, 3};
        player.themeSelected = 3;
    };
    GameFlowWorld& w = Build(options);
    w.RunFrames(1);
    EXPECT_EQ(w.Player().themeSelected, 3);
    EXPECT_EQ(w.world->config->themeConfig, w.world->config->GetCurrentThemeConfig(3));
    w.DropAndLand(0.0f);
    // Guards the check further down: an empty board after the new game proves something only if
    // there was a fruit before it.
    ASSERT_FALSE(w.Field().allFruit.empty());

    // A locked theme falls back to theme 1; the board is cleared for the new game.
    w.Player().themeSelected = 5;
    // The lose popup is put in front so that the new game has to bring the in-game screen back.
    w.Field().GameState = w.losePopup;
    w.Raise(GamePlay::NEW_GAME);
    EXPECT_EQ(w.Player().themeSelected, 1);
    EXPECT_EQ(w.world->config->themeConfig, w.world->config->GetCurrentThemeConfig(1));
    EXPECT_TRUE(w.Field().allFruit.empty());
    EXPECT_TRUE(w.Field().IsScreenInGameFront());
    EXPECT_EQ(w.Player().countPlayLevel, 2) << "the same level played again";
}

TEST_F(GameFlowTest, ADailyChallengeIsNotAPlayedLevel) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    // Start-up has already counted one play and pushed one record, so the challenge is compared
    // with these values.
    const int plays = w.Player().countPlayLevel;
    const int playLevelPushes = w.Pushed("play_level");
    // Cleared so that a value found afterwards must have been set by the challenge, which starts
    // the clock without counting a play.
    w.world->game->timeStartLevel.reset();
    w.Field().GameState = w.losePopup;

    w.Raise(GamePlay::DAILY_CHALLENGE);
    EXPECT_EQ(w.Player().countPlayLevel, plays);
    EXPECT_EQ(w.Pushed("play_level"), playLevelPushes);
    EXPECT_TRUE(w.world->game->timeStartLevel.has_value());
    EXPECT_TRUE(w.Field().IsScreenInGameFront());

    // The contrast to the challenge: loading goes through the same start but adds one play.
    w.Raise(GamePlay::LOAD_GAME);
    EXPECT_EQ(w.Player().countPlayLevel, plays + 1) << "a restored game is a played level";
}

// "play_level_{n}" goes out every time levels 1 to 9 are played, then for the round levels and
// for the levels the attribution configuration lists (15, 25, 30, 40 and 50).
TEST_F(GameFlowTest, PlayLevelMilestones) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    EXPECT_EQ(w.flow->m_ListLevelAdjust, (std::vector<int>{15, 25, 30, 40, 50}));
    struct Case {
        int level;
        bool milestone;
    };
    // The round levels here are one digit followed by zeros, so 20, 900 and 3000 pass while 110,
    // 250 and 1200 do not. Levels 15 and 25 pass through the configured list, 35 is in neither
    // group, and 0 must not count as round or small.
    const Case cases[] = {{1, true},    {2, true},     {5, true},    {9, true},    {10, true},
                          {11, false},  {12, false},   {15, true},   {19, false},  {20, true},
                          {25, true},   {35, false},   {90, true},   {99, false},  {100, true},
                          {101, false}, {110, false},  {200, true},  {250, false}, {900, true},
                          {1000, true}, {1200, false}, {3000, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The stored level is zero-based while the tracked one starts at 1: a stored 14 is
        // reported as level 15.
        w.Player().currentLevelSurvival = c.level - 1;
        // Start-up has already pushed "play_level_1", so the difference is checked and not the
        // total.
        const int before = w.Pushed("play_level_" + std::to_string(c.level));
        w.Raise(Adjust::START_NEW_LEVEL_NON_RESTART);
        EXPECT_EQ(w.Player().levelTracking, c.level);
        EXPECT_EQ(w.Pushed("play_level_" + std::to_string(c.level)) - before, c.milestone ? 1 : 0);
    }
    // Large and negative values: 2'000'000'000 is still one digit and zeros, 2'147'483'647 is the
    // largest 32-bit int and has to be handled without overflowing, and a negative number is not
    // round.
    EXPECT_TRUE(GameController::IsRoundLevel(2'000'000'000));
    EXPECT_FALSE(GameController::IsRoundLevel(2'147'483'647));
    EXPECT_FALSE(GameController::IsRoundLevel(-10));
}

TEST_F(GameFlowTest, FirstPlaysOfALevelAreCountedOnce) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.Player().session = 4;
    w.Player().currentLevelSurvival = 2;  // level 3, listed for its first play
    w.Raise(Adjust::START_NEW_LEVEL_NON_RESTART);
    EXPECT_EQ(w.Player().levelFirstTime, 3);
    // The count belongs to the level: moving from level 1 to level 3 starts it again at 1, and the
    // two replays below take it to 3.
    EXPECT_EQ(w.Player().countPlayLevel, 1);
    EXPECT_EQ(w.Player().sessionStartLevel, 4);
    EXPECT_EQ(w.Pushed("play_level_first_time_3"), 1);

    // A different session makes it visible if a replay overwrote the session stored at the first
    // play.
    w.Player().session = 5;
    w.Raise(Adjust::START_NEW_LEVEL_NON_RESTART);
    w.Raise(Adjust::START_NEW_LEVEL_NON_RESTART);
    EXPECT_EQ(w.Player().countPlayLevel, 3);
    EXPECT_EQ(w.Player().sessionStartLevel, 4) << "the session of the first play stays";
    EXPECT_EQ(w.Pushed("play_level_first_time_3"), 1);
    // One push from the first play and two from the replays; the first-play record above stays at
    // one.
    EXPECT_EQ(w.Pushed("play_level_3"), 3) << "a small level is reported on every play";

    w.Player().currentLevelSurvival = 3;  // level 4: not listed for its first play
    w.Raise(Adjust::START_NEW_LEVEL_NON_RESTART);
    EXPECT_EQ(w.Player().levelFirstTime, 4);
    EXPECT_EQ(w.Pushed("play_level_first_time_4"), 0);
    // The record without a number goes out for a new level whether or not that level is in the
    // list, while the numbered one is limited to the listed levels.
    EXPECT_EQ(w.Pushed("play_level_first_time"), 3) << "start-up, level 3, level 4";
}

TEST_F(GameFlowTest, ALossPutsTheContinuePopupInFrontOnce) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.Raise(GamePlay::LEVEL_LOSE);
    EXPECT_TRUE(w.Field().IsFront<IPopupContinue>());
    EXPECT_EQ(w.Field().GameState.Get(), w.continuePopup);
    // The number before the wait; any fruit handed out during the next second would raise it.
    const int spawned = w.Field().fruitSpawned;
    w.RunSeconds(1.0f);
    EXPECT_EQ(w.Field().fruitSpawned, spawned) << "the game is suspended behind the popup";

    // Another continue popup is in front (the UI's choice): repeated losses leave it there.
    auto* other = w.world->scene->CreateObject("OtherContinue", w.world->root)
                      ->AddComponent<FakeContinuePopup>();
    // With a popup that is not the world's own in front, the test can tell whether a loss replaces
    // it. A loss must recognise it by its interface and change nothing.
    w.Field().GameState = other;
    const int saves = w.events->Count(EventList::SAVE_DATA);
    w.Raise(GamePlay::LEVEL_LOSE);
    w.Raise(GamePlay::LEVEL_LOSE);
    EXPECT_EQ(w.Field().GameState.Get(), other);
    // A repeated loss behind a continue popup is dropped entirely, so it does not save again
    // either.
    EXPECT_EQ(w.events->Count(EventList::SAVE_DATA), saves);
    EXPECT_EQ(w.Pushed("game_over"), 0) << "a loss is not the end of the game";
}

TEST_F(GameFlowTest, TheContinuePopupRegisteredInPoolIsPreferred) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    auto* registered = w.world->scene->CreateObject("Registered", w.world->root)
                           ->AddComponent<FakeContinuePopup>();
    // Registered under the interface type, since that is the key the lookup uses. The world's own
    // continue popup is still there, which makes this a real choice between two.
    Pool::Set<IPopupContinue>(registered);
    w.Raise(GamePlay::LEVEL_LOSE);
    EXPECT_EQ(w.Field().GameState.Get(), registered);
}

TEST_F(GameFlowTest, GameOverEndsTheGameWithItsRecordAndASave) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.DropAndLand(0.0f);
    w.Raise(GamePlay::LEVEL_LOSE);
    // Read after the loss, so the difference of one below belongs to the game over alone.
    const int saves = w.events->Count(EventList::SAVE_DATA);
    w.Raise(GamePlay::LEVEL_GAME_OVER);
    EXPECT_EQ(w.Field().GameState.Get(), w.losePopup);
    EXPECT_TRUE(w.world->game->timeEndLevel.has_value());
    EXPECT_EQ(w.events->Count(EventList::SAVE_DATA), saves + 1);
    EXPECT_EQ(w.Pushed("game_over"), 1);
    // The game-over path is shared with winning, so the win flag and the confetti are checked to
    // stay off here.
    EXPECT_FALSE(w.Field().IsWin());
    EXPECT_FALSE(w.confetti->mainVfx->IsPlaying());
}

TEST_F(GameFlowTest, AWinShowsTheWinScreenAndTheConfetti) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    w.Raise(GamePlay::LEVEL_WIN);
    EXPECT_EQ(w.Field().GameState.Get(), w.winScreen);
    EXPECT_TRUE(w.Field().IsWin());
    EXPECT_TRUE(w.world->game->timeEndLevel.has_value());
    // A win ends the game as well and is reported under the same record name; the result is
    // carried inside the record.
    EXPECT_EQ(w.Pushed("game_over"), 1);
    EXPECT_TRUE(w.confetti->mainVfx->IsPlaying());

    // Recognised and ignored.
    const auto front = w.Field().GameState.Get();
    const std::size_t pushes = w.pushed.size();
    w.Raise(GamePlay::LEVEL_SKIP);
    w.Raise(GamePlay::APPLY_AB_TEST);
    EXPECT_EQ(w.Field().GameState.Get(), front);
    EXPECT_EQ(w.pushed.size(), pushes);
}

TEST_F(GameFlowTest, HelperAndInterstitialMilestones) {
    GameFlowWorld& w = Build();
    w.RunFrames(1);
    // Ten uses raise the counter to ten, but records go out at milestones such as 1, 5 and 10; the
    // second use is checked to send none.
    for (int i = 0; i < 10; ++i) w.Raise(Adjust::USE_HELPER_CLEAR);
    EXPECT_EQ(w.Player().numberUseClearHelper, 10);
    EXPECT_EQ(w.Pushed("use_helper_clear_1"), 1);
    EXPECT_EQ(w.Pushed("use_helper_clear_5"), 1);
    EXPECT_EQ(w.Pushed("use_helper_clear_10"), 1);
    EXPECT_EQ(w.Pushed("use_helper_clear_2"), 0);

    // The pointer to member lets one loop check three helpers, whose counters are separate fields
    // of the same player data.
    struct Case {
        std::string_view event;
        int PlayerSecret::*counter;
        std::string prefix;
    };
    const Case cases[] = {
        {Adjust::USE_REWARD_HELPER_1, &PlayerSecret::numberUseRewardHelper1, "use_reward_helper1_"},
        {Adjust::USE_REWARD_HELPER_2, &PlayerSecret::numberUseRewardHelper2, "use_reward_helper2_"},
        {Adjust::USE_REWARD_HELPER_RAINBOW, &PlayerSecret::numberUseRewardHelperRainbow,
         "use_helper_rainbow_fruit_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event));
        // Six uses pass the milestones 1 and 5 and end on one that is not, so a record sent on
        // each use would be noticed.
        for (int i = 0; i < 6; ++i) w.Raise(c.event);
        EXPECT_EQ(w.Player().*c.counter, 6);
        EXPECT_EQ(w.Pushed(c.prefix + "1"), 1);
        EXPECT_EQ(w.Pushed(c.prefix + "5"), 1);
        EXPECT_EQ(w.Pushed(c.prefix + "6"), 0);
    }

    // The count travels in the event's parameter: 20 is a milestone and 21 is not. The third event
    // carries no number and must not disturb either result.
    EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, EventParam({}, int64_t{20}));
    EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, EventParam({}, int64_t{21}));
    EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, EventParam{});
    EXPECT_EQ(w.Pushed("inter_20"), 1);
    EXPECT_EQ(w.Pushed("inter_21"), 0);
}

// A player's build (development off): the flow's records go through the hub's four sinks to
// the desktop clients, which write them into the data folder's record file.
TEST_F(GameFlowTest, TheFlowsRecordsReachTheAnalyticsFile) {
    auto config = GameFlowWorld::AuthoredServicesConfig();
    ServicesSettings settings;
    // The desktop takes the iOS token; development values, as in the repository's settings.
    settings.adjustAppTokenAndroid = settings.adjustAppTokenIos = "devapptoken";
    settings.facebookAppId = "devappid";
    // Two events have a token. The Adjust records carry the token in place of the name, so these
    // are the values searched for in the file.
    settings.adjustEventTokens = {{"play_level", "tokpl"}, {"game_over", "tokgo"}};
    // The settings have to be written into the configuration before Build, which starts the
    // services with it.
    settings.ApplyTo(*config);
    GameFlowWorld::Options options;
    options.development = false;
    options.storeOnDisk = true;  // the record file lies beside the preference store
    options.servicesConfig = config;
    options.settings = settings;
    GameFlowWorld& w = Build(options);
    w.RunFrames(3);
    // A landed fruit gives the play field something to report before the tracking interface is
    // compared with it.
    w.DropAndLand(-1.0f);
    // The records read the play field through its tracking interface.
    auto* tracked = Pool::Get<tracking::IPlayFieldTracking>();
    // Fatal when nothing is registered, since the lines below dereference the pointer.
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->PointCount(), w.Field().currentScore);
    EXPECT_EQ(tracked->DropCount(), w.Field().GetFruitDrop());
    EXPECT_EQ(tracked->HighestLevelFruit(), w.Field().GetMaxLevelFruitInLevel());
    EXPECT_EQ(tracked->BoxId(), "b00");
    w.Raise(GamePlay::LEVEL_LOSE);
    w.Raise(GamePlay::LEVEL_GAME_OVER);
    // A few frames pass so that the records of the loss and the game over are on disk before the
    // file is read.
    w.RunFrames(3);

    std::ifstream file(w.dataFolder / SdkClients::RECORD_FILE);
    ASSERT_TRUE(file) << "no record file in the data folder";
    std::vector<nlohmann::json> firebase;
    // Multisets keep duplicates, so a record sent twice through a sink gives a count of 2 and
    // fails the test.
    std::multiset<std::string> facebook, adjustTokens;
    std::string userLevel;
    // The file holds one JSON object per line. A line that does not parse throws and ends the
    // test.
    for (std::string line; std::getline(file, line);) {
        nlohmann::json record = nlohmann::json::parse(line);
        // A missing key reads as an empty string, so records of other shapes are passed over
        // without an error.
        const std::string sink = record.value("sink", "");
        const std::string kind = record.value("kind", "");
        if (sink == "firebase" && kind == "event") firebase.push_back(record);
        // Later values replace earlier ones, so what remains is the level the user property was
        // last set to.
        if (sink == "firebase" && kind == "user_property" && record["name"] == "Level") {
            userLevel = record["value"];
        }
        if (sink == "facebook" && kind == "app_event") facebook.insert(record.value("name", ""));
        if (sink == "adjust" && kind == "event") adjustTokens.insert(record.value("token", ""));
    }
    // Parameters are stored as a list of name and value pairs. An absent name gives a null value,
    // which is how the check of "time" below tells that it is missing.
    auto param = [](const nlohmann::json& record, const std::string& name) {
        for (const auto& p : record["parameters"]) {
            if (p["name"] == name) return p["value"];
        }
        return nlohmann::json();
    };
    std::vector<std::string> names;
    for (const auto& record : firebase) names.push_back(record["name"]);
    // One game of level 1 was started and ended, so these four names must arrive once at both
    // Firebase and Facebook.
    for (const char* name : {"play_level_first_time", "play_level", "play_level_1", "game_over"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
        EXPECT_EQ(facebook.count(name), 1u) << name;
    }
    for (const auto& record : firebase) {
        if (record["name"] == "play_level") {
            EXPECT_EQ(param(record, "level"), 1);
        }
        // The parameters describe the game that was just lost: level 1, result 0, in the player's
        // first session.
        if (record["name"] == "game_over") {
            EXPECT_EQ(param(record, "level"), 1);
            EXPECT_EQ(param(record, "result"), 0) << "lost";
            EXPECT_FALSE(param(record, "time").is_null());
            EXPECT_EQ(param(record, "session_count"), 1);
        }
    }
    EXPECT_EQ(userLevel, "1");
    EXPECT_EQ(adjustTokens.count("tokpl"), 1u);
    EXPECT_EQ(adjustTokens.count("tokgo"), 1u);
}

}  // namespace
}  // namespace vyr::test
