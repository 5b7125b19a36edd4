/*
 * Runs the complete game headless and checks the simulated ads as a player meets them: the
 * rewarded panel with its countdown, the toast when no ad is ready, the banner strip's height and
 * the script command that steers outcomes. A test usually sets the outcome through Play, asks the
 * hub for an ad, then advances game time with Seconds and reads the presenter or the toast.
 * Nothing moves between those calls, since frames run only when the runner is told to. Callback
 * counters tell a granted reward from a skipped one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/Controllers.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/DesktopAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameSession.h"
#include "scene/ads/AdCommands.h"
#include "scene/ads/AdPresenter.h"
#include "services/AdsController.h"
#include "services/BannerAdsUI.h"
#include "services/ServicesController.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"
#include "ui/PopupContinue.h"
#include "ui/ToastNotify.h"
#include "ui/UIGroup.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

/// The game as `vyr --headless` starts it, with the repository's development settings: the
/// simulated ads on their overlay, the toast canvas and the `ad` command.
class AdOverlayTest : public ::testing::Test {
protected:
    // The order matters: headless mode is set before the session starts, the session needs the
    // scene, and the runner and script need both in place. The hub and presenter can be looked up
    // only once the session has built them.
    void SetUp() override {
        Application::SetHeadless(true);
        GamePaths paths;
        paths.dataDir = dataDir;
        scene = std::make_unique<Scene>();
        std::string error;
        session = GameSession::Start(*scene, GamePaths::Resolve(paths), error);
        ASSERT_TRUE(session) << error;
        // The fixed step of 1/60 s is what Seconds counts on when it turns time into frames.
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 3});
        script = std::make_unique<ScriptRunner>(*scene, *runner);
        RegisterAdCommands(*script);
        hub = Controllers::Get<ServicesController>();
        presenter = scene->FindObjectOfType<AdPresenter>();
        ASSERT_NE(presenter, nullptr);
    }
    // The session ends before the scene it was started in. The hub and presenter pointers are not
    // to be used after this.
    void TearDown() override {
        script.reset();
        session.reset();
        scene.reset();
    }
    // Returns an empty string when the script ran through, otherwise the reason it stopped, so
    // tests compare the result with "".
    std::string Play(const std::string& text) {
        std::string failure;
        script->Run(Script::Parse(text), failure);
        return failure;
    }
    // Adding 0.5 rounds to the nearest frame, as the cast alone would cut 35.999 down to 35. For
    // example, 0.6 s gives 36 frames.
    void Seconds(double seconds) { runner->RunFrames(static_cast<int64_t>(seconds * 60.0 + 0.5)); }
    /// Seconds until a rewarded ad is loaded (false when none comes in 10 s).
    bool WaitForReward() {
        return test::RunUntil(
            *runner, [this] { return hub->IsRewardLoaded(); }, 10.0f);
    }
    // Passing true includes inactive objects, which is needed because the toast's object is
    // inactive while it is not showing.
    ToastNotify* Toast() const { return scene->FindObjectOfType<ToastNotify>(true); }

    // Members are destroyed in reverse order, so the engine, the log capture and the data folder
    // declared here outlast the scene and session that use them.
    test::FreshEngine engine;
    test::LogCapture log;
    test::TempFolder dataDir;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
    std::unique_ptr<ScriptRunner> script;
    ServicesController* hub = nullptr;
    AdPresenter* presenter = nullptr;
};

// The countdown starts at 15 s. After 10 s it reads 5 with nothing granted, and another 5.5 s
// carries it past the end, where exactly one of the two callbacks has run, once.
TEST_F(AdOverlayTest, ARewardedAdShowsItsPanelAndCountdownAndGrantsWhenItRunsOut) {
    ASSERT_TRUE(WaitForReward());
    // The overlay has to present the very network the hub requests ads from, or the panel would
    // follow another one's ads.
    EXPECT_EQ(presenter->Network(), dynamic_cast<DesktopAdNetwork*>(hub->Clients().ads.get()));
    EXPECT_TRUE(presenter->bannerStrip->ActiveInHierarchy()) << "the banner strip is up";
    ASSERT_EQ(Play("ad reward complete"), "");
    int granted = 0, skipped = 0;
    ASSERT_TRUE(hub->ShowRewardAds([&] { ++granted; }, [&] { ++skipped; }, true));
    runner->RunFrames(2);
    ASSERT_TRUE(presenter->panel->ActiveInHierarchy());
    EXPECT_EQ(presenter->kindLabel->text, "Rewarded ad");
    EXPECT_EQ(presenter->countdownLabel->text, "Reward in 15s ");
    Seconds(10.0);
    EXPECT_EQ(presenter->SecondsLeft(), 5);
    EXPECT_EQ(granted, 0) << "no reward before the countdown ends";
    Seconds(5.5);
    EXPECT_FALSE(presenter->panel->ActiveInHierarchy());
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(skipped, 0);
}

TEST_F(AdOverlayTest, TheCloseButtonEndsTheAdEarlyAndEarnsNothing) {
    ASSERT_TRUE(WaitForReward());
    int granted = 0, skipped = 0;
    ASSERT_TRUE(hub->ShowRewardAds([&] { ++granted; }, [&] { ++skipped; }, true));
    Seconds(3.0);
    ASSERT_TRUE(presenter->panel->ActiveInHierarchy());
    ASSERT_TRUE(presenter->closeButton->Click());
    EXPECT_FALSE(presenter->panel->ActiveInHierarchy());
    // The panel closes within the click itself, while the callbacks are checked after 12 more
    // frames, which leaves time for a late grant to show up.
    Seconds(0.2);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(skipped, 1);

    // A scripted close ends the next one at the next frame.
    ASSERT_TRUE(WaitForReward());
    ASSERT_EQ(Play("ad close"), "");
    // The counters carry on from the first ad, so skipped goes from 1 to 2 and granted must stay
    // at 0.
    ASSERT_TRUE(hub->ShowRewardAds([&] { ++granted; }, [&] { ++skipped; }, true));
    Seconds(0.2);
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(granted, 0);
}

TEST_F(AdOverlayTest, NoAdReadyShowsOneToastThatGoesByItself) {
    // Set before any time passes, so that no ad can load first and make the request below succeed.
    ASSERT_EQ(Play("ad always nofill"), "");
    Seconds(5.0);
    ASSERT_FALSE(hub->IsRewardLoaded());
    ToastNotify* toast = Toast();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->IsShowing());
    // With no ad to show, the request returns false and neither callback may run; either one would
    // fail the test.
    EXPECT_FALSE(hub->ShowRewardAds([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); }, true));
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_TRUE(toast->Owner().ActiveInHierarchy());
    EXPECT_EQ(toast->Content(), "The ads is not ready");
    Seconds(0.6);
    // A second request within the toast's time is dropped: the first goes on, alone.
    EXPECT_FALSE(hub->ShowRewardAds([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); }, true));
    EXPECT_EQ(scene->FindObjectsOfType<ToastNotify>(true).size(), 1u);
    // This makes 1.3 s since the first request. Had the second one restarted the 1.2 s, the toast
    // would last until 1.8 s and still be showing here.
    Seconds(0.7);
    EXPECT_FALSE(toast->IsShowing()) << "gone 1.2 s after the first request";
    EXPECT_FALSE(toast->Owner().ActiveInHierarchy());
}

TEST_F(AdOverlayTest, TheNoAdToastKeepsClearOfTheButtonsOfTheContinueOffer) {
    ASSERT_EQ(Play("ad always nofill"), "");
    Seconds(1.0);
    auto* offer = UIGroup::GetScreen<PopupContinue>();
    ASSERT_NE(offer, nullptr);
    UIGroup::Find()->ShowScreen(offer);
    Seconds(0.5);
    // The button areas are read after half a second with the offer open, and before the click that
    // brings up the toast.
    std::vector<Rect> buttons;
    for (Button* button : offer->Owner().GetComponentsInChildren<Button>()) {
        buttons.push_back(button->Owner().GetComponent<RectTransform>()->ScreenRect());
    }
    ASSERT_GE(buttons.size(), 2u);  // continue and no thanks
    ASSERT_TRUE(offer->continueButton->Click());
    ToastNotify* toast = Toast();
    ASSERT_TRUE(toast->IsShowing());
    // Its place in the layout is on the offer's buttons: it was moved off it.
    EXPECT_NE(toast->Owner().transform.LocalPosition().y, 0.0f);
    int frames = 0;
    // The limit of 90 frames, 1.5 s, ends the loop even if the toast never goes away. The check
    // after it asks for more than 60 frames, so the toast was compared with the buttons for over a
    // second.
    for (; frames < 90 && toast->IsShowing(); ++frames) {
        const Rect shown = toast->Owner().GetComponent<RectTransform>()->ScreenRect();
        for (const Rect& b : buttons) {
            // Two rectangles overlap when they do so on both axes. The strict comparisons let
            // edges touch: a toast spanning y 100 to 150 is clear of a button starting at 150.
            const bool overlaps = shown.x < b.XMax() && b.x < shown.XMax() && shown.y < b.y + b.h &&
                                  b.y < shown.y + shown.h;
            ASSERT_FALSE(overlaps) << "frame " << frames;
        }
        runner->RunFrames(1);
    }
    EXPECT_GT(frames, 60);
}

TEST_F(AdOverlayTest, TheAdCommandRejectsWhatItCannotUse) {
    EXPECT_NE(Play("ad"), "");
    EXPECT_NE(Play("ad skip").find("unknown ad outcome 'skip'"), std::string::npos);
    EXPECT_NE(Play("ad reward"), "");
    EXPECT_NE(Play("ad always"), "");
    auto* network = dynamic_cast<DesktopAdNetwork*>(hub->Clients().ads.get());
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(Play("ad fill complete bogus"),
              "line 1: unknown ad outcome 'bogus'; ad takes "
              "outcomes (fill, nofill, complete, close, fail), "
              "optionally after inter or reward, or 'always "
              "OUTCOME', or 'clear'");
    // Two valid outcomes came before the bad word, so the line is checked as a whole before
    // anything is queued.
    EXPECT_EQ(network->QueuedOutcomes(), 0u) << "a bad line queues nothing";
    // Two outcomes for interstitials and one for either kind make the three counted below.
    EXPECT_EQ(Play("ad inter nofill fill\nad fail"), "");
    EXPECT_EQ(network->QueuedOutcomes(), 3u);
    EXPECT_EQ(Play("ad clear"), "");
    EXPECT_EQ(network->QueuedOutcomes(), 0u);
}

TEST_F(AdOverlayTest, BannerPlaceholdersGetTheBannersHeightWhenTheAdsStart) {
    // A placeholder a screen would carry under the UI canvas, inactive for now.
    auto* ads = scene->FindObjectOfType<AdsController>(true);
    ASSERT_NE(ads, nullptr);
    SceneObject* canvas = ads->uiRoot.Get();
    ASSERT_NE(canvas, nullptr);
    // The slot is added after the session has started but before the two seconds in which the ads
    // come up, and it must get its height even while inactive.
    SceneObject* slot = scene->CreateObject("BannerSlot", canvas);
    slot->AddComponent<RectTransform>();
    auto* placeholder = slot->AddComponent<BannerAdsUI>();
    slot->SetActive(false);
    Seconds(2.0);
    // 50 dp at density 1 on a 960-pixel-high output of a 1920-unit canvas, plus 10.
    EXPECT_FLOAT_EQ(placeholder->minHeight, 110.0f);
    // The height has to reach the rectangle as well as the layout minimum. It comes from 50 pixels
    // x 1920 / 960 = 100 units, plus the 10.
    EXPECT_FLOAT_EQ(slot->GetComponent<RectTransform>()->sizeDelta.y, 110.0f);
}

}  // namespace
}  // namespace vyr
