/*
 * Checks how the home page and a neighbouring page slide past each other under the bottom bar, and
 * what home offers: continue, daily features and the album. SetUp builds the game's canvas with
 * real pages and tabs, while recording fakes take the place of the currency bar and the album, so
 * tests can compare calls as text. A tab click hides one page, shows the other and updates
 * NavigateButton's shared current, previous and target screens. Because slides take time, tests
 * stop partway as well as after the end. The last test covers the element flight by itself,
 * without the fixture.
 */
#include "HomeFixture.h"
#include "framework/Game.h"
#include "gameplay/IDailyChallengeProgress.h"
#include "persistence/PlayerSecret.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/BottomBarLayout.h"
#include "scene/ui/HomeScreenLayout.h"
#include "scene/ui/InGameScreenLayout.h"
#include "scene/ui/UiCanvasLayout.h"
#include "support/FreshEngine.h"
#include "ui/HomeMoveOutAnimation.h"
#include "ui/IAlbumManager.h"
#include "ui/ITopCurrencyBar.h"
#include "ui/NavigateButton.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenTypeName.h"

namespace vyr::test {

/// Stands in for the theme collection of the progression layer: it lies to the right of home, so it
/// enters from the right and leaves to the right.
class PopupScreenCollection : public PopupNavigateUI {
public:
    // The page is put at the right edge after it is shown and before the move starts, so each
    // opening slides in from there, wherever the last slide left it. CurrentScreen is set by the
    // page itself, not by the tab.
    void Show() override {
        ScreenUI::Show();
        SetPosRight();
        MoveMiddleShow();
        NavigateButton::CurrentScreen = this;
    }
    // Only starts the slide out; the page stays shown until that has ended.
    void Hide() override { MoveRightHide(); }
};

namespace {

/// Records what the home page asks of the currency bar.
class FakeCurrencyBar : public Component, public ITopCurrencyBar {
public:
    std::vector<std::string> calls;
    // The dynamic type is what gets recorded, so a page passed as ScreenUI still reads "state
    // PopupScreenCollection". Null is tested first because typeid on a dereferenced null pointer
    // throws.
    void ChangeBarState(ScreenUI* screen) override {
        calls.push_back(screen ? "state " + ScreenTypeName(typeid(*screen)) : "state none");
    }
    void ChangeBarStateAlbum() override { calls.push_back("album"); }
    // Both numbers go into the text, so one string checks currency and amount together: type 0
    // with 6 tickets becomes "spawn 0 6".
    void SpawnEffectToGroup(int currencyType, int amount) override {
        calls.push_back("spawn " + std::to_string(currencyType) + " " + std::to_string(amount));
    }
};

// Records calls in order and holds a reward of 6 that a reset brings to 0, so paying after the
// reset, or paying twice, would be visible in the amounts.
class FakeAlbum : public IAlbumManager {
public:
    std::vector<std::string> calls;
    bool rewardWaiting = false;
    int reward = 6;
    bool IsAlbumRewardAvailable() const override { return rewardWaiting; }
    void SetUIObjectOut() override { calls.push_back("out"); }
    void ShowAlbumHomeScene() override { calls.push_back("home scene"); }
    void GoInAlbumCollection(bool fromHome) override {
        calls.push_back(fromHome ? "in from home" : "in");
    }
    int CurrentRewardAmount() const override { return reward; }
    // Logged as well as applied, so a test can check both that it came last and that nothing is
    // left to pay.
    void ResetAlbumRewardCount() override {
        calls.push_back("reset");
        reward = 0;
    }
};

// Its presence is what matters to home: it is offered every day and ignores merges and starts.
class FakeChallenge : public IDailyChallengeProgress {
public:
    void CountMerge(TypeFruit) override {}
    void StartChallenge() override {}
    bool IsOfferedToday() const override { return true; }
};

/// The home page and a collection page with the real bottom bar, the in-game screen under
/// them, and a currency bar that records its calls.
class HomeNavigationTest : public HomeUiTest {
protected:
    // The order counts: the bottom bar is built from the two pages, so they come first, and the
    // group is given its bar and tabs only after that. It ends with the in-game screen in front,
    // the state from which the tests go home.
    void SetUp() override {
        HomeUiTest::SetUp();
        player = Pool::Get<PlayerSecret>();
        BuildGameCanvas([&](SceneObject& canvas) {
            Scene& s = canvas.GetScene();
            UIGroup* group = canvas.GetComponent<UIGroup>();
            inGame = BuildInGameScreen(*s.CreateObject("ScreenInGame", &canvas), {});
            // Home's builder receives the address of the group's settings button, so the group can
            // hold a button that is created inside the page.
            home = BuildHomeScreen(*s.CreateObject("PopupScreenHome", &canvas),
                                   &group->buttonSettingHome);
            collection = AddScreen<PopupScreenCollection>(canvas, "PopupScreenCollection");
            collection->mainPanel = s.CreateObject("MainPanel", &collection->Owner());
            collection->mainPanel->AddComponent<RectTransform>()->StretchToParent();
            BottomBarParts parts =
                BuildBottomBar(*s.CreateObject("BottomBar", &canvas), home, collection);
            group->bottomBar = parts.bar;
            group->navigateButtons = parts.tabs;
            SceneObject* topBar = s.CreateObject("TopCurrencyBar", &canvas);
            bar = topBar->AddComponent<FakeCurrencyBar>();
            group->topCurrencyBar = topBar;
            inGame->listHideHaveEffect.emplace_back(home);
        });
        // The tabs come in the order in which the pages were passed to BuildBottomBar: home, then
        // collection.
        homeTab = ui->navigateButtons[0];
        collectionTab = ui->navigateButtons[1];
        ui->ShowScreen(inGame);
        // Pages rest one width to the left or right when they are away. A width of 0 would make
        // the places in the middle and at the sides the same, and the slide checks would mean
        // nothing.
        width = home->GetScreenRightPoint().x;
        ASSERT_GT(width, 0.0f);
    }

