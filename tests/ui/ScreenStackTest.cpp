/*
 * Checks how the UI group keeps its stack of screens: which are shown, which has focus, which is
 * in front and whether the game is paused. Each test builds its own canvas, then calls Show and
 * Hide on screens or ShowScreen and HideScreen on the group, and reads the state back. Popups,
 * effects and page moves finish over time, so calls alternate with Seconds or Frames to look at
 * the state both during and after a change. Where the order of hooks matters, Watch writes them
 * into a Journal that is compared as a whole.
 */
#include <map>
#include <sstream>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/EffectUI.h"
#include "ui/PopupNavigateUI.h"

namespace vyr::test {

namespace {

/// A screen that, like the in-game screen, does not pause the game.
class NonPausingScreen : public ScreenUI {
public:
    bool IS_PAUSE_GAME() const override { return false; }
};

/// A navigation page (home, collection).
class NavPage : public PopupNavigateUI {};

// Turns the state of the stack into short strings, so that a scenario can list its expectations as
// text and a failed comparison can be read without a debugger.
class ScreenStackTest : public UiTest {
protected:
    /// Home and Shop are plain screens, Pop1 and Pop2 popups, in this hierarchy order.
    void BuildStack(bool homeAndShopActive = false) {
        // The order of these calls decides more than the output of Names and Orders: when two
        // shown screens have the same show order, the earlier one gets the front.
        Build([&](SceneObject& canvas) {
            screens["Home"] = AddScreen<ScreenUI>(canvas, "Home", homeAndShopActive);
            screens["Shop"] = AddScreen<ScreenUI>(canvas, "Shop", homeAndShopActive);
            screens["Pop1"] = AddPopup<BasePopup>(canvas, "Pop1");
            screens["Pop2"] = AddPopup<BasePopup>(canvas, "Pop2");
        });
    }

    // Null gives an empty string and a screen that is not in the map gives "?", so nothing in
    // front and an unexpected screen in front look different in a failure.
    std::string NameOf(const Component* screen) const {
        for (const auto& [name, s] : screens) {
            if (s == screen) return name;
        }
        return screen ? "?" : "";
    }
    // Lists in hierarchy order, comma separated.
    template <class Pred>
    std::string Names(Pred&& pred) const {
        std::string out;
        for (ScreenUI* s : ui->ListScreen()) {
            if (!pred(*s)) continue;
            if (!out.empty()) out += ',';
            out += NameOf(s);
        }
        return out;
    }
    std::string Orders() const {
        std::string out;
        for (ScreenUI* s : ui->ListScreen()) {
            // Order 0 means never numbered or reset, and is left out. A hidden screen that keeps
            // its number is still listed, which is how the scenarios see that Hide does not reset
            // it.
            if (s->ShowOrder() == 0) continue;
            if (!out.empty()) out += ',';
            out += NameOf(s) + "=" + std::to_string(s->ShowOrder());
        }
        return out;
    }

    // An operation is a verb and one word: a screen name, or a number of seconds for "wait", as in
    // "wait 0.35". The lower-case verbs call the screen itself, while ShowScreen and HideScreen go
    // through the group, which also changes what happens to the show order.
    void Run(const std::string& op) {
        std::istringstream in(op);
        std::string verb, name;
        in >> verb >> name;
        if (verb == "wait") {
            Seconds(std::stof(name));
            return;
        }
        // A name missing from the map throws here, so a typing error in a scenario fails at once
        // instead of adding a null screen.
        ScreenUI* s = screens.at(name);
        if (verb == "show") s->Show();
        if (verb == "hide") s->Hide();
        if (verb == "ShowScreen") ui->ShowScreen(s);
        if (verb == "HideScreen") ui->HideScreen(s, false);
    }

