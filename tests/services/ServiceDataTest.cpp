/*
 * Covers what the hub saves and what it is configured from. The persistence tests write through
 * one hub, call Restart and read through a second hub on the same folder. The loader tests write
 * small files into the temp folder to provoke one result each, or read the repository's own
 * configuration, so editing those assets can change the expected values here.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "persistence/JsonDotNetModule.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServiceData.h"
#include "services/ServicesConfigLoader.h"
#include "services/ServicesSettings.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;

const fs::path CONFIG_FOLDER = fs::path(VYR_SOURCE_DIR) / "assets" / "config";

// The temporary stream closes at the end of the statement, so the text is on file before the
// caller loads it. Truncating lets a test reuse a name, as the settings test does with s.json.
void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class ServiceDataTest : public ServicesTest {};

TEST_F(ServiceDataTest, ServiceDataSurvivesARestart) {
    {
        // The inner scope ends the first scene and hub before Restart resets the engine they run
        // on.
        HubScene game(WithRepositorySetup());
        ServiceData& data = game.hub->GetServiceData();
        data.isNoAds = true;
        data.timeCheckType = TimeCheckType::Mix;
        data.revTotalAd = 0.125f;
        data.dictMilestoneInter[5] = 0.5f;
        data.dictMilestoneCentRev[0.05f] = 0.1f;
        // The test makes no save call of its own, so quitting has to write the record.
        game.hub->BehaviourQuitApp();
    }
    Restart();
    HubScene game(WithRepositorySetup());
    const ServiceData& data = game.hub->GetServiceData();
    EXPECT_TRUE(data.isNoAds);
    EXPECT_EQ(data.timeCheckType, TimeCheckType::Mix);
    EXPECT_EQ(data.revTotalAd, 0.125f);
    EXPECT_EQ(data.dictMilestoneInter.at(5), 0.5f);
    // The map is keyed by float, so this lookup works only if the key's text reads back as exactly
    // the same float.
    EXPECT_EQ(data.dictMilestoneCentRev.at(0.05f), 0.1f);
    EXPECT_EQ(Pool::Get<ServiceData>(), &data);  // the live record is the registered one
    EXPECT_EQ(Pool::Get<AnalyticSaveData>(), &game.hub->GetAnalyticSaveData());
    // The cent milestones were rebuilt past the saved revenue.
    const RevMilestone& fiveCents = data.ListRevMilestones.at(1);
    EXPECT_EQ(fiveCents.eventName, "rev_all_ad_5_cent");
    // With a saved total of 0.125 and 0.1 noted for the 0.05 step, the next target is 0.1 + 0.05 =
    // 0.15. Float addition may round, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(fiveCents.value, 0.15f);
}

TEST_F(ServiceDataTest, UnreadableStoredRecordsReadAsTheirDefaultWithOneWarningEach) {
    {
        Scene scene;
        auto* hub = scene.CreateObject("Services")->AddComponent<ServicesController>();
        // Two kinds of damage: valid JSON with a member of the wrong kind, and text that is not
        // JSON at all. Both go through the encrypted service, so only the content is unreadable,
        // not the row.
        hub->DataSecure().SetString("ServiceData", R"({"isNoAds": "yes"})");
        hub->DataSecure().SetString("AnalyticEventData", "not json");
        hub->DataSecure().Save();
    }
    Restart();
    Scene scene;
    auto* hub = scene.CreateObject("Services")->AddComponent<ServicesController>();
    EXPECT_FALSE(hub->GetServiceData().isNoAds);
    EXPECT_TRUE(hub->GetAnalyticSaveData().listParam.empty());
    EXPECT_EQ(log.Messages(LogLevel::Warning, "is unreadable").size(), 2u);
    // A later save replaces them with readable records.
    hub->SaveData();
    JsonDotNetModule json;
    EXPECT_TRUE(json.FromJson<ServiceData>(hub->DataSecure().GetString("ServiceData", "")));
}

TEST_F(ServiceDataTest, TheStoredFormHasTheFieldNamesInOrderAndNoRunTimeMembers) {
    ServiceData data;
    // Fills a run-time member on purpose, so that its absence from the names below and from the
    // record read back proves it is not stored.
    data.SetDictEventParam("e", [] { return AnalyticParams{}; });
    data.dictMilestoneCentRev[0.01f] = 0.02f;
    JsonDotNetModule json;
    auto value = *json.Parse(json.ToJson(data));
    std::vector<std::string> names;
    for (const auto& [name, member] : value.items()) names.push_back(name);
    // The vectors are compared in order, so adding, renaming or moving a stored field fails here.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "isNoAds", "isNoAdsReward", "isInterFallbackForReward", "timeCheckType",
                         "revTotalAd", "revInterAd", "dictMilestoneInter", "revRewardAd",
                         "dictMilestoneReward", "revBannerAd", "dictMilestoneBanner",
                         "revInterNReward", "dictMilestoneRewardNInter", "lastRevFBPurchase",
                         "dictMilestoneCentRev", "ListRevMilestones", "m_ListSetup"}));
    // The key is written as the short text 0.01, while the value is 0.02f widened to double, which
    // gives 0.019999999552965164. Reading it back as float gives 0.02f again, as checked below.
    EXPECT_EQ(value["dictMilestoneCentRev"]["0.01"], 0.019999999552965164);
    EXPECT_EQ(value["m_ListSetup"].size(), 5u);
    auto back = json.FromJson<ServiceData>(json.ToJson(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dictMilestoneCentRev.at(0.01f), 0.02f);
    EXPECT_FALSE(back->dictCustomParams);
}

// Keeps the event tables and the authored configuration in step: changing the events in one
// without the other fails this test.
TEST_F(ServiceDataTest, TheEventTablesImportToTheAuthoredConfiguration) {
    auto tables =
        nlohmann::ordered_json::parse(ReadText(CONFIG_FOLDER / "analytic_event_table.json"));
    auto defaults = ReadEventTable(tables["default"]);
    auto marketing = ReadEventTable(tables["marketing"]);
    ASSERT_TRUE(defaults && marketing);
    AdjustAnalyticEventConfig imported;
    imported.ImportTables(*defaults, *marketing);
    std::string error;
    auto authored = LoadAdjustEventConfig(CONFIG_FOLDER / "adjust_event_config.json", error);
    ASSERT_TRUE(authored) << error;
    // Comparing the ordered JSON forms checks the written fields and the order of the entries in
    // one go.
    nlohmann::ordered_json a, b;
    to_json(a, imported);
    to_json(b, *authored);
    EXPECT_EQ(a["listData"], b["listData"]);
}

TEST_F(ServiceDataTest, TheImportTakesTheMarketingRowAndReadsShortRows) {
    AdjustAnalyticEventConfig config;
    // The first row names the columns, whose order differs between the two tables. The name
    // shared, trimmed of its spaces, is in both tables and gives one entry, the blank row gives
    // none, and short and promo_unique give one each: three in all.
    config.ImportTables(
        {{"Event", "Adjust", "Firebase"}, {" shared ", "t1", "FALSE"}, {""}, {"short"}},
        {{"Event", "Firebase", "Adjust in app revenue", "Adjust"},
         {"shared", "FALSE", "TRUE", "t2"},
         {"promo_unique", "TRUE"}});
    ASSERT_EQ(config.listData.size(), 3u);
    // The marketing row replaces the values but the entry keeps the place the default table gave
    // it.
    EXPECT_EQ(config.listData[0].gameEvent, "shared");
    EXPECT_EQ(config.listData[0].param.adjustEventId, "t2");
    EXPECT_FALSE(config.listData[0].param.isPushEventFirebase);
    EXPECT_TRUE(config.listData[0].param.isAdjustRev);
    EXPECT_TRUE(config.listData[1].param.isPushEventFirebase);  // default table: always
    // The row ends after its name, so the missing cells read as empty instead of failing the
    // import.
    EXPECT_EQ(config.listData[1].param.adjustEventId, "");
    // No column carries this flag, so it has to come from the event name.
    EXPECT_TRUE(config.listData[2].param.isUnique);
    EXPECT_TRUE(config.listData[2].param.isPushEventFirebase);
}

TEST_F(ServiceDataTest, TheConfigurationListsMilestonesByPrefix) {
    std::string error;
    auto config = LoadAdjustEventConfig(CONFIG_FOLDER / "adjust_event_config.json", error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->GetListPlayLevel(), (std::vector<int>{15, 25, 30, 40, 50}));
    EXPECT_EQ(config->GetListPlayLevelFirstTime(), (std::vector<int>{1, 2, 3, 5, 10, 20}));
    EXPECT_EQ(config->GetListInter(), (std::vector<int>{10, 20, 30, 50}));
    EXPECT_EQ(config->GetListHelperClear(), (std::vector<int>{1, 5, 10}));
    EXPECT_EQ(config->GetListRewardHelper1(), (std::vector<int>{1, 5}));
    EXPECT_EQ(config->GetListRewardHelperRainbow(), (std::vector<int>{1, 5}));
    EXPECT_EQ(config->GetListRevInter(), (std::vector<int>{1, 5}));
    EXPECT_EQ(config->GetListRevInterNReward(), std::vector<int>{10});
    // The value is the number between prefix and suffix: rev_all_ad_5_cent gives 5.
    EXPECT_EQ(config->GetListValueEvent("rev_all_ad_", "_cent"),
              (std::vector<int>{1, 5, 10, 50, 100}));

    AdjustAnalyticEventConfig dict;
    dict.listData = {{"a", {"t1", true, false, false}},
                     {"b", {"", true, false, false}},
                     {"a", {"t3", true, false, false}}};
    auto map = dict.GetDictEvent();
    // The entry b has an empty event id and is left out, and the two a entries share one key, so
    // three entries leave one.
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("a"), "t3");                             // later entries win
    // The two lookups differ on duplicates: the map gives t3 for a, this one t1.
    EXPECT_EQ(dict.GetEventParam("a")->adjustEventId, "t1");  // the first entry
}

TEST_F(ServiceDataTest, TheHubReadsTheCountMilestonesAtBinding) {
    HubScene game(WithRepositorySetup());
    const auto& lists = game.hub->DictListMilestoneAd();
    // These are the values GetListRevInter gives for the repository file, not the 10, 20, 30, 50
    // of GetListInter.
    EXPECT_EQ(lists.at(RevAdType::INTER), (std::vector<int>{1, 5}));
    // A type without milestones still has an entry, so at() finds an empty list and does not
    // throw.
    EXPECT_EQ(lists.at(RevAdType::BANNER), std::vector<int>{});
    // The colon keeps the INTER_N_REWARD line out of this match.
    EXPECT_EQ(log.Messages(LogLevel::Info, "INTER:"), std::vector<std::string>{"INTER:1,5"});
    EXPECT_EQ(log.Messages(LogLevel::Info, "INTER_N_REWARD:"),
              std::vector<std::string>{"INTER_N_REWARD:10"});
}

TEST_F(ServiceDataTest, ConfigurationErrorsNameTheFileAndMember) {
    struct Case {
        std::string services;
        // Empty when the case needs no second file.
        std::string events;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"({"IsNoAds": 1})", "", "services_config.json: member IsNoAds must be true or false"},
        {R"({"adjustEventConfig": "../x.json"})", "",
         "services_config.json: member adjustEventConfig must be a file name ending in .json in "
         "the configuration folder"},
        {R"({"adjustEventConfig": "events.json"})", R"({"listData": [{"gameEvent": 3}]})",
         "events.json: member listData[0].gameEvent has the wrong kind"},
    };
    for (const Case& c : cases) {
        // Adds the input to a failure message, as the cases share the same checks.
        SCOPED_TRACE(c.services);
        WriteFile(folder / "services_config.json", c.services);
        if (!c.events.empty()) WriteFile(folder / "events.json", c.events);
        auto result = LoadServicesConfig(folder.Path());
        EXPECT_FALSE(result);
        // The whole text is compared: it has the bare file name and the path of the member,
        // without the temp folder.
        EXPECT_EQ(result.error, c.error);
    }
    // A broken A/B test is logged and left out; the game starts on the others.
    WriteFile(folder / "services_config.json",
              R"({"abTestConfigs": [{"KeyName": "AB_1", "ListRandomRatio": "many"},
                                    {"KeyName": "AB_2"}]})");
    auto tolerant = LoadServicesConfig(folder.Path());
    ASSERT_TRUE(tolerant) << tolerant.error;
    ASSERT_EQ(tolerant.config->abTestConfigs.size(), 1u);
    EXPECT_EQ(tolerant.config->abTestConfigs[0].KeyName, "AB_2");
    // The index is the position in the file. AB_2 was second there but is at index 0 of the loaded
    // list, since the broken entry before it was dropped.
    EXPECT_TRUE(LogCapture::Has(LogLevel::Error, "abTestConfigs[0].ListRandomRatio"));

    auto repository = LoadServicesConfig(CONFIG_FOLDER);
    ASSERT_TRUE(repository) << repository.error;
    EXPECT_TRUE(repository.config->IsEditorAdsLoaded);
    EXPECT_EQ(repository.config->remoteCustomEventFirebase->keyName,
              "is_push_custom_event_firebase");
    EXPECT_EQ(repository.config->GetRemoteConfigs().size(), 1u);
    EXPECT_EQ(repository.config->GetPlatformVersion().abTest, "AB_20220414");
}

TEST_F(ServiceDataTest, SettingsComeFromTheFileWithTheEnvironmentWinning) {
    WriteFile(folder / "s.json", R"({"services": {"facebook": {"appId": "file-id"},
        "adjust": {"eventTokens": {"play_level": "tok"}}, "emailSupport": "a@file"}})");
    // The lookup is passed in, so the test does not depend on the variables of the machine. It
    // knows one name; for the others nullopt lets the file's value stand.
    auto environment = [](std::string_view name) -> std::optional<std::string> {
        if (name == "VYR_FACEBOOK_APP_ID") return "env-id";
        return std::nullopt;
    };
    auto loaded = ServicesSettings::Load(folder / "s.json", environment);
    ASSERT_TRUE(loaded.settings) << loaded.error;
    // Both sources give this id, and env-id wins over file-id.
    EXPECT_EQ(loaded.settings->facebookAppId, "env-id");
    EXPECT_EQ(loaded.settings->emailSupport, "a@file");
    EXPECT_EQ(loaded.settings->adjustEventTokens.at("play_level"), "tok");

    WriteFile(folder / "s.json", R"({"services": {"facebook": {"clientToken": 12345}}})");
    loaded = ServicesSettings::Load(folder / "s.json", environment);
    EXPECT_FALSE(loaded.settings);
    EXPECT_EQ(loaded.error, "s.json: member services.facebook.clientToken must be a string");
    // The message names the member but must not quote its value, because a client token does not
    // belong in a log.
    EXPECT_EQ(loaded.error.find("12345"), std::string::npos);

    WriteFile(folder / "s.json", R"({"encryption": {}})");
    loaded = ServicesSettings::Load(folder / "s.json", environment);
    ASSERT_TRUE(loaded.settings);
    // A file without a services section is valid and leaves the ids empty, whereas a file that
    // does not exist is an error.
    EXPECT_TRUE(loaded.settings->firebaseAppId.empty());
    EXPECT_FALSE(ServicesSettings::Load(folder / "missing.json", environment).settings);

    // The repository's settings fill the ids into the configuration.
    ServicesStartup startup = RepositoryStartup();
    EXPECT_EQ(startup.config->ApplovinConfig.android.bannerID, "devbannerandroid");
    // The token in the event list is the one the settings hold for the same event name.
    EXPECT_EQ(startup.config->adjustEventConfig->GetEventParam("game_over")->adjustEventId,
              startup.settings.adjustEventTokens.at("game_over"));
    EXPECT_EQ(startup.config->emailSupport, "support@vyr.invalid");
}

}  // namespace
}  // namespace vyr::test
