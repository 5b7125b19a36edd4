/*
 * Drives the in-game screen of a PlayWorld without a player and checks what its widgets show. A
 * test sets the stored player data through the configure hook, starts a game, then writes to the
 * field or clicks a button and reads labels, sprites and active flags back from the screen. Field
 * values such as the score or the combo are set by hand, so the matching screen update has to be
 * called before the widgets are read. Where it matters which picture an image shows, a picture
 * book supplied through Pool gives the pictures textures that can be compared.
 */
#include <map>

#include "PlayWorld.h"
#include "TestScreens.h"
#include "art/LightBurstArt.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseHelper.h"
#include "ui/IAddHelperPopup.h"
#include "ui/ScreenInGame.h"

namespace vyr::test {

namespace {

/// Gives every picture id its own small texture, so a test can tell which picture an image
/// shows.
struct PictureBook {
    // Keyed by picture id. A repeated request returns the sprite made first, so equal textures
    // mean equal picture ids.
    std::map<std::string, Sprite> sprites;
    Sprite Of(const Picture& p) {
        auto [it, added] = sprites.try_emplace(p.id);
        // The new entry already counts in size() here, so the first picture is 41 pixels wide, the
        // second 42 and so on, with a height of 40 throughout. The differing widths let the native
        // size check tell pictures apart too.
        if (added) it->second = Sprite::FromTexture(Texture::Create(40 + int(sprites.size()), 40));
        return it->second;
    }
};

// The lambda holds its own share of the book, so the sprites outlive the hook that calls this. The
// test keeps the same book and therefore gets the very textures the game was given.
void UsePictureBook(const std::shared_ptr<PictureBook>& book) {
    auto templates = std::make_shared<GameplayTemplates>();
    templates->pictureSprite = [book](const Picture& p) { return book->Of(p); };
    Pool::Set(templates);
}

// Kinds count from 1 while the theme's list counts from 0, so T5 reads entry 4. The type must not
// be 0, because the subtraction would wrap to a huge index. The result refers into the
// configuration of the player's selected theme and is not a copy.
const Picture& IconOf(const PlayWorld& world, TypeFruit type) {
    return world.config->GetCurrentThemeConfig(world.player->themeSelected)
        ->themeDatas[std::size_t(type) - 1]
        .fruitIcon;
}

/// Records what a helper button asks of the add-helper popup.
class AddHelperProbe : public IAddHelperPopup {
public:
    // A list rather than the last value, so an unwanted second setup would show up in the
    // comparison.
    std::vector<HelperType> setups;
    std::string text;
    int shows = 0;
    // The sprite is ignored; the helper kind and the text are enough to tell which button asked.
    void SetupPopupPanel(HelperType type, const Sprite&, const std::string& helperText) override {
        setups.push_back(type);
        text = helperText;
    }
    // Counted apart from the setups, because preparing the panel and showing it are two separate
    // calls.
    void ShowPopup() override { ++shows; }
};

}  // namespace

// The best score moves only when the current score exceeds it, and then the label and the stored
// value move together.
TEST(ScreenInGameTest, ScoreAndBestScoreFollowTheCurrentScore) {
    struct Case {
        int current;
        int best;
        const char* bestText;
        int storedBest;
    };
    // 10 stays under the best of 50 and 50 merely equals it, so both leave 50 in place. 81 beats
    // it and replaces both the text and the stored value. 0 against 0 covers a player without any
    // score.
    for (const Case& c : {Case{10, 50, "BEST: 50", 50}, Case{50, 50, "BEST: 50", 50},
                          Case{81, 50, "BEST: 81", 81}, Case{0, 0, "BEST: 0", 0}}) {
        SCOPED_TRACE(c.current);
        PlayWorld world({.configure = [&c](Game&, PlayerSecret& p) { p.bestScore = c.best; }});
        world.NewGame();
        // Written straight into the field, so no merges are needed to reach an exact score.
        world.field->currentScore = c.current;
        world.screen->UpdateScore();
        EXPECT_EQ(world.screen->currentScore->text, std::to_string(c.current));
        EXPECT_EQ(world.screen->bestScore->text, c.bestText);
        EXPECT_EQ(world.player->bestScore, c.storedBest);
    }
}

// The spawn list runs one ahead of the hand: entry 0 is the fruit being held and entry 1 the one
// in the preview. Dropping a fruit moves the list on by one, which is how the third entry becomes
// the preview.
TEST(ScreenInGameTest, BeforeTheTutorialTheFirstTwoFruitsAreT6AndThePreviewShowsTheNext) {
    auto book = std::make_shared<PictureBook>();
    PlayWorld world({.configure = [book](Game&, PlayerSecret& p) {
        p.wasShowTutorial = false;
        UsePictureBook(book);
    }});
    world.NewGame();
    world.RunFrames(2);
    // Chosen before the first spawn and again right after it.
    ASSERT_EQ(world.field->listFruitWasSpawn.size(), 2u);
    EXPECT_EQ(world.field->listFruitWasSpawn[0], TypeFruit::T6);
    EXPECT_EQ(world.field->listFruitWasSpawn[1], TypeFruit::T6);
    EXPECT_EQ(world.field->currentFruit->typeFruit, TypeFruit::T6);
    // The drop must succeed before the list can grow, so a null result ends the test here instead
    // of failing later in a less clear way.
    ASSERT_NE(world.DropHeldAt(0.0f), nullptr);
    // Gives the game time to put the next fruit in hand and choose the one after it.
    world.RunFrames(2);
    ASSERT_EQ(world.field->listFruitWasSpawn.size(), 3u);
    EXPECT_EQ(world.field->currentFruit->typeFruit, TypeFruit::T6);  // the second T6 in hand
    const TypeFruit third = world.field->listFruitWasSpawn[2];
    // The third kind is not fixed in advance, so the preview is compared with whatever the list
    // recorded.
    EXPECT_EQ(world.screen->typeNextFruit, third);
    EXPECT_TRUE(world.screen->imageNextFruit->Owner().ActiveSelf());
    EXPECT_EQ(world.screen->imageNextFruit->sprite.texture, book->Of(IconOf(world, third)).texture);
    // Native size: the sprite's pixels.
    EXPECT_EQ(world.screen->imageNextFruit->Owner().GetComponent<RectTransform>()->sizeDelta,
              (Vec2{float(book->Of(IconOf(world, third)).texture->Width()), 40.0f}));
}

// No particular kind is expected here. The held fruit and the preview are compared with the
// entries of the spawn list, which holds for whichever kinds the field picks.
TEST(ScreenInGameTest,
     OnceTheTutorialWasSeenTheFieldChoosesAndAKindOutsideTheThemeKeepsThePicture) {
    auto book = std::make_shared<PictureBook>();
    PlayWorld world({.configure = [book](Game&, PlayerSecret&) { UsePictureBook(book); }});
    world.NewGame();
    world.RunFrames(2);
    ASSERT_EQ(world.field->listFruitWasSpawn.size(), 2u);
    EXPECT_EQ(world.field->currentFruit->typeFruit, world.field->listFruitWasSpawn[0]);
    // Entry 0 is already in hand, so the preview has to show entry 1.
    const TypeFruit next = world.field->listFruitWasSpawn[1];
    EXPECT_EQ(world.screen->imageNextFruit->sprite.texture, book->Of(IconOf(world, next)).texture);

    // The strip shows the theme's chain in order when the screen is shown.
    const auto& strip = world.screen->fruitMergeTutIcons;
    // Checked with ASSERT because the loop below relies on the strip's length: icon i stands for
    // kind i + 1, from 1 to 11.
    ASSERT_EQ(strip.size(), 11u);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        EXPECT_EQ(strip[i]->sprite.texture, book->Of(IconOf(world, TypeFruit(i + 1))).texture) << i;
    }
}

