/*
 * Checks the name, value and parameters of the analytics records by comparing their parameters as
 * JSON text. The fixture fills the Pool with a player, game flags and a play field of fixed
 * numbers, and the records look their data up there when asked for parameters. Two further tests
 * cover the other sources: data set on the record itself, which wins over the Pool, and the
 * defaults used when the Pool is empty.
 */
#include <gtest/gtest.h>

#include "framework/Game.h"
#include "gameplay/tracking/TrackingEvent.h"
#include "persistence/PlayerSecret.h"
#include "services/ServicesTestSupport.h"

namespace vyr::test {
namespace {

/// A play field with fixed numbers.
class FieldFacts final : public tracking::IPlayFieldTracking {
public:
    // The numbers all differ, so a parameter that reads the wrong getter shows up in the JSON.
    int DropCount() const override { return 11; }
    int PointCount() const override { return 420; }
    int MergeCount() const override { return 9; }
    int HighestLevelFruit() const override { return 6; }
    int FrozenCount() const override { return 2; }
    std::string BoxId() const override { return "b03"; }
};

class TrackingRecordsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        auto player = std::make_shared<PlayerSecret>();
        player->levelTracking = 8;
        player->session = 10;
        // With session 10 this gives the expected session_count of 4: 10 - 7 + 1, both ends
        // counted.
        player->sessionStartLevel = 7;
        player->currentLevelProgressReward = 3;
        Pool::Set(player);
        auto flags = std::make_shared<vyr::Game>();
        flags->timeStartLevel = now;
        // The fraction is there on purpose: the records report 61 s, so the time is cut down and
        // not rounded to 62.
        flags->timeEndLevel = now.AddSeconds(61.9);
        Pool::Set(flags);
        // The Pool gets the address of a fixture member, so it points to the field without owning
        // it.
        Pool::Set<tracking::IPlayFieldTracking>(&field);
    }
    FieldFacts field;
};

