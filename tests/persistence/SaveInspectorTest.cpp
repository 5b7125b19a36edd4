/*
 * Runs the commands of SaveInspector against a fresh store and checks exit codes, printed text and
 * what is left in the store. Tests put data in by two ways: secure writes encrypted entries, while
 * store reaches the same preferences directly for plain keys and for text that does not decrypt.
 * Each command gets a new inspector and cleared streams, so a check sees the output of the latest
 * command only. Import also passes its record through a file in the temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/SaveInspector.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

class SaveInspectorTest : public ::testing::Test {
protected:
    void SetUp() override { store = &test::UseFreshStore(); }
    int Run(int (SaveInspector::*command)()) {
        out.str({});
        err.str({});
        SaveInspector inspector(out, err);
        return (inspector.*command)();
    }
    // The file is truncated and closed within the first statement, so the inspector reads the
    // whole new text and nothing of an earlier import.
    int Import(const std::string& text) {
        std::ofstream(file) << text;
        out.str({});
        err.str({});
        SaveInspector inspector(out, err);
        return inspector.Import(file);
    }

    test::FreshEngine engine;
    test::LogCapture log;
    test::TempFolder folder;
    PreferenceStore* store = nullptr;
    JsonDotNetModule json;
    // Member order matters: secure is built from json, and file below from folder, so each must
    // stay declared after the member it uses.
    SecurePlayerPrefsModule secure{json};
    std::ostringstream out, err;
    fs::path file = folder / "import.json";
};

TEST_F(SaveInspectorTest, DumpShowsDecryptedRecordsAndPlainKeysButNoSecrets) {
    PlayerSecret record;
    record.gold = 31;
    PlayerDataStorage::Write(secure, record);
    secure.SetString("ForceSetAB", "No Force Set");
    store->SetInt("ServiceFirstTime", 0);
    store->SetString("Retention.FirstTime", "2026-01-02");
    store->SetFloat("ServicesController.LAST_TOTAL_REV", 0.5f);
    // Unencrypted text under the hashed name: the entry exists but does not decrypt, which the
    // dump must tell apart from ServiceData, which was never written.
    store->SetString(SecurityPlayerPrefs::StoredKeyName("ServerUrl"), "tampered");

    EXPECT_EQ(Run(&SaveInspector::Dump), 0);
    std::string text = out.str();
    EXPECT_NE(text.find("  PlayerData: {\n      \"lastTickPlayTime\": 0,"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"gold\": 31"), std::string::npos);
    EXPECT_NE(text.find("ForceSetAB: \"No Force Set\""), std::string::npos);
    EXPECT_NE(text.find("ServiceData: (absent)"), std::string::npos);
    EXPECT_NE(text.find("ServerUrl: (stored but unreadable"), std::string::npos);
    EXPECT_NE(text.find("ServiceFirstTime = 0 (int)"), std::string::npos);
    EXPECT_NE(text.find("Retention.FirstTime = \"2026-01-02\" (string)"), std::string::npos);
    EXPECT_NE(text.find("ServicesController.LAST_TOTAL_REV = 0.5 (float)"), std::string::npos);
    // Hashed names of known keys are not listed as plain keys.
    EXPECT_EQ(text.find(SecurityPlayerPrefs::StoredKeyName("PlayerData")), std::string::npos);
    for (const char* secret :
         {test::TEST_KEY_NAME_PASSWORD, test::TEST_CIPHER_PASSWORD, test::TEST_SALT_HEX}) {
        EXPECT_EQ(text.find(secret), std::string::npos);
    }
}

TEST_F(SaveInspectorTest, ValidateReportsMissingAndMalformedMembers) {
    EXPECT_EQ(Run(&SaveInspector::Validate), 1);
    EXPECT_NE(out.str().find("PlayerData: absent"), std::string::npos);

    // Of the three problems only session makes the record unreadable, as it holds text where a
    // number belongs. An unknown member is listed as ignored, and a missing one gets its creation
    // value.
    secure.SetString("PlayerData", R"({"gold": 2, "session": "three", "extra": 1})");
    EXPECT_EQ(Run(&SaveInspector::Validate), 1);
    EXPECT_NE(out.str().find("does not read as a record: members of the wrong kind: session"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Malformed members: session"), std::string::npos);
    EXPECT_NE(out.str().find("Ignored members: extra"), std::string::npos);
    EXPECT_NE(out.str().find("Missing members (creation values used): lastTickPlayTime"),
              std::string::npos);

    // The exit code is 0 although a fruit is lost: type 40 drops that fruit from the board, while
    // the record as a whole still reads, and its missing members do not count as an error.
    secure.SetString(
        "PlayerData",
        R"({"gold": 2, "playerLevelDataSave": {"allFruitData": [{"fruitType": 40}]}})");
    EXPECT_EQ(Run(&SaveInspector::Validate), 0);
    EXPECT_NE(out.str().find("PlayerData: reads as a record"), std::string::npos);
    EXPECT_NE(out.str().find("Board: Saved fruit 0 (type 40) dropped: unknown fruit type"),
              std::string::npos);
}

TEST_F(SaveInspectorTest, ImportWritesAValidRecordAsTheGameWouldAndKeepsTheOldOne) {
    PlayerSecret old;
    old.gold = 1;
    PlayerDataStorage::Write(secure, old);
    std::string oldText = secure.GetString("PlayerData", "");
    ASSERT_EQ(Import(R"({"hammer": 6, "bestScore": 500, "unknown": true})"), 0) << err.str();
    auto stored = secure.GetObject<PlayerSecret>("PlayerData", PlayerSecret{});
    EXPECT_EQ(stored.hammer, 6);
    EXPECT_EQ(stored.bestScore, 500);
    EXPECT_EQ(stored.level, 1);  // missing: creation value
    // A zero from rfind with start 0 means the text begins with this member. The import therefore
    // stored a whole record written out anew, not the three members of the given text.
    EXPECT_EQ(secure.GetString("PlayerData", "").rfind("{\"lastTickPlayTime\":0,", 0), 0u);
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), oldText);
    EXPECT_NE(out.str().find("copied to PlayerData.Backup"), std::string::npos);

    std::string before = secure.GetString("PlayerData", "");
    EXPECT_EQ(Import(R"({"hammer": "six"})"), 1);
    EXPECT_NE(err.str().find("members of the wrong kind: hammer"), std::string::npos);
    EXPECT_EQ(Import("not json"), 1);
    EXPECT_EQ(secure.GetString("PlayerData", ""), before);  // nothing written
}

TEST_F(SaveInspectorTest, DeepOrNonUtf8StoredTextIsReportedNotACrash) {
    // 100,000 nested arrays could exhaust the stack of a reader that recurses once per level; the
    // limit of 64 has to stop it first.
    const std::string deep =
        "{\"hammer\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    secure.SetString("PlayerData", deep);
    EXPECT_EQ(Run(&SaveInspector::Validate), 1);
    EXPECT_NE(out.str().find("nests arrays and objects deeper than 64 levels"), std::string::npos)
        << out.str();
    EXPECT_EQ(Run(&SaveInspector::Dump), 0);
    EXPECT_NE(out.str().find("PlayerData: \"{\\\"hammer\\\":[[["), std::string::npos);
    // A stored text that is not UTF-8 is shown with replacement characters, not thrown on.
    secure.SetString("ForceSetAB", "caf\xC3 \xFF");
    // C3 opens a two-byte sequence but a space follows, and FF occurs nowhere in UTF-8. Each
    // becomes U+FFFD, bytes EF BF BD, and the space between them survives.
    EXPECT_EQ(Run(&SaveInspector::Dump), 0);
    EXPECT_NE(out.str().find("ForceSetAB: \"caf\xEF\xBF\xBD \xEF\xBF\xBD\""), std::string::npos)
        << out.str().substr(0, 300);

    PlayerDataStorage::Write(secure, PlayerSecret{});
    const std::string before = secure.GetString("PlayerData", "");
    EXPECT_EQ(Import(deep), 1);
    EXPECT_NE(err.str().find("deeper than 64 levels"), std::string::npos) << err.str();
    EXPECT_EQ(secure.GetString("PlayerData", ""), before);
}

TEST_F(SaveInspectorTest, ImportKeepsAStoredRecordThatDoesNotDecrypt) {
    store->SetString(SecurityPlayerPrefs::StoredKeyName("PlayerData"), "garbage==");
    ASSERT_EQ(Import(R"({"hammer": 6})"), 0) << err.str();
    EXPECT_NE(out.str().find("copied to PlayerData.Undecryptable"), std::string::npos) << out.str();
    // Read from the store and not through secure, because the copy is the raw stored text under
    // its plain name, not encrypted again.
    EXPECT_EQ(store->GetString("PlayerData.Undecryptable"), "garbage==");
    // The newly imported record is good, so the exit code is 0; the copy that does not decrypt is
    // only mentioned.
    EXPECT_EQ(Run(&SaveInspector::Validate), 0);
    EXPECT_NE(out.str().find("Undecryptable copy held under the plain key "
                             "PlayerData.Undecryptable: does not decrypt with these settings"),
              std::string::npos)
        << out.str();
}

TEST_F(SaveInspectorTest, ImportRefusesValuesNoGameCanProduceNamingEachMember) {
    PlayerDataStorage::Write(secure, PlayerSecret{});
    const std::string before = secure.GetString("PlayerData", "");
    struct Case {
        const char* record;
        const char* named;
    };
    // Gold may not go below 0 and level not below 1; a member inside the board is named with its
    // path, as in playerLevelDataSave.currentScore. One bad member refuses the whole import even
    // when another is fine, as with ticket 2 beside shard -1.
    for (const Case& c : {
             Case{R"({"gold": -5})", "gold is -5; no game makes it less than 0"},
             Case{R"({"shard": -1, "ticket": 2})", "shard is -1"},
             Case{R"({"numberUseBombHelper": -3})", "numberUseBombHelper is -3"},
             Case{R"({"numberFreeIceBreakHelper": -1})", "numberFreeIceBreakHelper is -1"},
             Case{R"({"session": -2147483648})", "session is -2147483648"},
             Case{R"({"totalScore": -10, "bestScore": -1})", "bestScore is -1"},
             Case{R"({"level": 0})", "level is 0; no game makes it less than 1"},
             Case{R"({"lastTickPlayTime": -1})", "lastTickPlayTime is -1"},
             Case{R"({"playerLevelDataSave": {"currentScore": -7}})",
                  "playerLevelDataSave.currentScore is -7"},
         }) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(Import(c.record), 1);
        EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("Nothing was written."), std::string::npos);
        EXPECT_EQ(secure.GetString("PlayerData", ""), before);
    }
    // Values a game may hold stay importable: a negative theme id, zero of everything.
    EXPECT_EQ(Import(R"({"gold": 0, "themeSelected": -1, "hammer": 2147483647})"), 0) << err.str();
}

TEST_F(SaveInspectorTest, ResetCommands) {
    store->SetInt("ABTest.AB_20220414", 1);
    PlayerDataStorage::Write(secure, PlayerSecret{});
    EXPECT_EQ(Run(&SaveInspector::ResetKeepingAbTest), 0);
    EXPECT_FALSE(secure.HasKey("PlayerData"));
    // The reset leaves a state that Validate calls empty, not absent as on a fresh store, although
    // HasKey is false here.
    EXPECT_EQ(Run(&SaveInspector::Validate), 1);
    EXPECT_NE(out.str().find("PlayerData: empty; the game starts a new record"), std::string::npos)
        << out.str();
    EXPECT_TRUE(store->HasKey("ABTest.AB_20220414"));
    EXPECT_EQ(Run(&SaveInspector::ResetAll), 0);
    // ResetAll also removes the plain ABTest key that the other reset kept.
    EXPECT_TRUE(store->Keys().empty());
}

}  // namespace
}  // namespace vyr