// Walks through the banner's life by adding up run time: it overshoots at 0.2 s, rests at normal
// size by 0.45 s, is still opaque at 1.85 s and has faded out by 2.75 s.
TEST(ScreenInGameTest, ComboBannerShowsAboveOneAndPlaysItsAnimationAndLight) {
    PlayWorld world;
    world.NewGame();
    SpriteRenderer* banner = world.screen->comboTextInGame;
    SkeletonAnimation* light = world.screen->comboBoneEffect;
    Transform& t = banner->Owner().transform;

    // A count of 1 is a plain merge and must leave the banner off.
    world.field->comboCount = 1;
    world.screen->SetTextCombo();
    EXPECT_FALSE(banner->Owner().ActiveSelf());

    world.field->comboCount = 3;
    world.screen->SetTextCombo();
    EXPECT_TRUE(banner->Owner().ActiveSelf());
    EXPECT_TRUE(banner->sprite.IsValid());
    // Read before another frame has run, so this is the value the call itself sets and not a step
    // of the animation.
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.0f);
    EXPECT_EQ(banner->color, Color::White());
    ASSERT_TRUE(light->Owner().ActiveSelf());
    auto entry = light->State().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), hud::LIGHT_FX_ANIMATION);
    // The light plays once per combo; a looping entry would keep flashing behind a banner that has
    // faded.
    EXPECT_FALSE(entry->Loop());
    EXPECT_DOUBLE_EQ(entry->TrackTime(), 0.0);

    world.RunSeconds(0.2f);
    // At the peak the banner is stretched unevenly, 1.3 wide against 1.2 high, hence the separate
    // checks for x and y.
    EXPECT_NEAR(t.LocalScale().x, 1.3f, 0.05f);
    EXPECT_NEAR(t.LocalScale().y, 1.2f, 0.05f);
    world.RunSeconds(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 0.01f);
    world.RunSeconds(1.4f);
    EXPECT_FLOAT_EQ(banner->color.a, 1.0f);  // held through the wait
    world.RunSeconds(0.9f);
    EXPECT_NEAR(banner->color.a, 0.0f, 0.01f);
    EXPECT_TRUE(banner->Owner().ActiveSelf());  // faded, not switched off

    // A second combo restarts from scale 0; a combo of 1 hides what still shows.
    world.screen->SetTextCombo();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.0f);
    EXPECT_EQ(banner->color, Color::White());
    // Stops a tenth of a second in, so hiding has to work on a banner and a light that are still
    // animating.
    world.RunSeconds(0.1f);
    world.field->comboCount = 0;
    world.screen->SetTextCombo();
    EXPECT_FALSE(banner->Owner().ActiveSelf());
    EXPECT_FALSE(light->Owner().ActiveSelf());

    // A new game hides both as well.
    world.field->comboCount = 99;  // past the last row: the last row's banner
    world.screen->SetTextCombo();
    EXPECT_TRUE(banner->Owner().ActiveSelf());
    world.screen->SetNewGame();
    EXPECT_FALSE(banner->Owner().ActiveSelf());
}

