/*
 * Drives the reward popup from setup through reveal and tap to hiding, and checks that what the
 * caller attached to the hiding runs once. SetupReward fills the content, Show starts the reveal,
 * AddOnHideDoneAction registers the crediting, and a click on the tap button or a hide ends the
 * showing. Time advances through the runner, so the waits are exact frame counts that follow the
 * popup's timeline. The fixture subclass adds helpers for the picture, the amount, the tap state,
 * the logged errors and the front screen.
 */
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/Currencies.h"
#include "progression/PopupClaimReward.h"
#include "progression/RewardItem.h"
#include "progression/TopCurrencyBar.h"
#include "ui/BoneAnimOT.h"
#include "ui/IPopupClaimReward.h"
#include "ui/PopupScreenHome.h"
#include "ui/UIGroup.h"

namespace vyr::test {

namespace {

class PopupClaimRewardTest : public ProgressionTest {
protected:
    const std::shared_ptr<Texture>& Picture() const {
        return popup->rewardItem->rewardIcon->sprite.texture;
    }
    const Label& Amount() const { return *popup->rewardItem->rewardText; }
    bool TapReady() const { return popup->tapToClaimButton->IsInteractable(); }
    /// Shows the popup and runs until its tap button is live (at most `seconds`).
    float ShowAndReveal(float seconds = 4.0f) {
        popup->Show();
        float waited = 0.0f;
        // Reaching the limit is not reported here: the loop just stops, and a caller notices
        // through its own later checks. The returned time is simulated, 1/60 s for each frame run.
        while (!TapReady() && waited < seconds) {
            Frames(1);
            waited += FRAME;
        }
        return waited;
    }
    // Counts exact matches among the records kept since the fixture's SetUp cleared them.
    static int Errors(const std::string& text) {
        int n = 0;
        for (const LogRecord& r : Log::Records()) n += r.message == text;
        return n;
    }
    // The play field sleeps in this fixture, so its GameState changes only through the screen
    // stack.
    Component* Front() const { return Pool::Get<GamePlayGroup>()->GameState.Get(); }
};

}  // namespace

TEST_F(PopupClaimRewardTest, EachRewardShowsItsPictureAndAnAmountAboveZero) {
    struct Case {
        RewardType type;
        int amount;
        const Sprite& sprite;
        const char* text;
    };
    // An amount of 0 hides the label altogether, marked here by a null text. The planet theme with
    // amount 1 shows that themes are not excluded from having one.
    const std::vector<Case> cases{
        {RewardType::Ticket, 5, popup->ticketSprite, "x5"},
        {RewardType::Hammer, 3, popup->hammerSprite, "x3"},
        {RewardType::Shard, 12, popup->shardSprite, "x12"},
        {RewardType::ThemeAnimal, 0, popup->themeAnimalSprite, nullptr},
        {RewardType::ThemeCake, 0, popup->themeCakeSprite, nullptr},
        {RewardType::ThemePlanet, 1, popup->themePlanetSprite, "x1"},
        {RewardType::ThemeToy, 0, popup->themeToySprite, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.type));
        popup->SetupReward(test.type, test.amount, false);
        // Compares shared pointers, so it must be the very same texture object and not merely an
        // equal picture.
        EXPECT_EQ(Picture(), test.sprite.texture);
        EXPECT_EQ(Amount().Owner().ActiveSelf(), test.text != nullptr);
        if (test.text) {
            EXPECT_EQ(Amount().text, test.text);
        }
    }
    // Only its native size: the picture keeps its drawn pixels.
    const Vec2 size =
        popup->rewardItem->rewardIcon->Owner().GetComponent<RectTransform>()->sizeDelta;
    // The toy theme was the last case of the loop, so its texture is the one whose width counts.
    EXPECT_FLOAT_EQ(size.x, float(popup->themeToySprite.texture->Width()));
}