    /// Home as the in-game menu and the game-over popup open it: shown, then its tab.
    void GoHome() {
        home->Show();
        homeTab->OnShowScreen();
        // Slightly longer than the slide of 0.3 s, so the page is at rest when a test goes on.
        Seconds(0.35f);
    }
    // 0 is the middle of the screen, -width the place on the left where home waits, and +width the
    // place on the right for the collection.
    static float X(const PopupNavigateUI* page) {
        return page->mainPanel->GetComponent<RectTransform>()->anchoredPosition.x;
    }
    // Requires the tab's flag and its visible parts to agree, so a tab that is marked as chosen
    // but still draws its idle picture fails.
    static bool Selected(const NavigateButton* tab) {
        return tab->ButtonClicked() && tab->showImage->Owner().ActiveSelf() &&
               !tab->hideImage->Owner().ActiveSelf() && tab->screenTxt->Owner().ActiveSelf();
    }
    bool BarsShown() const { return ui->bottomBar->Owner().ActiveSelf(); }

    PlayerSecret* player = nullptr;
    ScreenInGame* inGame = nullptr;
    PopupScreenHome* home = nullptr;
    PopupScreenCollection* collection = nullptr;
    FakeCurrencyBar* bar = nullptr;
    NavigateButton* homeTab = nullptr;
    NavigateButton* collectionTab = nullptr;
    float width = 0.0f;
};

}  // namespace

TEST_F(HomeNavigationTest, TabsSlideThePagesSideBySideInThreeTenthsOfASecond) {
    GoHome();
    EXPECT_EQ(Front(), home);
    EXPECT_FLOAT_EQ(X(home), 0.0f);
    EXPECT_TRUE(BarsShown());
    EXPECT_TRUE(Selected(homeTab));
    EXPECT_EQ(NavigateButton::CurrentScreen.Get(), home);

    // Home leaves to the left while the collection comes in from the right.
    ASSERT_TRUE(collectionTab->button->Click());
    // Half of the slide: the strict bounds on both sides show that the two pages are really
    // moving, neither at its start nor at its end.
    Seconds(0.15f);
    EXPECT_TRUE(home->IsShow());  // still sliding out
    EXPECT_LT(X(home), 0.0f);
    EXPECT_GT(X(home), -width);
    EXPECT_GT(X(collection), 0.0f);
    EXPECT_LT(X(collection), width);
    // With the 0.15 s before it this makes 0.32 s, just past the end of the slide.
    Seconds(0.17f);
    EXPECT_FLOAT_EQ(X(home), -width);
    EXPECT_FALSE(home->IsShow());
    EXPECT_FALSE(home->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(X(collection), 0.0f);
    EXPECT_EQ(Front(), collection);
    EXPECT_TRUE(BarsShown());
    EXPECT_TRUE(Selected(collectionTab));
    EXPECT_FALSE(homeTab->ButtonClicked());
    EXPECT_FALSE(homeTab->screenTxt->Owner().ActiveSelf());
    EXPECT_EQ(homeTab->bgSprite->sprite.texture, homeTab->offBgSprite.texture);
    EXPECT_EQ(NavigateButton::CurrentScreen.Get(), collection);
    EXPECT_EQ(NavigateButton::PreviousScreen.Get(), home);
    // The target is set only while a switch is under way, so it must be empty again once the page
    // has arrived.
    EXPECT_EQ(NavigateButton::CurrentTargetScreen.Get(), nullptr);
    EXPECT_EQ(bar->calls.back(), "state PopupScreenCollection");

    // The way back: home enters from the left, the collection leaves to the right.
    ASSERT_TRUE(homeTab->button->Click());
    // After one frame home must still be near the left edge, which shows that it enters from
    // there.
    Frames(1);
    EXPECT_LT(X(home), -width * 0.9f);
    Seconds(0.32f);
    EXPECT_FLOAT_EQ(X(home), 0.0f);
    EXPECT_FLOAT_EQ(X(collection), width);
    EXPECT_FALSE(collection->IsShow());
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(Front(), home);
    EXPECT_TRUE(home->IsFocus());
    EXPECT_TRUE(Selected(homeTab));
    EXPECT_EQ(bar->calls.back(), "state PopupScreenHome");
}

TEST_F(HomeNavigationTest, ASecondSwitchDuringASlideEndsOnThePageChosenLast) {
    GoHome();
    ASSERT_TRUE(collectionTab->button->Click());
    // A third of the way through, so home is still leaving and the collection still arriving when
    // the direction is turned round.
    Seconds(0.1f);
    ASSERT_TRUE(homeTab->button->Click());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(X(home), 0.0f);
    EXPECT_TRUE(home->IsShow());
    EXPECT_TRUE(home->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(X(collection), width);
    // The arrival that was cut short must not leave the collection shown, and the hide that home
    // had begun must not switch home off later.
    EXPECT_FALSE(collection->IsShow());
    EXPECT_FALSE(collection->Owner().ActiveSelf());
    EXPECT_EQ(Front(), home);
    EXPECT_TRUE(BarsShown());
    EXPECT_TRUE(Selected(homeTab));
    EXPECT_FALSE(collectionTab->ButtonClicked());
    EXPECT_EQ(NavigateButton::CurrentScreen.Get(), home);

    // And the other way: the collection, chosen last, ends in the middle.
    ASSERT_TRUE(collectionTab->button->Click());
    Seconds(0.1f);
    ASSERT_TRUE(homeTab->button->Click());
    Seconds(0.05f);
    // A third click during the second slide, so the collection's own hide is interrupted as well
    // and must not finish after its page has been chosen again.
    ASSERT_TRUE(collectionTab->button->Click());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(X(collection), 0.0f);
    EXPECT_TRUE(collection->IsShow());
    EXPECT_FLOAT_EQ(X(home), -width);
    EXPECT_FALSE(home->IsShow());
    EXPECT_EQ(Front(), collection);
}

TEST_F(HomeNavigationTest, TheSelectedTabDoesNothingAndAPagelessTabIsDisabled) {
    GoHome();
    Journal journal;
    // The journal records what the page does from here on, and the bar's call count is noted for
    // the same purpose; a click on the chosen tab must add to neither.
    Watch(*home, "Home", journal);
    const std::size_t barCalls = bar->calls.size();
    ASSERT_TRUE(homeTab->button->Click());
    Seconds(0.35f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(bar->calls.size(), barCalls);
    EXPECT_TRUE(Selected(homeTab));

    // Emptying the tab's page reference makes it a tab without a page. OnShowScreen is then called
    // directly, so the check does not depend on whether the button lets a click through.
    collectionTab->screen.Reset();
    NavigateButton* pageless = collectionTab;
    pageless->OnShowScreen();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(pageless->ButtonClicked());
    EXPECT_TRUE(Selected(homeTab));
}

TEST_F(HomeNavigationTest, TabContentsClearTheBannerUnlessAdsAreOff) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "no ads" : "banner");
        player->isNoAds = noAds;
        for (NavigateButton* tab : ui->navigateButtons) {
            // With a banner the content sits 95 units higher, and with ads off it returns to 0.
            // Running false and then true on the same tabs shows that the offset is set anew each
            // time and does not add up.
            tab->SetHideIcon();
            EXPECT_FLOAT_EQ(tab->buttonContent->anchoredPosition.y, noAds ? 0.0f : 95.0f);
            EXPECT_FLOAT_EQ(tab->buttonContent->anchoredPosition.x, 0.0f);
        }
    }
}

TEST_F(HomeNavigationTest, StartingAGameFromHomeTakesHomeAndItsBarsAway) {
    GoHome();
    ASSERT_TRUE(BarsShown());
    // What "GamePlay.NEW_GAME" and "GamePlay.LOAD_GAME" do to the screens.
    ui->ShowScreen(inGame);
    EXPECT_FALSE(home->IsShow());
    EXPECT_FALSE(home->Owner().ActiveSelf());
    EXPECT_FALSE(BarsShown());
    EXPECT_EQ(Front(), inGame);
    EXPECT_TRUE(field->IsScreenInGameFront());

    // Home switched off at once (every screen hidden) takes them too; while the collection is
    // still shown they stay.
    GoHome();
    ui->HideAllScreens();
    EXPECT_FALSE(BarsShown());
    GoHome();
    // The qualified call skips the page's own Show, so the collection counts as shown without a
    // slide and without becoming the current screen. Home is then switched off directly, and the
    // bars have to stay for the page that remains.
    collection->ScreenUI::Show();
    home->SetActive(false);
    EXPECT_TRUE(BarsShown());
}

TEST_F(HomeNavigationTest, ContinueIsOfferedExactlyForASavedBoardWithSavingOn) {
    // The four rows are all combinations of a saved board and saving being on; only both together
    // offer continue.
    struct Case {
        bool boardSaved;
        bool saving;
        bool offered;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        SCOPED_TRACE(std::string(c.boardSaved ? "board" : "no board") +
                     (c.saving ? ", saving" : ", not saving"));
        // Starts each row from an empty save, so a board stored by an earlier row cannot carry
        // over.
        player->playerLevelDataSave = {};
        if (c.boardSaved) {
            player->playerLevelDataSave.allFruitData.push_back(
                DataFruitSave{TypeFruit::T3, false, 0.5f, -2.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        }
        Pool::Get<Game>()->isSaveProgress = c.saving;
        GoHome();
        EXPECT_EQ(home->btnContinueGame->Owner().ActiveSelf(), c.offered);
        // The button and the rule behind it are checked separately, because the button's state is
        // only brought up to date when home opens.
        EXPECT_EQ(home->CanContinueGame(), c.offered);
        // Leaves home, so that the next row opens it afresh and the offer is worked out again.
        ui->ShowScreen(inGame);
    }
    // The best score is shown as it stands, its thousands set apart.
    player->bestScore = 4321;
    GoHome();
    EXPECT_EQ(home->bestScoreText->text, "4 321");
}

TEST_F(HomeNavigationTest, FeaturesNotInTheSceneLeaveTheirButtonsShownButDisabled) {
    // Set to false so the button stays visible; a finished calendar would hide it and the disabled
    // state could not be seen.
    player->dailyRewardCompleted = false;
    GoHome();
    EXPECT_TRUE(home->btnDailyReward->Owner().ActiveSelf());
    EXPECT_FALSE(home->btnDailyReward->IsInteractable());
    EXPECT_FALSE(home->dailyRewardNoti->Owner().ActiveSelf());
    EXPECT_FALSE(home->btnDailyChallenge->IsInteractable());
    EXPECT_FALSE(home->dailyChallengeNoti->Owner().ActiveSelf());
    EXPECT_TRUE(home->dailyChallengeUnavailableImage->Owner().ActiveSelf());
    EXPECT_FALSE(home->btnOpenAlbum->IsInteractable());
    EXPECT_FALSE(home->albumNotiImage->Owner().ActiveSelf());
    // Calls the handler directly, past the disabled button, to show that it also refuses by itself
    // when there is no album.
    home->OnAlbumButtonClick();
    EXPECT_FALSE(home->IsAlbumMode());

    // A finished calendar shrinks its button away and is remembered.
    home->OnDailyRewardCompleted();
    // At 0.25 s the button is still shrinking and nothing is stored yet; at 0.55 s it is hidden
    // and the flag is set. The flag therefore follows the end of the animation, not the call.
    Seconds(0.25f);
    EXPECT_TRUE(home->btnDailyReward->Owner().ActiveSelf());
    EXPECT_FALSE(player->dailyRewardCompleted);
    Seconds(0.3f);
    EXPECT_FALSE(home->btnDailyReward->Owner().ActiveSelf());
    EXPECT_TRUE(player->dailyRewardCompleted);
    GoHome();
    EXPECT_FALSE(home->btnDailyReward->Owner().ActiveSelf());
    // With the challenge in the scene its button works, and its badge and "come back later"
    // picture swap with its availability.
    static FakeChallenge challenge;
    Pool::Set<IDailyChallengeProgress>(&challenge);
    for (bool completedToday : {false, true}) {
        SCOPED_TRACE(completedToday ? "completed today" : "available");
        // A stored time of 0 stands for never completed, which clears the mark before each row;
        // the second row then stamps the current time.
        player->lastTickTimeDailyChallengeCompleted = 0;
        if (completedToday) player->SaveTimeDailyChallengeCompleted();
        GoHome();
        EXPECT_TRUE(home->btnDailyChallenge->IsInteractable());
        EXPECT_EQ(home->dailyChallengeNoti->Owner().ActiveSelf(), !completedToday);
        EXPECT_EQ(home->dailyChallengeUnavailableImage->Owner().ActiveSelf(), completedToday);
    }
}

TEST_F(HomeNavigationTest, TheAlbumFliesTheElementsOutAndBackThenPaysItsTickets) {
    FakeAlbum album;
    // Assigned before home is opened, since opening is when the album button's state is decided.
    home->albumManager = &album;
    GoHome();
    // The columns, buttons and bottom bar, then the logo and the fruit box that make room for
    // the album's picture.
    ASSERT_EQ(home->listHomeMoveOut.size(), 9u);
    std::vector<Vec2> defaults;
    for (const HomeMoveOutAnimation& e : home->listHomeMoveOut) {
        // Kept apart from the elements' own defaultPos, so that later comparisons do not rest on
        // the value being tested.
        defaults.push_back(e.target->anchoredPosition);
        EXPECT_EQ((Vec2{e.defaultPos.x, e.defaultPos.y}), e.target->anchoredPosition);
    }
    EXPECT_EQ(home->listHomeMoveOut.front().target.Get(), home->leftGroups);
    EXPECT_EQ(home->listHomeMoveOut[6].target.Get(), ui->bottomBar);
    EXPECT_EQ(home->listHomeMoveOut[6].dir, HomeElementMoveDir::DOWN);
    EXPECT_EQ(home->listHomeMoveOut.back().target.Get(), home->showcaseGroup);
    EXPECT_TRUE(home->btnOpenAlbum->IsInteractable());
    // Drops whatever opening home asked of the album, so the lists below begin with the click.
    album.calls.clear();

    ASSERT_TRUE(home->btnOpenAlbum->Click());
    EXPECT_TRUE(home->IsAlbumMode());
    Seconds(0.35f);
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const HomeMoveOutAnimation& e = home->listHomeMoveOut[i];
        // Each element is expected at the destination it computes itself; the figures behind that
        // are checked in the last test.
        const Vec3 out = e.GetDestinationPos();
        EXPECT_EQ(e.target->anchoredPosition, (Vec2{out.x, out.y})) << i;
    }
    EXPECT_EQ(album.calls, (std::vector<std::string>{"in from home"}));
    EXPECT_EQ(bar->calls.back(), "album");

    home->BackFromAlbum();
    EXPECT_FALSE(home->IsAlbumMode());
    Seconds(0.15f);
    EXPECT_EQ(album.calls.size(), 1u);  // the reward waits for the last element
    Seconds(0.2f);
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(home->listHomeMoveOut[i].target->anchoredPosition, defaults[i]) << i;
    }
    EXPECT_EQ(album.calls.back(), "reset");
    EXPECT_EQ(album.reward, 0);
    // The amount has to be read before the reset: after it the reward is 0 and the record would
    // say "spawn 0 0". A count of one also rules out a payment for each returning element.
    const auto spawned = std::count(bar->calls.begin(), bar->calls.end(), "spawn 0 6");
    EXPECT_EQ(spawned, 1);

    // Showing home again puts every element back at once, even in the middle of a flight.
    home->PrepareShowAlbum();
    Seconds(0.1f);
    GoHome();
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(home->listHomeMoveOut[i].target->anchoredPosition, defaults[i]) << i;
    }
}