// Follows the four helpers through an empty board, a board with a fruit, an armed pick and a shape
// change. Being pressable, showing the available icon and blocking raycasts are separate states,
// and they do not always change together.
TEST(ScreenInGameTest, HelpersAreOffOnAnEmptyBoardAndWhileAPickIsPendingButTheArmedOne) {
    PlayWorld world;
    world.NewGame();
    auto helpers = world.screen->Helpers();
    ASSERT_EQ(helpers.size(), 4u);
    // True only when every helper agrees, in both its button and its icon. allUsable(false)
    // therefore means that all are off, which is stronger than the opposite of allUsable(true).
    auto allUsable = [&](bool usable) {
        for (BaseHelper* h : helpers) {
            if (h->button->Interactable() != usable) return false;
            const Sprite& want = usable ? h->availableSprite : h->unAvailableSprite;
            if (h->helperIcon->sprite.texture != want.texture) return false;
        }
        return true;
    };
    world.screen->UpdateStatusHelper();
    EXPECT_TRUE(allUsable(false));

    // One fruit on the board is enough to make the helpers usable, once the status is refreshed.
    world.PlaceFruit(TypeFruit::T3, {0.0f, -6.0f, 0.0f});
    world.screen->UpdateStatusHelper();
    EXPECT_TRUE(allUsable(true));

    // An armed pick leaves only its own helper pressable (to cancel it).
    world.field->OnExplosiveHelperUse();
    // The others let the pick through to fruits lying behind them.
    for (BaseHelper* h : helpers) {
        const bool armed = h->helperType == HelperType::Bomb;
        EXPECT_EQ(h->button->Interactable(), armed);
        EXPECT_EQ(h->Owner().GetComponent<CanvasGroup>()->blocksRaycasts, armed);
    }
    // Cancelling has to give the raycasts back to all helpers, or those that let the pick through
    // would stay deaf to presses.
    world.field->CancelHelperPick();
    for (BaseHelper* h : helpers)
        EXPECT_TRUE(h->Owner().GetComponent<CanvasGroup>()->blocksRaycasts);

    world.screen->UpdateStatusHelper();
    // Set by hand to stand for a running shape change; the screen's own calls are then tested
    // without one.
    world.field->inChangeShape = true;
    world.screen->DisableButtonForChangeShape();
    for (BaseHelper* h : helpers) {
        EXPECT_FALSE(h->button->Interactable());
        EXPECT_EQ(h->helperIcon->sprite.texture, h->availableSprite.texture);  // no icon change
    }
    // The fruit is still on the board, so a refresh that ignored the flag would switch the buttons
    // on again in the middle of the change.
    world.screen->UpdateStatusHelper();  // ignored during the change
    EXPECT_FALSE(helpers[0]->button->Interactable());
    world.field->inChangeShape = false;
    world.screen->EnableButtonForChangeShape();
    EXPECT_TRUE(allUsable(true));
}