TEST_F(PopupClaimRewardTest, SetUpByCurrencyOrThemeTakesOnlyWhatItCanShow) {
    popup->SetupReward(CurrencyType::Ticket, 4, true);
    EXPECT_EQ(popup->CurrentRewardType(), RewardType::Ticket);
    EXPECT_TRUE(popup->IsUseChestAnim());
    popup->SetupReward(ThemeType::PLANET, 0, false);
    EXPECT_EQ(popup->CurrentRewardType(), RewardType::ThemePlanet);
    EXPECT_EQ(Picture(), popup->themePlanetSprite.texture);

    const std::string error = "No valid theme reward found!";
    popup->SetupReward(CurrencyType::Hammer, 9, true);
    popup->SetupReward(ThemeType::FRUIT, 9, true);
    popup->SetupReward(ThemeType::COMING_SOON, 9, true);
    // Goes through the interface to reach its overload, with a number that matches no reward.
    // Together with the hammer currency and the two themes above, that makes the four logged
    // errors.
    static_cast<IPopupClaimReward*>(popup)->SetupReward(17, 9, true);
    EXPECT_EQ(Errors(error), 4);
    // The previous content stays.
    EXPECT_EQ(popup->CurrentRewardType(), RewardType::ThemePlanet);
    // The refused calls carried amount 9 and a chest, so 0 and false prove that not even part of
    // their data was taken over.
    EXPECT_EQ(popup->CurrentRewardAmount(), 0);
    EXPECT_FALSE(popup->IsUseChestAnim());
    EXPECT_EQ(Picture(), popup->themePlanetSprite.texture);
}

TEST_F(PopupClaimRewardTest, TheTapIsInertUntilTheRewardAndTheTapTextHaveAppeared) {
    popup->SetupReward(RewardType::Ticket, 5, false);
    popup->Show();
    EXPECT_FALSE(popup->rewardItem->Owner().ActiveSelf());
    EXPECT_FALSE(popup->tapToClaimText->Owner().ActiveSelf());
    int closed = 0;
    popup->AddOnHideDoneAction([&] { ++closed; });
    for (int i = 0; i < 30; ++i) {  // the scale-in and most of the reveal
        // Clicks on each of the 30 frames, half a second in all, while the button must not react.
        // One click that got through would hide the popup and raise closed.
        popup->tapToClaimButton->Click();
        Frames(1);
    }
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(popup->rewardItem->Owner().ActiveSelf());
    float waited = 0.0f;
    while (!TapReady() && waited < 2.0f) {
        Frames(1);
        waited += FRAME;
    }
    EXPECT_TRUE(TapReady());
    EXPECT_TRUE(popup->tapToClaimText->Owner().ActiveSelf());
    EXPECT_NEAR(popup->rewardItem->Owner().transform.LocalScale().x, 1.0f, 1e-3f);
    // Scale-in 0.3 s, reveal 0.3 s, tap text 0.3 s.
    EXPECT_NEAR(30 * FRAME + waited, 0.9f, 0.1f);
    EXPECT_EQ(closed, 0);
}

TEST_F(PopupClaimRewardTest, TheChestOpensAndTheRewardComesOutAfterTwoSeconds) {
    popup->SetupReward(RewardType::Ticket, 20, true);
    popup->Show();
    Seconds(0.35f);  // the panel has scaled in
    SceneObject& chest = popup->chestAnim->Owner();
    EXPECT_TRUE(chest.ActiveSelf());
    auto entry = chest.GetComponent<SkeletonAnimation>()->State().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), PopupClaimReward::CHEST_ANIMATION);
    EXPECT_FALSE(entry->Loop());
    // The reward is due at about 0.3 s of scale-in plus 2 s of chest, 2.3 s after Show. This check
    // falls at 0.35 + 1.9 = 2.25 s, just before it, and the next at 2.4 s, just after.
    Seconds(1.9f);
    EXPECT_FALSE(popup->rewardItem->Owner().ActiveSelf());
    Seconds(0.15f);
    EXPECT_TRUE(popup->rewardItem->Owner().ActiveSelf());
    const RectTransform* item = popup->rewardItem->Owner().GetComponent<RectTransform>();
    const Vec2 rest{0.0f, 70.0f};
    EXPECT_LT(item->anchoredPosition.y, rest.y);  // still rising out of the chest
    EXPECT_TRUE(popup->IsShowingRewardAnim());
    // Lets the rise end, so that the item rests at its final height and the tap is live.
    Seconds(1.2f);
    EXPECT_NEAR(item->anchoredPosition.y, rest.y, 1e-2f);
    EXPECT_TRUE(TapReady());
    popup->tapToClaimButton->Click();
    EXPECT_FALSE(chest.ActiveSelf());
}

