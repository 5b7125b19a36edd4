/*
 * Checks the gate that holds back the game's start until consent is settled, either by the ad
 * SDK's judgement or by the player. Build sets up the hub over the simulated SDK and then creates
 * the gate in the same scene, and Run steps frames until the spinner, panel or start state
 * changes. Answers are kept in PlayerPrefs, so destroying the scene, calling Restart and building
 * again shows what the next launch makes of them.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "platform/ui/Button.h"
#include "services/ConsentController.h"
#include "services/ConsentMock.h"
#include "services/ConsentRecord.h"

namespace vyr::test {
namespace {

/// The hub under the bus, and the consent gate beside it (outside the bus, which it holds off),
/// over the desktop ad SDK, whose consent judgement and start time the test sets.
class ConsentTest : public ServicesTest {
protected:
    void Build(bool consentApplies, double sdkStartSeconds = 0.2,
               const std::function<void(ServicesStartup&)>& change = {}) {
        game = std::make_unique<HubScene>(
            [&, consentApplies, sdkStartSeconds](ServicesController& hub) {
                ServicesStartup startup = RepositoryStartup();
                startup.settings.adNetwork.consentApplies = consentApplies;
                startup.settings.adNetwork.initLatencySeconds = sdkStartSeconds;
                startup.config->privacyPolicy = "https://vyr.invalid/privacy";
                // Runs after the defaults and before Setup, so a test can still alter the
                // configuration the hub receives.
                if (change) change(startup);
                SdkClients clients;
                clients.browser = [this](const std::vector<std::string>& argv) {
                    // Stands in for the browser: the last argument is the address, which is noted
                    // instead of opened.
                    opened.push_back(argv.back());
                    return LaunchOutcome::Started;
                };
                hub.Setup(startup.config, startup.settings, std::move(clients));
                // The gate is built after Setup, when the hub already has its configuration and
                // clients.
                BuildGate(hub.GetScene());
            });
    }
    void BuildGate(Scene& scene) {
        // Spinner and panel are children of the canvas, and the buttons are children of the panel,
        // so switching off a parent hides what is below it.
        SceneObject* canvas = scene.CreateObject("ConsentCanvas");
        gate = scene.CreateObject("ConsentController")->AddComponent<ConsentController>();
        // The timeout test depends on this value: it expects no panel after 1.5 seconds and one by
        // 2.5 seconds.
        gate->waitSeconds = 2.0f;
        gate->canvasConsent = canvas;
        gate->loadingObj = scene.CreateObject("Loading", canvas);
        gate->panelConsent = scene.CreateObject("Panel", canvas);
        gate->btnConsentURL =
            scene.CreateObject("Privacy", gate->panelConsent.Get())->AddComponent<Button>();
        gate->btnAccept =
            scene.CreateObject("Accept", gate->panelConsent.Get())->AddComponent<Button>();
        gate->btnDecline =
            scene.CreateObject("Decline", gate->panelConsent.Get())->AddComponent<Button>();
    }
    bool Started() const { return game->hub->isInitAwake; }
    // Asks for the state in the hierarchy, so a panel under a switched-off canvas counts as
    // hidden.
    bool PanelShown() const { return gate->panelConsent.Get()->ActiveInHierarchy(); }
    bool SpinnerShown() const { return gate->loadingObj.Get()->ActiveInHierarchy(); }
    /// Frames of 1/60 s until `done`, at most `seconds`.
    bool Run(const std::function<bool()>& done, float seconds) {
        return RunUntil(*game->runner, done, seconds);
    }

    std::unique_ptr<HubScene> game;
    ConsentController* gate = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ConsentTest, WhereConsentDoesNotApplyTheSpinnerWaitsForTheSdkThenTheGameStarts) {
    Build(false, 0.2);
    EXPECT_FALSE(Started());
    EXPECT_TRUE(SpinnerShown());
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(Run([&] { return Started(); }, 1.0f));
    EXPECT_FALSE(gate->canvasConsent.Get()->ActiveSelf());
    EXPECT_FALSE(PlayerPrefs::Store().HasKey(ConsentRecord::IS_ACCEPT_CONSENT))
        << "not applying is not consent";
    // The exemption has a key of its own. It allows tracking but is no answer from the player, so
    // the panel can still be shown later.
    EXPECT_TRUE(PlayerPrefs::Store().HasKey(ConsentRecord::CONSENT_NOT_REQUIRED));
    EXPECT_TRUE(ConsentRecord::AllowsTracking());

    // After a move into a consent region, the next start asks.
    game.reset();
    Restart();
    Build(true, 0.2);
    ASSERT_TRUE(Run([&] { return PanelShown(); }, 1.0f));
    EXPECT_FALSE(Started());
    // The exemption stored by the first launch no longer allows tracking once consent applies.
    EXPECT_FALSE(ConsentRecord::AllowsTracking());
}

TEST_F(ConsentTest, WhereConsentAppliesThePanelAsksAndAcceptOpensTheGameForGood) {
    Build(true);
    ASSERT_TRUE(Run([&] { return PanelShown(); }, 1.0f));
    EXPECT_FALSE(SpinnerShown());
    gate->btnConsentURL.Get()->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://vyr.invalid/privacy"});
    EXPECT_TRUE(PanelShown()) << "the policy leaves the panel up";
    // Half a second of frames shows that waiting alone does not open the game.
    game->Frames(30);
    EXPECT_FALSE(Started());
    gate->btnAccept.Get()->Click();
    // No frame is stepped after the click, so the start has to happen within the click itself.
    EXPECT_TRUE(Started());
    EXPECT_EQ(ConsentRecord::PlayerAnswer(), ConsentAnswer::Given);
    EXPECT_TRUE(ConsentRecord::AllowsTracking());

    game.reset();
    Restart();  // saved at once: the reopened store has it
    Build(true);
    // Checked before any frame is stepped: a stored answer opens the gate without waiting for the
    // SDK.
    EXPECT_TRUE(Started()) << "the next launch passes at once";
    EXPECT_FALSE(PanelShown());
}

TEST_F(ConsentTest, DeclineOpensTheGameWithTrackingOffAndIsNotAskedAgain) {
    Build(true);
    ASSERT_TRUE(Run([&] { return PanelShown(); }, 1.0f));
    gate->btnDecline.Get()->Click();
    EXPECT_TRUE(Started());
    EXPECT_EQ(ConsentRecord::PlayerAnswer(), ConsentAnswer::Declined);
    EXPECT_FALSE(ConsentRecord::AllowsTracking());
    auto sharing = Records("adjust", "third_party_sharing");
    ASSERT_FALSE(sharing.empty());
    // The last record is the one in force, whatever was written before it.
    EXPECT_FALSE(sharing.back()["enabled"]);

    game.reset();
    Restart();
    Build(true);
    EXPECT_TRUE(Started());
    EXPECT_EQ(ConsentRecord::PlayerAnswer(), ConsentAnswer::Declined);
}

TEST_F(ConsentTest, ASdkThatNeverAnswersOrCannotStartLeavesTheChoiceToThePanel) {
    // The SDK would need 1000 seconds to start, so the gate's own two-second limit decides.
    Build(false, 1000.0);
    EXPECT_FALSE(Run([&] { return PanelShown(); }, 1.5f)) << "still waiting";
    ASSERT_TRUE(Run([&] { return PanelShown(); }, 1.0f)) << "the wait ran out";
    EXPECT_TRUE(log.Has(LogLevel::Warning, "The consent check did not answer"));

    game.reset();
    Restart();
    // An id made only of spaces is treated as missing. The panel is then up without any frame
    // being stepped, since there is no SDK to wait for.
    Build(false, 0.2, [](ServicesStartup& s) { s.config->ApplovinConfig.android.appID = "  "; });
    EXPECT_TRUE(PanelShown()) << "no SDK key: asked at once";
    EXPECT_TRUE(log.Has(LogLevel::Error, "Applovin ID null, cannot init SDK for Consent"));
    gate->btnAccept.Get()->Click();
    EXPECT_TRUE(Started());
}

TEST_F(ConsentTest, TheDevelopmentSubstituteAsksAFreshInstall) {
    Application::SetDevelopment(true);
    ConsentMock consent;
    std::vector<ConsentAnswer> answers;
    // Nothing is stored yet, so the first answer is Ask. Each later check reports the choice set
    // just before it.
    consent.CheckConsent([&](ConsentAnswer a) { answers.push_back(a); });
    consent.SetDeclineConsent();
    consent.CheckConsent([&](ConsentAnswer a) { answers.push_back(a); });
    consent.SetAcceptConsent();
    consent.CheckConsent([&](ConsentAnswer a) { answers.push_back(a); });
    EXPECT_EQ(answers, (std::vector<ConsentAnswer>{ConsentAnswer::Ask, ConsentAnswer::Declined,
                                                   ConsentAnswer::Given}));
    // Accepting removes the earlier refusal, so the two answers are not stored side by side.
    EXPECT_FALSE(PlayerPrefs::Store().HasKey(ConsentRecord::IS_DECLINE_CONSENT));
}

}  // namespace
}  // namespace vyr::test