// The plus sign stands for a stock of zero or less and the counter for a positive one, never both.
// The count text is written in either case, so -1 gives "-1" even though its badge is hidden.
TEST(ScreenInGameTest, HelperBadgesShowTheStock) {
    struct Case {
        int stock;
        bool plus;
        bool count;
        const char* text;
    };
    for (const Case& c : {Case{-1, true, false, "-1"}, Case{0, true, false, "0"},
                          Case{1, false, true, "1"}, Case{12, false, true, "12"}}) {
        SCOPED_TRACE(c.stock);
        PlayWorld world(
            {.configure = [&c](Game&, PlayerSecret& p) { p.numberUseShakeHelper = c.stock; }});
        world.NewGame();
        world.screen->UpdateStatusHelper();
        // The screen keeps the button; the helper logic is another component on the same object.
        BaseHelper* shake = world.screen->shakeHelper->Owner().GetComponent<BaseHelper>();
        EXPECT_EQ(shake->UseCount(), c.stock);
        EXPECT_EQ(shake->plusIcon->ActiveSelf(), c.plus);
        EXPECT_EQ(shake->countIcon->ActiveSelf(), c.count);
        EXPECT_EQ(shake->countText->text, c.text);
    }
}

// Stocks are chosen so that each helper takes another path: Upgrade has 0 and leads to the offer,
// Clear has 2 and acts at once, Bomb has 1 and waits for a pick.
TEST(ScreenInGameTest, HelperClicksSpendAndStartAndAnEmptyStockOpensTheOffer) {
    // Declared before the world so that it is destroyed after it; the pool keeps just a pointer to
    // it.
    AddHelperProbe offer;
    PlayWorld world({.configure = [](Game&, PlayerSecret& p) {
        p.numberUseClearHelper = 2;
        p.numberUseBombHelper = 1;
        p.numberUseUpgradeHelper = 0;
    }});
    Pool::Set<IAddHelperPopup>(&offer);
    world.NewGame();
    world.RunFrames(2);
    // One small and one large fruit, so that Clear can be seen to take the T2 and leave the T8.
    world.PlaceFruit(TypeFruit::T2, {-2.0f, -7.0f, 0.0f});
    world.PlaceFruit(TypeFruit::T8, {2.0f, -6.0f, 0.0f});
    world.screen->UpdateStatusHelper();

    // With nothing in stock the click is still accepted, but it prepares and shows the offer and
    // leaves the stock at 0.
    ASSERT_TRUE(world.screen->upgradeHelper->Click());
    EXPECT_EQ(offer.setups, (std::vector<HelperType>{HelperType::Upgrade}));
    EXPECT_EQ(offer.shows, 1);
    EXPECT_FALSE(offer.text.empty());
    EXPECT_EQ(world.player->numberUseUpgradeHelper, 0);

    // Clear is part of the core rules: spent, and the small fruit goes.
    ASSERT_TRUE(world.screen->clearHelper->Click());
    EXPECT_EQ(world.player->numberUseClearHelper, 1);
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T2), 0);
    EXPECT_EQ(world.CountOnBoard(TypeFruit::T8), 1);
    BaseHelper* clear = world.screen->clearHelper->Owner().GetComponent<BaseHelper>();
    EXPECT_EQ(clear->countText->text, "1");

    // The Bomb is paid for when pressed and arms its pick.
    world.screen->UpdateStatusHelper();
    ASSERT_TRUE(world.screen->explosiveHelper->Click());
    EXPECT_EQ(world.player->numberUseBombHelper, 0);
    EXPECT_TRUE(world.field->inScreenHelperChooseFruit);

    // While the fruit is being picked every other helper click is ignored...
    clear->OnButtonClick();
    EXPECT_EQ(world.player->numberUseClearHelper, 1);
    world.screen->upgradeHelper->Owner().GetComponent<BaseHelper>()->OnButtonClick();
    EXPECT_EQ(offer.shows, 1);
    EXPECT_FALSE(world.screen->clearHelper->IsInteractable());
    // ...and the armed one cancels the pick and gives the Bomb back.
    ASSERT_TRUE(world.screen->explosiveHelper->Click());
    EXPECT_FALSE(world.field->inScreenHelperChooseFruit);
    EXPECT_EQ(world.player->numberUseBombHelper, 1);
    EXPECT_FALSE(world.screen->IsPickPanelShown());
    // The probe is local to this test, so the pool must let go of it before it is destroyed, or
    // later tests would find a dangling pointer.
    Pool::Set(&typeid(IAddHelperPopup), nullptr);
}