    std::map<std::string, ScreenUI*> screens;
};

// One operation and the state expected right after it. The front is a single name, shown and
// focused are comma-separated names, and orders are pairs such as "Home=1,Pop1=2".
struct Step {
    const char* op;
    const char* front;
    const char* shown;
    const char* focused;
    const char* orders;
};

struct Scenario {
    const char* name;
    bool homeAndShopActive;
    std::vector<Step> steps;
};

}  // namespace

TEST_F(ScreenStackTest, OrderFocusAndFrontFollowTheStackRules) {
    // A new order is the number of screens shown at that moment, the new one included, and not a
    // running counter. With Home and Shop already active Pop1 gets 3, and once Home is hidden Shop
    // gets 1 again. Equal orders can therefore occur, as in "Home=2,Pop1=2", where Home wins the
    // front by its place in the hierarchy.
    const std::vector<Scenario> scenarios = {
        {"a popup over home gives the front back when its scale-out ends, not at the click",
         false,
         {{"show Home", "Home", "Home", "Home", "Home=1"},
          {"show Pop1", "Pop1", "Home,Pop1", "Pop1", "Home=1,Pop1=2"},
          {"hide Pop1", "Pop1", "Home", "", "Home=1,Pop1=2"},
          {"wait 0.2", "Pop1", "Home", "", "Home=1,Pop1=2"},
          {"wait 0.15", "Home", "Home", "Home", "Home=1,Pop1=2"}}},
        {"showing a shown plain screen only moves the front",
         false,
         {{"show Home", "Home", "Home", "Home", "Home=1"},
          {"show Shop", "Shop", "Home,Shop", "Shop", "Home=1,Shop=2"},
          {"show Home", "Home", "Home,Shop", "Shop", "Home=1,Shop=2"}}},
        {"screens active in the scene count as shown with order 0; ties go to the earliest",
         true,
         {{"show Pop1", "Pop1", "Home,Shop,Pop1", "Pop1", "Pop1=3"},
          {"hide Pop1", "Pop1", "Home,Shop", "", "Pop1=3"},
          {"wait 0.35", "Home", "Home,Shop", "Home", "Pop1=3"}}},
        {"only HideScreen resets the order, and only of a shown screen",
         false,
         {{"show Home", "Home", "Home", "Home", "Home=1"},
          {"hide Home", "Home", "", "", "Home=1"},
          {"HideScreen Home", "Home", "", "", "Home=1"},
          {"show Shop", "Shop", "Shop", "Shop", "Home=1,Shop=1"},
          {"HideScreen Shop", "Shop", "", "", "Home=1"}}},
        {"a shown popup shown again replays and takes a new order",
         false,
         {{"show Pop1", "Pop1", "Pop1", "Pop1", "Pop1=1"},
          {"show Home", "Home", "Home,Pop1", "Home", "Home=2,Pop1=1"},
          {"show Pop1", "Pop1", "Home,Pop1", "Pop1", "Home=2,Pop1=2"},
          {"show Pop2", "Pop2", "Home,Pop1,Pop2", "Pop2", "Home=2,Pop1=2,Pop2=3"},
          {"hide Pop2", "Pop2", "Home,Pop1", "", "Home=2,Pop1=2,Pop2=3"},
          {"wait 0.35", "Home", "Home,Pop1", "Home", "Home=2,Pop1=2,Pop2=3"}}},
        {"hiding the last shown screen leaves the front where it was",
         false,
         {{"show Pop1", "Pop1", "Pop1", "Pop1", "Pop1=1"},
          {"hide Pop1", "Pop1", "", "", "Pop1=1"},
          {"wait 0.35", "Pop1", "", "", "Pop1=1"}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // Gives every scenario a fresh fixture. The first TearDown closes the SetUp that the
        // framework ran, and the last SetUp is closed by the framework's own TearDown, so the
        // pairs stay balanced.
        TearDown();
        SetUp();
        // The old pointers belong to the fixture just torn down and must not be looked up again.
        screens.clear();
        BuildStack(scenario.homeAndShopActive);
        for (const Step& step : scenario.steps) {
            SCOPED_TRACE(step.op);
            Run(step.op);
            // Front, shown and focused are compared separately because they can differ: a popup
            // that is scaling out is still in front but neither shown nor focused, and showing a
            // shown screen again moves the front without the focus.
            EXPECT_EQ(NameOf(Front()), step.front);
            EXPECT_EQ(Names([](ScreenUI& s) { return s.IsShow(); }), step.shown);
            EXPECT_EQ(Names([](ScreenUI& s) { return s.IsFocus(); }), step.focused);
            EXPECT_EQ(Orders(), step.orders);
        }
    }
}

TEST_F(ScreenStackTest, PlainScreenHooksRunInOrderWithTheirFocusCause) {
    BuildStack();
    // The flag after a focus entry is true when the screen's own Show or Hide caused the change.
    // It is false when another screen caused it or when the object was switched with SetActive.
    Journal journal;
    Watch(*screens["Home"], "Home", journal);
    Watch(*screens["Shop"], "Shop", journal);

    // A plain screen has nothing to wait for, so onShowDone is heard within the same call and even
    // before onShow. An animated popup reports onShow first and the end later.
    screens["Home"]->Show();
    screens["Shop"]->Show();
    // The stack's own listeners come first: focus leaves Home before Shop's onShow is heard.
    EXPECT_EQ(journal,
              (Journal{"Home onShowDone", "Home onShow", "Home focus+ true", "Shop onShowDone",
                       "Home focus- false", "Shop onShow", "Shop focus+ true"}));

    journal.clear();
    screens["Shop"]->Show();  // already shown: only the front moves
    EXPECT_TRUE(journal.empty());

    screens["Shop"]->Hide();
    EXPECT_EQ(journal,
              (Journal{"Home focus+ false", "Shop onHideDone", "Shop onHide", "Shop focus- true"}));
    // Without a scale-out to wait for, the front is back at Home as soon as Hide returns.
    EXPECT_EQ(Front(), screens["Home"]);

    journal.clear();
    screens["Shop"]->Hide();  // hidden: nothing
    EXPECT_TRUE(journal.empty());

    // Switching the object directly still runs all the hooks and moves the focus, in the same
    // order as Show and Hide. Only the cause differs: each focus entry below carries false.
    screens["Shop"]->SetActive(true);
    screens["Shop"]->SetActive(false);
    EXPECT_EQ(journal, (Journal{"Shop onShowDone", "Home focus- false", "Shop onShow",
                                "Shop focus+ false", "Home focus+ false", "Shop onHideDone",
                                "Shop onHide", "Shop focus- false"}));
    EXPECT_FALSE(screens["Shop"]->Owner().ActiveSelf());
}

TEST_F(ScreenStackTest, PopupScalesInAndOutAndAHideDuringTheScaleInShrinksFromWhereItIs) {
    BuildStack();
    // The cast relies on BuildStack having created Pop1 as a BasePopup.
    auto* popup = static_cast<BasePopup*>(screens["Pop1"]);
    Journal journal;
    Watch(*popup, "Pop1", journal);
    Transform& panel = popup->mainPanel->transform;

    popup->Show();
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(popup->blackPanel->ActiveSelf());
    // The panel starts from scale 0 within the call, so no frame can show it at full size before
    // it grows. The object and its backdrop are already switched on.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.0f);
    EXPECT_EQ(journal, (Journal{"Pop1 onShow", "Pop1 focus+ true"}));
    Seconds(0.2f);
    // Measured and not assumed, because the hide has to start from the scale the panel really has
    // at this point.
    const float midway = panel.LocalScale().x;
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 1.0f);

    journal.clear();
    popup->Hide();
    // Hiding and loss of focus are reported at once, while onHideDone has to wait until the
    // scale-out has ended.
    EXPECT_EQ(journal, (Journal{"Pop1 onHide", "Pop1 focus- true"}));
    Frames(1);
    EXPECT_LE(panel.LocalScale().x, midway + 0.05f);  // no jump back to full size
    EXPECT_TRUE(popup->Owner().ActiveSelf());         // still scaling out
    Seconds(0.35f);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_EQ(journal, (Journal{"Pop1 onHide", "Pop1 focus- true", "Pop1 onHideDone"}));
    // A scale-in that was cut short must not report its end, not even after the popup has gone.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Pop1 onShowDone"), 0);
}

TEST_F(ScreenStackTest, PopupWithoutAnimationOrBackdropSwitchesAtOnceAndItsCloseButtonHidesIt) {
    Button* close = nullptr;
    Build([&](SceneObject& canvas) {
        auto* popup = AddPopup<BasePopup>(canvas, "Plain");
        popup->isHaveAnim = false;
        popup->isShowBlackPanel = false;
        SceneObject* closeObject = canvas.GetScene().CreateObject("Close", popup->mainPanel);
        closeObject->AddComponent<RectTransform>();
        closeObject->AddComponent<Image>();
        close = closeObject->AddComponent<Button>();
        // The test binds no click handler of its own, so the popup has to connect this button to
        // its hide by itself.
        popup->btnClose = close;
        screens["Plain"] = popup;
    });
    auto* popup = static_cast<BasePopup*>(screens["Plain"]);
    Journal journal;
    Watch(*popup, "Plain", journal);
    popup->Show();
    // With the animation off, a popup reports like a plain screen: done first, then onShow and
    // focus, all within the call. The panel is at full scale from the start.
    EXPECT_EQ(journal, (Journal{"Plain onShowDone", "Plain onShow", "Plain focus+ true"}));
    EXPECT_FALSE(popup->blackPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->mainPanel->transform.LocalScale().x, 1.0f);

    journal.clear();
    ASSERT_TRUE(close->Click());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_EQ(journal, (Journal{"Plain onHideDone", "Plain onHide", "Plain focus- true"}));
}

TEST_F(ScreenStackTest, OneShotButtonRunsOnceAndComesBackWithTheNextShow) {
    Button* button = nullptr;
    Build([&](SceneObject& canvas) {
        auto* screen = AddScreen<ScreenUI>(canvas, "Home");
        SceneObject* object = canvas.GetScene().CreateObject("Once", &screen->Owner());
        object->AddComponent<RectTransform>();
        object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        // Buttons in this list are switched off by their own click and switched on again when the
        // screen is next shown.
        screen->listButtonHideOnClick.push_back(button);
        screens["Home"] = screen;
    });
    ScreenUI* screen = screens["Home"];
    int runs = 0;
    screen->SetEvent(button, [&runs] { ++runs; });
    screen->Show();
    button->Click();
    // The first click has already switched the button off, so this one must not run the callback
    // and the count stays at 1.
    button->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(button->Owner().ActiveSelf());
    screen->Hide();
    screen->Show();
    EXPECT_TRUE(button->Owner().ActiveSelf());
    button->Click();
    EXPECT_EQ(runs, 2);

    // A plain binding replaces every earlier listener and tolerates a null button.
    Button* plain = button;
    // Off the list the button is an ordinary one, but the last click left its object switched off,
    // so it has to be switched on by hand.
    screen->listButtonHideOnClick.clear();
    plain->Owner().SetActive(true);
    // The qualified name picks the base class version, which does not hide the button.
    screen->ScreenBehaviour::SetEvent(plain, [&runs] { runs += 10; });
    plain->Click();
    // From 2 the new listener alone gives 12; had the earlier one stayed bound as well, the result
    // would be 13.
    EXPECT_EQ(runs, 12);
    EXPECT_TRUE(plain->Owner().ActiveSelf());
    // There is nothing to compare here: the call only has to return without touching the null
    // button.
    screen->SetEvent(nullptr, [] {});
}

TEST_F(ScreenStackTest, ShowScreenHidesWhatTheScreenAsksForFirst) {
    BuildStack();
    ScreenUI* home = screens["Home"];
    ScreenUI* shop = screens["Shop"];
    ScreenUI* pop1 = screens["Pop1"];
    ScreenUI* pop2 = screens["Pop2"];
    home->Show();
    pop1->Show();
    pop2->Show();

    shop->listHideNoEffect = {home};
    shop->listHideHaveEffect = {pop1, shop /* not shown yet: left alone */};
    // Home, Pop1 and Pop2 hold orders 1, 2 and 3. Home and Pop1 are hidden first and reset to 0,
    // so Shop joins Pop2 alone and gets 2. Shop takes the front for now, but Pop2 keeps the higher
    // order 3, which decides once Pop1 has finished scaling out.
    ui->ShowScreen(shop);
    EXPECT_FALSE(home->IsShow());
    EXPECT_FALSE(home->Owner().ActiveSelf());  // at once
    EXPECT_EQ(home->ShowOrder(), 0);
    // Pop1 stops counting as shown at once, although its object stays active until the scale-out
    // ends.
    EXPECT_FALSE(pop1->IsShow());
    EXPECT_TRUE(pop1->Owner().ActiveSelf());  // scaling out
    EXPECT_EQ(pop1->ShowOrder(), 0);
    EXPECT_TRUE(pop2->IsShow());
    EXPECT_TRUE(shop->IsShow());
    EXPECT_EQ(Front(), shop);
    Seconds(0.35f);
    EXPECT_FALSE(pop1->Owner().ActiveSelf());
    // Pop2 still shown with the highest order: the end of Pop1's hide hands it the front.
    EXPECT_EQ(Front(), pop2);

    // With this flag the group hides whatever else is shown before it numbers the screen, so Home
    // is the only one left and gets order 1. Pop2 goes at once, without its scale-out.
    home->isHideAllOtherScreen = true;
    ui->ShowScreen(home);
    EXPECT_EQ(ui->CountScreenShowing(), 1);
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(home->ShowOrder(), 1);
    EXPECT_FALSE(pop2->Owner().ActiveSelf());
    // A null screen is accepted and the call simply returns.
    ui->ShowScreen(nullptr);
}

TEST_F(ScreenStackTest, OnlyAShownPausingScreenPausesTheGame) {
    NonPausingScreen* game = nullptr;
    Build([&](SceneObject& canvas) {
        game = AddScreen<NonPausingScreen>(canvas, "Game");
        screens["Pop1"] = AddPopup<BasePopup>(canvas, "Pop1");
    });
    // Both screens are built but inactive, and a screen that is not shown does not pause, whatever
    // its type.
    EXPECT_FALSE(ui->IsPauseGame());
    game->Show();
    EXPECT_FALSE(ui->IsPauseGame());
    screens["Pop1"]->Show();
    EXPECT_TRUE(ui->IsPauseGame());
    EXPECT_EQ(Front(), screens["Pop1"]);
    screens["Pop1"]->Hide();
    EXPECT_FALSE(ui->IsPauseGame());  // hidden from the start of its hide
    // Pause and front end at different times: the game runs again from the start of the hide,
    // while the popup stays in front until its scale-out is over.
    EXPECT_EQ(Front(), screens["Pop1"]);
    Seconds(0.35f);
    EXPECT_EQ(Front(), game);
}

TEST_F(ScreenStackTest, EffectsFadeAndSlideAndEndWithTheObjectInItsFinalState) {
    ScreenUI* faded = nullptr;
    ScreenUI* slid = nullptr;
    Build([&](SceneObject& canvas) {
        faded = AddScreen<ScreenUI>(canvas, "Faded");
        // Showing and hiding each need an effect component of their own, told apart by the action.
        for (auto action : {EffectUI::ActionType::SHOW, EffectUI::ActionType::HIDE}) {
            auto* effect = faded->Owner().AddComponent<EffectUI>();
            effect->action = action;
            effect->effect = EffectUI::EffectType::GROUP_CANVAS_FADE;
            effect->time = 0.5f;
        }
        slid = AddScreen<ScreenUI>(canvas, "Slid");
        for (auto action : {EffectUI::ActionType::SHOW, EffectUI::ActionType::HIDE}) {
            auto* effect = slid->Owner().AddComponent<EffectUI>();
            effect->action = action;
            effect->effect = EffectUI::EffectType::SLIDE_RIGHT_LEFT;
        }
        // An earlier instant SHOW effect on the slid screen is overruled by the last one.
        auto* first = slid->Owner().AddComponent<EffectUI>();
        first->action = EffectUI::ActionType::SHOW;
        first->effect = EffectUI::EffectType::INSTANTLY;
        auto* last = slid->Owner().AddComponent<EffectUI>();
        last->action = EffectUI::ActionType::SHOW;
        last->effect = EffectUI::EffectType::SLIDE_RIGHT_LEFT;
    });
    Journal journal;
    Watch(*faded, "Faded", journal);

    faded->Show();
    // The test adds no CanvasGroup of its own; one has to be there as soon as Show has begun the
    // fade, at alpha 0.
    auto* group = faded->Owner().GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(journal, (Journal{"Faded onShow", "Faded focus+ true"}));
    // This is half of the 0.5 seconds. The wide bounds only ask that the fade is under way, so
    // they hold for different easing curves.
    Seconds(0.25f);
    EXPECT_GT(group->alpha, 0.05f);
    EXPECT_LT(group->alpha, 0.95f);
    // Together 0.55 seconds, just past the end, so alpha must be exactly 1 and the end reported.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(journal.back(), "Faded onShowDone");

    faded->Hide();
    Seconds(0.25f);
    // The object has to stay active while it fades out, or it would vanish at the first step.
    EXPECT_TRUE(faded->Owner().ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(faded->Owner().ActiveSelf());
    EXPECT_EQ(journal.back(), "Faded onHideDone");

    auto* rect = slid->Owner().GetComponent<RectTransform>();
    // Taken before the slide, which rewrites the anchors and size of this rectangle.
    const float width = rect->Size().x;
    ASSERT_GT(width, 0.0f);
    slid->Show();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, width);  // enters from the right
    // The slide moves both anchors to the centre and keeps the width as an explicit size. The x
    // position is then an offset from the centre: plus one width lies just beyond the right edge,
    // 0 fills the screen and minus one width lies just beyond the left edge.
    EXPECT_EQ(rect->anchorMin, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rect->sizeDelta.x, width);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    slid->Hide();
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -width);  // leaves to the left
    EXPECT_FALSE(slid->Owner().ActiveSelf());
}

TEST_F(ScreenStackTest, NavigationPageStaysShownWhileItSlidesOutAndBringsTheHomeBars) {
    NavPage* page = nullptr;
    SceneObject* topBar = nullptr;
    SceneObject* bottomBar = nullptr;
    Build([&](SceneObject& canvas) {
        page = AddScreen<NavPage>(canvas, "Page");
        // The page moves this panel and not itself, so the distance below comes from the page's
        // rectangle and the position from the panel's.
        page->mainPanel = canvas.GetScene().CreateObject("Panel", &page->Owner());
        page->mainPanel->AddComponent<RectTransform>()->StretchToParent();
        screens["Shop"] = AddScreen<ScreenUI>(canvas, "Shop");
        topBar = canvas.GetScene().CreateObject("TopBar", &canvas);
        bottomBar = canvas.GetScene().CreateObject("BottomBar", &canvas);
        bottomBar->AddComponent<RectTransform>();
    });
    // The group has to know the bars before the first Show, since showing a screen is what
    // switches them: on for a navigation page, off for a plain screen.
    ui->topCurrencyBar = topBar;
    ui->bottomBar = bottomBar->GetComponent<RectTransform>();

    page->Show();
    EXPECT_TRUE(topBar->ActiveSelf());
    EXPECT_TRUE(bottomBar->ActiveSelf());
    screens["Shop"]->Show();
    EXPECT_FALSE(topBar->ActiveSelf());
    EXPECT_FALSE(bottomBar->ActiveSelf());

    auto* panel = page->mainPanel->GetComponent<RectTransform>();
    const float width = page->Owner().GetComponent<RectTransform>()->Size().x;
    ASSERT_GT(width, 0.0f);
    bool done = false;
    // Unlike a popup, which stops being shown when its hide begins, the page counts as shown until
    // the slide ends. It is checked at 0.15 seconds, on the way, and at 0.35 seconds, when the
    // callback has run.
    page->MoveLeftHide([&done] { done = true; });
    Seconds(0.15f);
    EXPECT_TRUE(page->IsShow());
    EXPECT_FALSE(done);
    Seconds(0.2f);
    EXPECT_FALSE(page->IsShow());
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.x, -width);