TEST_F(TrackingRecordsTest, EachRecordSpellsItsNameAndParameters) {
    using namespace tracking;
    struct Case {
        // Held by pointer to the base type, because each case is a different record class.
        std::unique_ptr<AnalyticEvent> record;
        std::string name;
        std::string params;  // JSON of the parameters in order
    };
    std::vector<Case> cases;
    auto add = [&](std::unique_ptr<AnalyticEvent> r, std::string name, std::string params) {
        cases.push_back({std::move(r), std::move(name), std::move(params)});
    };
    // The two cheat records carry no parameters, not even the level.
    add(std::make_unique<OpenCheat>(), "open_cheat", "{}");
    add(std::make_unique<UnlockCheat>(), "unlock_cheat", "{}");
    add(std::make_unique<PlayLevel>(), "play_level", R"({"level":8})");
    add(std::make_unique<PlayLevelFirstTime>(), "play_level_first_time", R"({"level":8})");
    add(std::make_unique<PlayLevelDetail>(), "play_level_detail", R"({"level":8,"time":61})");
    add(std::make_unique<GameOver>(false), "game_over",
        R"({"level":8,"time":61,"session_count":4,"result":false})");
    add(std::make_unique<ClickBtnRetry>(), "click_btn_retry", R"({"level":8})");
    add(std::make_unique<ClickBtnNext>(), "click_btn_next", R"({"level":8})");
    add(std::make_unique<ClickBtn>(ButtonName::DailyChallenge), "click_btn",
        R"({"level":8,"btn_name":"daily_challenge"})");
    add(std::make_unique<ClickBtn>(ButtonName::Continue), "click_btn",
        R"({"level":8,"btn_name":"continue"})");
    // The day index starts at 0 while the reported day_count starts at 1.
    add(std::make_unique<ClickBtnDailyReward>(0), "click_btn",
        R"({"level":8,"btn_name":"daily_reward","day_count":1})");
    // The helper's name is passed as "Bomb" and reported in lower case.
    add(std::make_unique<UseHelper>("Bomb"), "use_item", R"({"level":8,"item_type":"bomb"})");
    add(std::make_unique<AddHelperTicket>("Shake"), "use_ticket",
        R"({"level":8,"item_type":"shake"})");
    // Event names don't always follow the class names: the bomb record is sent as "pop". Take the
    // text from here, not from the class.
    add(std::make_unique<RewardAdsBombHelper>(), "reward_ads_pop", R"({"level":8})");
    add(std::make_unique<RewardAdsCLearHelper>(), "reward_ads_clear", R"({"level":8})");
    add(std::make_unique<RewardAdsUpgradeHelper>(), "reward_ads_upgrade", R"({"level":8})");
    add(std::make_unique<RewardAdsShakeHelper>(), "reward_ads_shake", R"({"level":8})");
    add(std::make_unique<ClickButtonCloseFruit>(5), "click_close_fruit",
        R"({"level":8,"level_fruit":5,"merge_count":9})");
    add(std::make_unique<ClickCloseLevelUp>(), "click_close_level",
        R"({"level":8,"drop_count":11,"point_count":420,"merge_count":9,"highest_level_fruit":6,"box_id":"b03"})");
    add(std::make_unique<ClickAdsContinue>(), "reward_ads_continue",
        R"({"level":8,"drop_count":11,"point_count":420})");
    add(std::make_unique<ClickNoThanksLose>(), "click_no_thanks",
        R"({"level":8,"drop_count":11,"point_count":420,"merge_count":9,"highest_level_fruit":6,"frozen_count":2})");
    add(std::make_unique<ClickAdsLuckyGift>(), "reward_claim_gift", R"({"level":8})");
    add(std::make_unique<ClickCloseAdsLuckyGift>(), "btn_close_gift", R"({"level":8})");
    add(std::make_unique<ClickRewardAdsRapidStart>(), "reward_ads_rapid", R"({"level":8})");
    add(std::make_unique<ClickNoThanksRapidStart>(), "click_btn_no_thanks_rap", R"({"level":8})");
    // The basket level is the player's `currentLevelProgressReward`, set to 3 in the fixture.
    add(std::make_unique<ClickClaimBasket>(), "click_claim_basket",
        R"({"level":8,"level_basket":3})");
    add(std::make_unique<ClickClaimRewardAdsBasket>(), "reward_ad_basket",
        R"({"level":8,"level_basket":3})");
    add(std::make_unique<SRApostition>(SraPosition::DailyReward), "sra_position",
        R"({"level":8,"position":"daily_reward"})");
    // The flag picks the mode named in the position: false gives "survival", true gives
    // "daily_challenge".
    add(std::make_unique<SFApostition>(SFApostition::LevelLose(false)), "sfa_position",
        R"({"level":8,"position":"survival_level_lose"})");
    add(std::make_unique<SFApostition>(SFApostition::HomeFromSetting(true)), "sfa_position",
        R"({"level":8,"position":"home_from_daily_challenge_setting_InGame"})");
    add(std::make_unique<SFApostition>(SFApostition::RetryFromSetting(false)), "sfa_position",
        R"({"level":8,"position":"retry_survival_setting_InGame"})");
    add(std::make_unique<SFApostition>(SFApostition::AlbumBackHome()), "sfa_position",
        R"({"level":8,"position":"album_back_home"})");
    add(std::make_unique<SFApostition>(SFApostition::DailyChallengeWinReward()), "sfa_position",
        R"({"level":8,"position":"daily_challenge_win_reward"})");
    for (const Case& c : cases) {
        // Several cases share a name such as "click_btn", so the trace alone may not single one
        // out; the compared parameters do.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record->Name(), c.name);
        EXPECT_EQ(c.record->GetValue(), 1.0f);
        // Comparing text makes the order of the keys count as well as their values.
        EXPECT_EQ(c.record->GetParams().ToJson().dump(), c.params);
    }
}

TEST_F(TrackingRecordsTest, RecordsReadTheirFieldsBeforeTheRegistry) {
    FieldFacts other;
    PlayerSecret player;
    // Level 2 against 8 in the Pool shows which player the record used.
    player.levelTracking = 2;
    tracking::ClickAdsContinue record;
    // The record is declared after the objects it points to, so it is destroyed before them.
    record.m_DataPlayer = &player;
    record.m_DataGamePlay = &other;
    EXPECT_EQ(record.GetParams().ToJson().dump(),
              R"({"level":2,"drop_count":11,"point_count":420})");
}

TEST_F(TrackingRecordsTest, WithoutAPlayFieldTheNumbersReadAsZero) {
    // Removes the player as well as the play field: the level falls back to 1, the counts to 0 and
    // the box to "b00".
    Pool::ClearAll();
    tracking::ClickCloseLevelUp record;
    EXPECT_EQ(
        record.GetParams().ToJson().dump(),
        R"({"level":1,"drop_count":0,"point_count":0,"merge_count":0,"highest_level_fruit":0,"box_id":"b00"})");
}

}  // namespace
}  // namespace vyr::test