TEST(ScreenInGameTest, MenuOpensTheInGameMenuUnlessAFruitIsBeingPicked) {
    PopupSettingInGame* menu = nullptr;
    PlayWorld world({.extraScreens = [&](SceneObject& canvas) {
        menu = AddTestScreen<PopupSettingInGame>(canvas, "PopupSettingInGame");
    }});
    world.NewGame();
    world.screen->SetSelectFruitHelperPanelActive(true);
    world.screen->EnableScreenHelperSelectText(true, "PICK A FRUIT TO UPGRADE!");
    EXPECT_TRUE(world.screen->selectFruitHelperText->Owner().ActiveSelf());
    EXPECT_EQ(world.screen->selectFruitHelperText->text, "PICK A FRUIT TO UPGRADE!");
    // The button itself takes the press, so Click returns true; it is the screen that refuses to
    // open the menu while the selection panel is up. Calling OpenMenu directly must be refused
    // too.
    ASSERT_TRUE(world.screen->btnMenu->Click());
    world.screen->OpenMenu();
    EXPECT_FALSE(menu->IsShow());

    world.screen->SetSelectFruitHelperPanelActive(false);
    // Switching the text off with an empty string hides the label without overwriting what it
    // said.
    world.screen->EnableScreenHelperSelectText(false, {});
    EXPECT_FALSE(world.screen->selectFruitHelperText->Owner().ActiveSelf());
    EXPECT_EQ(world.screen->selectFruitHelperText->text, "PICK A FRUIT TO UPGRADE!");  // kept
    world.screen->btnMenu->Click();
    EXPECT_TRUE(menu->IsShow());
    EXPECT_EQ(world.field->GameState.Get(), menu);

    // On a desktop Escape does what the menu button does (through the touch control, which
    // listens only while the game is in front).
    menu->Hide();
    // Lets the popup finish hiding and the game come back to the front, since Escape is not
    // listened for before that.
    world.RunSeconds(0.4f);
    ASSERT_EQ(world.field->GameState.Get(), world.screen);
    // The key goes down before the frame that reads it and up after it. Without the release the
    // key would still count as held afterwards.
    Input::FeedKeyDown(KeyCode::Escape);
    world.RunFrames(1);
    Input::FeedKeyUp(KeyCode::Escape);
    EXPECT_TRUE(menu->IsShow());
}