    // Places the panel one width to the right without any animation, so that the next move comes
    // in from that side although the page left to the left.
    page->SetPosRight();
    EXPECT_FLOAT_EQ(panel->anchoredPosition.x, width);
    bool shown = false;
    page->MoveMiddleShow([&shown] { shown = true; });
    Seconds(0.35f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.x, 0.0f);
    // Searching backwards from position 0 can only match at the start, so this asks whether the id
    // begins with the class name and leaves the rest of it open.
    EXPECT_EQ(page->TweenId().rfind("NavPage", 0), 0u);
}

TEST_F(ScreenStackTest, ScreensRegisterUnderTheirTypeAndAreFoundByName) {
    NavPage* page = nullptr;
    Build([&](SceneObject& canvas) {
        screens["Home"] = AddScreen<ScreenUI>(canvas, "Home", true);
        page = AddScreen<NavPage>(canvas, "Page");
    });
    EXPECT_EQ(UIGroup::Find(), ui);
    EXPECT_EQ(UIGroup::GetScreen<NavPage>(), page);
    // The lookup goes by class name and not by object name: the object is called "Page" but is
    // found as "NavPage". A name that no screen here has gives null.
    EXPECT_EQ(ui->FindScreen("NavPage"), page);
    EXPECT_EQ(ui->FindScreen("PopupContinue"), nullptr);
    EXPECT_TRUE(screens["Home"]->IsShow());  // active in the scene
    EXPECT_FALSE(page->IsShow());
    // The list counts every screen in the hierarchy, so the inactive page is included.
    EXPECT_EQ(ui->ListScreen().size(), 2u);

    auto* rect = page->Owner().GetComponent<RectTransform>();
    const Vec2 size = rect->Size();
    // The points are offsets from the centre for something as large as the page. Left and right
    // are a full width away, since half a width would leave half of it visible.
    EXPECT_EQ(page->GetScreenLeftPoint(), (Vec3{-size.x, 0, 0}));
    EXPECT_EQ(page->GetScreenRightPoint(), (Vec3{size.x, 0, 0}));
    // The top point is the upper edge plus the given offset: a height of 1000 and an offset of 10
    // give 510.
    EXPECT_EQ(page->GetScreenTopCenterPoint(10.0f), (Vec3{0, size.y * 0.5f + 10.0f, 0}));
    EXPECT_EQ(page->GetScreenMiddlePoint(), (Vec3{0, 0, 0}));
}

}  // namespace vyr::test