TEST_F(PopupClaimRewardTest, AClaimIsCreditedOnceWhateverTheTapsAndClosings) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    // Each way of closing must leave exactly one credit behind, whether it comes from taps, from
    // Hide during the chest, from the screen stack, or from a second Show.
    const std::vector<Case> cases{
        {"a double tap",
         [this] {
             ShowAndReveal();
             popup->tapToClaimButton->Click();
             popup->tapToClaimButton->Click();
             Frames(3);
             popup->tapToClaimButton->Click();
         }},
        {"closed during the chest reveal",
         [this] {
             popup->Show();
             // One second in, the chest is still opening and the reward has not appeared.
             Seconds(1.0f);
             popup->Hide();
             Frames(3);
             popup->Hide();
         }},
        {"switched off at once mid-reveal",
         [this] {
             popup->Show();
             // 2.4 s is just past the 2.3 s at which the reward comes out, so the switch-off hits
             // its rise.
             Seconds(2.4f);
             ui->HideScreen(popup, false);
         }},
        {"shown again before the first hide ended",
         [this] {
             ShowAndReveal();
             popup->tapToClaimButton->Click();
             // Five frames are about 0.08 s, so the next Show arrives while the first hide is
             // still running.
             Frames(5);
             ShowAndReveal();
             popup->tapToClaimButton->Click();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The record carries over from case to case and grows by 5 each time, so the comparison is
        // relative.
        const int before = player->ticket;
        int credited = 0;
        popup->SetupReward(RewardType::Ticket, 5, true);
        // The caller's crediting, as the daily reward and the album do it.
        popup->AddOnHideDoneAction([&] {
            // The action refers to a local of this loop pass, so it must not stay registered
            // beyond it.
            ++credited;
            Currencies::Add(CurrencyType::Ticket, 5);
            bar->SpawnEffectToGroup(CurrencyType::Ticket, 5);
        });
        test.close();
        Seconds(0.5f);
        EXPECT_FALSE(popup->IsShow());
        EXPECT_EQ(credited, 1);
        EXPECT_EQ(player->ticket, before + 5);
        // A later showing without an action of its own credits nothing again.
        ShowAndReveal();
        // This second closing would raise credited to 2 if the action had survived the first one.
        popup->tapToClaimButton->Click();
        Seconds(0.5f);
        Settle();
        EXPECT_EQ(credited, 1);
        EXPECT_EQ(player->ticket, before + 5);
        ExpectCountersMatchStore();
    }
}

TEST_F(PopupClaimRewardTest, EveryActionOfAShowingRunsAndTheScreenBelowGetsTheFrontBack) {
    ui->ShowScreen(home);
    Seconds(0.4f);
    EXPECT_EQ(Front(), home);
    std::vector<std::string> ran;
    popup->SetupReward(RewardType::ThemeCake, 0, false);
    popup->AddOnHideDoneAction([&] { ran.push_back("first"); });
    popup->AddOnHideDoneAction([&] { ran.push_back("second"); });
    ShowAndReveal();
    EXPECT_EQ(Front(), popup);
    popup->tapToClaimButton->Click();
    Seconds(0.5f);
    // The actions run in the order in which they were added.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Closing the popup hands the front back to the screen that held it before, here home.
    EXPECT_EQ(Front(), home);
    EXPECT_TRUE(home->IsFocus());
}

}  // namespace vyr::test