TEST(ScreenInGameTest, HudKeepsClearOfTheDeviceCutOuts) {
    PlayWorld world;
    world.NewGame();
    world.RunFrames(1);
    auto* menuRect = world.screen->btnMenu->Owner().GetComponent<RectTransform>();
    auto* helperRect = world.screen->clearHelper->Owner().GetComponent<RectTransform>();
    // Measured without cut-outs, so the checks below test how far each widget moved and do not
    // depend on its place in the layout.
    const Rect menuBefore = menuRect->LayoutRect();
    const Rect helperBefore = helperRect->LayoutRect();
    // A notch of 60 pixels on top and a home bar of 40 below, on the 540 x 960 output (half
    // the canvas reference): 120 and 80 canvas units.
    Screen::SetSafeArea({0.0f, 60.0f, 540.0f, 860.0f});
    // The new safe area reaches the layout when a frame runs.
    world.RunFrames(1);
    // The safe area starts 60 pixels from the top and is 860 high, which leaves 960 - 60 - 860 =
    // 40 at the bottom. Layout y points up, so the menu's top edge drops by 120 units and the
    // helper's lower edge rises by 80.
    EXPECT_NEAR(menuRect->LayoutRect().YMax(), menuBefore.YMax() - 120.0f, 0.5f);
    EXPECT_NEAR(helperRect->LayoutRect().y, helperBefore.y + 80.0f, 0.5f);
    // The dim overlay still covers the whole screen.
    world.screen->SetSelectFruitHelperPanelActive(true);
    EXPECT_NEAR(world.screen->selectFruitHelperBlackPanel->Owner()
                    .GetComponent<RectTransform>()
                    ->LayoutRect()
                    .h,
                menuRect->RootCanvas()->Size().y, 0.5f);
    // The safe area is global state; left in place it would shift the layout in the tests that
    // follow.
    Screen::ClearSafeArea();
}

// This world is built without the extra menu screen, so the click finds nothing to open and the
// game must stay in front.
TEST(ScreenInGameTest, MenuWithoutAnInGameMenuDoesNothing) {
    PlayWorld world;
    world.NewGame();
    world.screen->btnMenu->Click();
    EXPECT_EQ(world.field->GameState.Get(), world.screen);
}

TEST(ScreenInGameTest, DeveloperWinAndLoseButtonsExistOnlyInDevelopment) {
    {
        PlayWorld world({.development = true});
        world.NewGame();
        ASSERT_NE(world.screen->btnLevelWin, nullptr);
        ASSERT_NE(world.screen->btnLevelLose, nullptr);
        EXPECT_TRUE(world.screen->btnLevelWin->Owner().ActiveInHierarchy());
        // Drops what starting the game recorded, so the counts below come from the two clicks
        // alone.
        world.events->Clear();
        world.screen->btnLevelWin->Click();
        world.screen->btnLevelLose->Click();
        EXPECT_EQ(world.events->Count(EventList::GamePlay::LEVEL_WIN), 1);
        EXPECT_EQ(world.events->Count(EventList::GamePlay::LEVEL_LOSE), 1);
    }
    {
        PlayWorld world;
        world.NewGame();
        EXPECT_EQ(world.screen->btnLevelWin, nullptr);
        EXPECT_EQ(world.screen->btnLevelLose, nullptr);
        // Looks in the object tree as well, since a null pointer alone would not rule out a button
        // left on screen.
        EXPECT_EQ(world.screen->Owner().FindChild("SafeArea/BtnLevelWin"), nullptr);
    }
}

// The mode is entered by raising its event instead of starting a normal game. The display call
// takes the goal, the merged count and a zero-based fruit index, so index 4 shows the icon of T5.
TEST(ScreenInGameTest, DailyChallengePanelShowsGoalProgressAndTheAskedFruit) {
    auto book = std::make_shared<PictureBook>();
    PlayWorld world({.configure = [book](Game&, PlayerSecret&) { UsePictureBook(book); }});
    EventController::RaiseEvent(EventList::GamePlay::DAILY_CHALLENGE);
    world.screen->UpdateDailyChallengeDisplay(12, 3, 4);
    EXPECT_EQ(world.screen->challengeGoalText->text, "Goal: 12");
    EXPECT_EQ(world.screen->dailyChallengeCurrentMergedText->text, "3");
    EXPECT_EQ(world.screen->dailyChallengeCurrentFruitIcon->sprite.texture,
              book->Of(IconOf(world, TypeFruit::T5)).texture);
    // An index past the theme's list leaves the icon alone but must not stop the count from moving
    // on from 3 to 4.
    world.screen->UpdateDailyChallengeDisplay(12, 4, 99);  // no such entry: the icon stays
    EXPECT_EQ(world.screen->dailyChallengeCurrentFruitIcon->sprite.texture,
              book->Of(IconOf(world, TypeFruit::T5)).texture);
    EXPECT_EQ(world.screen->dailyChallengeCurrentMergedText->text, "4");
}

}  // namespace vyr::test
