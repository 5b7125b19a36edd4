/*
 * Checks how an install is put into an A/B test group and how that group then shapes the game's
 * options. The first half works on the module alone, with a draw function supplied by the test, so
 * the chosen group can be worked out by hand. The second half starts a service hub with the
 * controller and looks at the applied options, the raised event and the analytics records.
 * Assignments live in the player preferences, so what an earlier step stored affects what a later
 * one reads.
 */
#include <gtest/gtest.h>

#include <random>

#include "framework/Game.h"
#include "framework/GameSwitches.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerPrefsModule.h"
#include "persistence/PlayerSecret.h"
#include "services/ABTestController.h"
#include "services/AnalyticABTestModule.h"
#include "services/ServicesTestSupport.h"

namespace vyr::test {
namespace {

// An active test with two equally weighted groups, named after the key with _v0 and _v1. Tests
// change single fields of it to set up their case.
ABTestConfig TwoGroups(std::string key = "AB_20240101") {
    ABTestConfig test;
    test.KeyName = key;
    test.IsActive = true;
    test.ListEventsAB = {key + "_v0", key + "_v1"};
    test.ListRandomRatio = {1, 1};
    return test;
}

class AbTestModuleTest : public ServicesTest {
protected:
    JsonDotNetModule json;
    // Built from json, which must therefore stay declared above it.
    PlayerPrefsModule plain{json};
    std::vector<std::string> assigned;
    // Passed to SetUpTest as its callback and collects the name of each group handed out, so an
    // empty list means nothing was assigned.
    std::function<void(const std::string&)> record = [this](const std::string& group) {
        assigned.push_back(group);
    };
};

TEST(AbTestWeights, TheFirstGroupWhoseRunningSumReachesTheDrawIsChosen) {
    // The running sums are 0, 3 and 4. A draw of 0.0 already equals the first sum, yet group 1 is
    // expected, so a group of weight 0 is passed over. 3.0 still belongs to group 1 and 3.01 goes
    // to group 2.
    const std::vector<int32_t> weights = {0, 3, 1};
    const struct {
        double r;
        int group;
    } cases[] = {{0.0, 1}, {2.9, 1}, {3.0, 1}, {3.01, 2}, {4.0, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(AnalyticABTestModule::PickByWeight(weights, c.r), c.group) << c.r;
    }
    // With no weight at all there is nothing to choose, which is reported as -1.
    EXPECT_EQ(AnalyticABTestModule::PickByWeight({0, 0}, 0.0), -1);
}

TEST_F(AbTestModuleTest, WeightsZeroThreeOneNeverPickTheFirstGroupAndTheSecondThreeTimesInFour) {
    ABTestConfig test = TwoGroups();
    test.ListEventsAB.push_back("AB_20240101_v2");
    test.ListRandomRatio = {0, 3, 1};
    std::vector<ABTestConfig> configs = {test};
    // The fixed seed makes the 4000 draws the same on repeated runs.
    std::mt19937 engine(7);
    // The supplied draw lies between 0 and 1 and is scaled to the sum of the weights, 4 here, so
    // group 1 gets 3 / 4 of the installs.
    AnalyticABTestModule module(
        plain, configs, [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); });
    int counts[3] = {0, 0, 0};
    for (int install = 0; install < 4000; ++install) {
        // Forgetting the stored group makes the next pass count as another install; otherwise the
        // first assignment would be kept throughout.
        PlayerPrefs::Store().DeleteKey(test.KeyName);
        module.SetUpTest(configs[0], true, {});
        ++counts[module.GetValue(test.KeyName, -9)];
    }
    EXPECT_EQ(counts[0], 0);
    // The standard deviation of this share over 4000 draws is about 0.007, so a tolerance of 0.03
    // leaves ample room for chance.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(counts[1] + counts[2], 4000);
    // A single weight of 0 is allowed and merely warned about, unlike weights that sum to 0, which
    // make the test invalid.
    EXPECT_TRUE(log.Has(LogLevel::Warning, "AB ratio = 0: AB_20240101,AB_20240101_v0 (warning)"));
}

TEST_F(AbTestModuleTest, AnInstallIsAssignedOnceAndReadsItsGroupBack) {
    std::vector<ABTestConfig> configs = {TwoGroups()};
    // A draw of 0.9 on a total weight of 2 gives 1.8. The running sums are 1 and 2, so group 1 is
    // chosen.
    AnalyticABTestModule module(plain, configs, [] { return 0.9; });
    module.SetUpTest(configs[0], true, record);
    // The repeated call finds the stored group and does not report a second assignment.
    module.SetUpTest(configs[0], true, record);
    EXPECT_EQ(assigned, std::vector<std::string>{"AB_20240101_v1"});
    EXPECT_EQ(module.GetValue("AB_20240101", 0), 1);
    EXPECT_EQ(PlayerPrefs::Store().GetInt("VerAB_20240101", 0), 1);

    // Stored values outside the groups: wrapped, negative ones as they are.
    module.SetValue("AB_20240101", 5);
    EXPECT_EQ(module.GetValue("AB_20240101", 0), 1);
    module.SetValue("AB_20240101", -1);
    EXPECT_EQ(module.GetValue("AB_20240101", 0), -1);
    // A key naming no test reads the plain store with the caller's default.
    EXPECT_EQ(module.GetValue("SomethingElse", 42), 42);
}

TEST_F(AbTestModuleTest, AForcedGroupIsStoredAndReadWhateverIsStored) {
    std::vector<ABTestConfig> configs = {TwoGroups()};
    configs[0].IsForceValue = true;
    configs[0].ForceValue = 1;
    // A draw of 0.0 would pick group 0, so the 1 stored below can come only from the forced value.
    AnalyticABTestModule module(plain, configs, [] { return 0.0; });
    module.SetUpTest(configs[0], true, record);
    EXPECT_EQ(PlayerPrefs::Store().GetInt("AB_20240101", -5), 1);
    // Overwriting the stored value changes nothing for readers, because the forced group wins at
    // reading time too.
    module.SetValue("AB_20240101", 0);
    EXPECT_EQ(module.GetValue("AB_20240101", 0), 1);
}

TEST_F(AbTestModuleTest, TestsThatDoNotTakeTheInstallAssignNothing) {
    // Three different reasons to pass over an install: the test is inactive, it takes new installs
    // only, or it has no groups.
    std::vector<ABTestConfig> configs = {TwoGroups("AB_20240101"), TwoGroups("AB_20240202"),
                                         TwoGroups("AB_20240303")};
    configs[0].IsActive = false;
    configs[1].IsOnlyNewInstall = true;
    configs[2].ListEventsAB.clear();
    configs[2].ListRandomRatio.clear();
    AnalyticABTestModule module(plain, configs, [] { return 0.5; });
    // The second argument says whether this is a new install; false is what shuts out the test
    // limited to new ones.
    for (const ABTestConfig& test : configs) module.SetUpTest(test, false, record);
    EXPECT_TRUE(assigned.empty());
    EXPECT_FALSE(module.HasValue("AB_20240101"));
    EXPECT_FALSE(module.HasValue("AB_20240202"));
}

TEST_F(AbTestModuleTest, AnInvalidTestIsLoggedAndSkippedWhileTheOthersRun) {
    // Each case spoils one rule of an otherwise valid test and gives the error to be logged. The
    // messages end with the test's key, except where the key itself is blank.
    const struct {
        const char* name;
        std::function<void(ABTestConfig&)> breakIt;
        const char* error;
    } cases[] = {
        {"blank key", [](ABTestConfig& t) { t.KeyName = " "; }, "AB Key name is empty"},
        {"blank group", [](ABTestConfig& t) { t.ListEventsAB[1] = ""; },
         "AB event name is empty:AB_20240101"},
        {"repeated group", [](ABTestConfig& t) { t.ListEventsAB[1] = t.ListEventsAB[0]; },
         "AB Duplicate event name:AB_20240101"},
        {"sizes differ", [](ABTestConfig& t) { t.ListRandomRatio.push_back(1); },
         "AB Event array and ratio array are not same size:AB_20240101"},
        {"weights sum to 0",
         [](ABTestConfig& t) {
             t.ListRandomRatio = {0, 0};
         },
         "AB Sum ratio = 0:AB_20240101"},
        {"unknown switch",
         [](ABTestConfig& t) { t.groupSwitches["AB_20240101_v1"] = {"teleport"}; },
         "AB Unknown feature switch teleport:AB_20240101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::vector<ABTestConfig> configs = {TwoGroups("AB_20240101"), TwoGroups("AB_20240202")};
        // Just the first test is spoiled, and before the module is built. The second stays intact
        // to show that one bad entry does not hold up the rest.
        c.breakIt(configs[0]);
        AnalyticABTestModule module(plain, configs, [] { return 0.1; });
        assigned.clear();
        for (const ABTestConfig& test : configs) module.SetUpTest(test, true, record);
        EXPECT_TRUE(log.Has(LogLevel::Error, c.error));
        EXPECT_EQ(module.GetConfig(configs[0].KeyName), nullptr);
        // A draw of 0.1 on a total of 2 gives 0.2, which falls in group 0 of the intact test.
        EXPECT_EQ(assigned, std::vector<std::string>{"AB_20240202_v0"});
    }
}

TEST(AbTestNames, DatesVersionsAndActionNamesComeFromTheNames) {
    ABTestConfig test = TwoGroups("AB_20241014");
    // The date is the number after "AB_" and the version the number after "_v", so keys and group
    // names must keep that form.
    EXPECT_EQ(test.Date(), 20241014);
    EXPECT_EQ(ABTestConfig::GetVersion("AB_20241014_v12"), 12);
    EXPECT_EQ(test.GetAbTestDate("AB_20241014_v1").FullVersion(), "AB_20241014_v1");
    EXPECT_EQ(test.GetUpdateAbTestAction(), "UpdateAb20241014");
    // A custom action name replaces the one made from the date.
    test.customResultAction = "Custom";
    EXPECT_EQ(test.GetResultAbTestAction(), "Custom");
    // With no platform set the test accepts Android. Once set, names are compared without regard
    // to case.
    EXPECT_TRUE(test.IsPlatform("Android"));
    test.platform = "ios";
    EXPECT_FALSE(test.IsPlatform("android"));
    EXPECT_TRUE(test.IsPlatform("IOS"));
}

/// The hub with the A/B test controller under the bus, as the game scene has them.
class AbTestControllerTest : public ServicesTest {
protected:
    // Starts a fresh hub scene. The player data goes into the pool first, and change edits the
    // repository's configuration before Setup receives it. The two frames at the end give the
    // controller time to start and apply a test.
    void Build(const std::function<void(ServicesConfig&)>& change = {}) {
        Pool::Set(std::make_shared<PlayerSecret>());
        game = std::make_unique<HubScene>([&](ServicesController& hub) {
            ServicesStartup startup = RepositoryStartup();
            if (change) change(*startup.config);
            hub.Setup(startup.config, startup.settings);
            // The scene owns the controller, so this pointer is valid only until game is reset,
            // and the next Build replaces it.
            controller = hub.GetScene()
                             .CreateObject("ABTestController", hub.Owner().Parent())
                             ->AddComponent<ABTestController>();
        });
        game->Frames(2);
    }
    std::unique_ptr<HubScene> game;
    ABTestController* controller = nullptr;
};

TEST_F(AbTestControllerTest, EveryStartRebuildsTheGameOptionsWithTheDesignDefaults) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        // The old scene has to be gone before the restart, or it would live on into the next run.
        game.reset();
        Restart();
        Build();
        const Game* options = Pool::Get<Game>();
        EXPECT_EQ(options->timeDelayFullAds, 30.0f);
        EXPECT_EQ(options->timeDelayFullAdsLong, 120.0f);
        EXPECT_FALSE(options->blockAdsFirstLevel);
        for (const GameSwitches::Entry& entry : GameSwitches::All()) {
            // The member is a pointer to a field of Game, so the loop covers the whole switch
            // table and picks up switches added to it later.
            EXPECT_FALSE(options->*(entry.member)) << entry.name << " is off as shipped";
        }
        // The probe is created anew with the scene, so the count is 1 in the second run as well.
        EXPECT_EQ(game->probe->Count(EventList::GamePlay::APPLY_AB_TEST), 1);
        ASSERT_NE(controller->AppliedTest(), nullptr);
        EXPECT_EQ(controller->AppliedTest()->KeyName, "AB_20220414");
        EXPECT_EQ(Pool::Get<PlayerSecret>()->dictUserVersion[Application::Version()],
                  "AB_20220414_v0");
    }
}

TEST_F(AbTestControllerTest, AGroupTurnsOnTheSwitchesItNamesAndForcingAGroupAppliesAgain) {
    Build([](ServicesConfig& config) {
        ABTestConfig test = TwoGroups("AB_20250101");
        // All the weight is on group 0, so the draw cannot matter and the switches of group 1 stay
        // off until it is forced.
        test.ListRandomRatio = {1, 0};
        test.groupSwitches["AB_20250101_v1"] = {"freeze", "shapes"};
        config.abTestConfigs.push_back(test);
    });
    ASSERT_EQ(controller->AppliedTest()->KeyName, "AB_20250101");
    EXPECT_FALSE(Pool::Get<Game>()->isFruitFreeze) << "group 0 turns nothing on";

    controller->ForceGroup(1);
    // The options are fetched again after forcing the group instead of keeping a pointer from
    // before.
    const Game* options = Pool::Get<Game>();
    EXPECT_TRUE(options->isFruitFreeze);
    EXPECT_TRUE(options->isHaveVariousShape);
    EXPECT_FALSE(options->isControlV2);
    EXPECT_EQ(options->abVersion, 1);
    // Values the group does not touch still have their defaults after the second application.
    EXPECT_EQ(options->timeDelayFullAds, 30.0f);
    // One event comes from the start and one from ForceGroup.
    EXPECT_EQ(game->probe->Count(EventList::GamePlay::APPLY_AB_TEST), 2);

    // The forced test is stored and chosen at the next start, whatever else is assigned.
    controller->ForceTest("AB_20220414");
    game.reset();
    Restart();
    // The added test has to be supplied again, since Build begins from the repository's
    // configuration.
    Build([](ServicesConfig& config) { config.abTestConfigs.push_back(TwoGroups("AB_20250101")); });
    EXPECT_EQ(controller->AppliedTest()->KeyName, "AB_20220414");
}

TEST_F(AbTestControllerTest, WithoutAnActiveTestTheDefaultsHoldAndAWarningSaysSo) {
    Build([](ServicesConfig& config) {
        for (ABTestConfig& test : config.abTestConfigs) test.IsActive = false;
    });
    EXPECT_EQ(controller->AppliedTest(), nullptr);
    EXPECT_EQ(Pool::Get<Game>()->timeDelayFullAds, 30.0f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "ApplyAbTest found no AB test"));
    // The event is raised even without a test, so listeners waiting for the options still hear of
    // them.
    EXPECT_EQ(game->probe->Count(EventList::GamePlay::APPLY_AB_TEST), 1);
}