TEST(HomeMoveOutAnimationTest, ElementsFlyAThousandUnitsTheirWayAndUnknownWaysGoUpLess) {
    const FreshEngine engine;
    Scene scene;
    SceneObject* object = scene.CreateObject("Element");
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = {10.0f, 20.0f};
    struct Case {
        HomeElementMoveDir dir;
        Vec3 destination;
    };
    // From (10, 20) a known direction adds or subtracts 1000 on one axis: up gives 20 + 1000 =
    // 1020, left gives 10 - 1000 = -990. The value 7 matches no direction and takes the fallback,
    // 500 upwards: 20 + 500 = 520.
    for (const Case c : {Case{HomeElementMoveDir::UP, {10, 1020, 0}},
                         Case{HomeElementMoveDir::RIGHT, {1010, 20, 0}},
                         Case{HomeElementMoveDir::LEFT, {-990, 20, 0}},
                         Case{HomeElementMoveDir::DOWN, {10, -980, 0}},
                         Case{HomeElementMoveDir(7), {10, 520, 0}}}) {
        HomeMoveOutAnimation element(rect, c.dir);
        EXPECT_EQ(element.GetDestinationPos(), c.destination) << int(c.dir);
        element.SetPosOut();
        EXPECT_EQ(rect->anchoredPosition, (Vec2{c.destination.x, c.destination.y}));
        // Returns to the position noted at construction, so the next row starts from (10, 20)
        // again.
        element.SetPosDefault();
        EXPECT_EQ(rect->anchoredPosition, (Vec2{10.0f, 20.0f}));
    }
    HomeMoveOutAnimation none(nullptr, HomeElementMoveDir::UP);
    bool done = false;
    // With no element to move, the completion callback must still run, and at once, as no frame
    // follows here; otherwise a caller waiting for it would never go on.
    none.MoveBack([&done] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace vyr::test