TEST_F(AbTestControllerTest, AnInvalidTestInTheConfigurationDoesNotStopTheGame) {
    Build([](ServicesConfig& config) {
        ABTestConfig broken = TwoGroups("AB_20250101");
        // Weights that sum to 0 make the added test invalid, so the shipped one is applied in its
        // place.
        broken.ListRandomRatio = {0, 0};
        config.abTestConfigs.push_back(broken);
    });
    EXPECT_TRUE(log.Has(LogLevel::Error, "AB Sum ratio = 0:AB_20250101"));
    ASSERT_NE(controller->AppliedTest(), nullptr);
    EXPECT_EQ(controller->AppliedTest()->KeyName, "AB_20220414");
}

TEST_F(AbTestControllerTest, TheAssignmentIsPushedWithItsVersionAndSetAsTheUserProperty) {
    Build([](ServicesConfig& config) {
        ABTestConfig test = TwoGroups("AB_20250101");
        // Group 1 holds all the weight, which makes the version pushed below certain.
        test.ListRandomRatio = {0, 1};
        config.abTestConfigs.push_back(test);
    });
    game->Frames(5);
    auto pushed = Events("firebase", "AB_20250101");
    // Exactly one push is expected, even though seven frames have run by now.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(ParamsOf(pushed[0])["version"], "AB_20250101_v1");
    EXPECT_TRUE(log.Has(LogLevel::Info, "AbTest event value:1"));
    EXPECT_FALSE(Records("firebase", "user_property").empty());
}

}  // namespace
}  // namespace vyr::test
