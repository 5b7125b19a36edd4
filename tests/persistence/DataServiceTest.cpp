/*
 * Holds the plain and the encrypted data service to one set of expectations, on a fresh store or,
 * for the commit test, on a file in a temporary folder. The test parameter picks the service that
 * SetUp builds. Reads fall back to the caller's default when a key is absent or its value is
 * unusable, so the checks pass defaults that can be told from the stored value. A last test
 * outside the fixture covers a point where the services differ.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerPrefsModule.h"
#include "persistence/PlayerSecretJson.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

/// Both data services must follow the same contract; the table runs each test on both.
class DataServiceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        store = &test::UseFreshStore();
        if (GetParam()) {
            service = std::make_unique<SecurePlayerPrefsModule>(json);
        } else {
            service = std::make_unique<PlayerPrefsModule>(json);
        }
    }
    test::FreshEngine engine;
    test::LogCapture log;
    // Declared before service, which is built on it, so that it is still there when service is
    // destroyed.
    JsonDotNetModule json;
    std::unique_ptr<IDataService> service;
    PreferenceStore* store = nullptr;
};

TEST_P(DataServiceTest, BoolsAreIntegersWithMinusOneAsAbsent) {
    const std::pair<int, bool> stored[] = {{5, true}, {1, true}, {0, false}, {-7, true}};
    for (auto [value, expected] : stored) {
        service->SetInt("b", value);
        // The default is the opposite of the expected value, so a right answer can come only from
        // the stored number.
        EXPECT_EQ(service->GetBool("b", !expected), expected) << value;
    }
    // A stored -1 gives back whichever default is passed, although another negative number, -7,
    // reads as true.
    service->SetInt("b", -1);
    EXPECT_TRUE(service->GetBool("b", true));
    EXPECT_FALSE(service->GetBool("b", false));
    EXPECT_TRUE(service->GetBool("absent", true));
    service->SetBool("c", true);
    EXPECT_EQ(service->GetInt("c", 9), 1);
    service->SetBool("c", false);
    EXPECT_EQ(service->GetInt("c", 9), 0);
}

TEST_P(DataServiceTest, ValuesReadBackAndAbsentKeysGiveTheDefault) {
    service->SetInt("i", -42);
    service->SetFloat("f", 0.3f);
    service->SetString("s", "héllo \"quoted\"");
    EXPECT_EQ(service->GetInt("i", 0), -42);
    EXPECT_EQ(service->GetFloat("f", 0.0f), 0.3f);
    EXPECT_EQ(service->GetString("s", ""), "héllo \"quoted\"");
    EXPECT_EQ(service->GetInt("none", 8), 8);
    EXPECT_EQ(service->GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(service->GetString("none", "dflt"), "dflt");
    EXPECT_TRUE(service->HasKey("s"));
    EXPECT_FALSE(service->HasKey("none"));
    service->SetFloat("nan", NAN);
    // A stored NaN is not handed back; the reader gets its default.
    EXPECT_EQ(service->GetFloat("nan", 2.0f), 2.0f);
}

TEST_P(DataServiceTest, ObjectsAreJsonTextAndUnreadableTextGivesTheDefault) {
    PlayerSecret record;
    record.gold = 77;
    service->SetObject("PlayerData", record);
    // Only the start of the text is compared, so later fields may change without breaking this
    // check.
    EXPECT_EQ(service->GetString("PlayerData", "").rfind("{\"lastTickPlayTime\":0,", 0), 0u);
    PlayerSecret fallback;
    fallback.gold = -1;
    EXPECT_EQ(service->GetObject<PlayerSecret>("PlayerData", fallback).gold, 77);
    // The last two are valid JSON and still refused: one is a list, the other has text where gold
    // needs a number.
    const char* unreadable[] = {"", "not json", "[1,2]", "{\"gold\": \"x\"}"};
    for (const char* text : unreadable) {
        service->SetString("PlayerData", text);
        EXPECT_EQ(service->GetObject<PlayerSecret>("PlayerData", fallback).gold, -1) << text;
    }
    EXPECT_EQ(service->GetObject<PlayerSecret>("absent", fallback).gold, -1);
}

TEST_P(DataServiceTest, LoadNeverCallsBackAndNothingIsOnDiskBeforeSave) {
    bool called = false;
    service->Load([&](bool) { called = true; });
    // Code that waited for this callback would wait forever.
    EXPECT_FALSE(called);

    const test::TempFolder folder;
    // The service was built before this store was opened, yet its writes go here: it uses
    // whichever store is open at the time of the call.
    PlayerPrefs::OpenFolder(folder);
    service->SetInt("kept", 3);
    service->SetInt("lost", 4);
    EXPECT_TRUE(service->Save());
    service->SetInt("lost", 5);  // never committed
    // Opening the folder again reads the file anew, so the uncommitted 5 is gone and the saved 4
    // comes back.
    PlayerPrefs::OpenFolder(folder);
    EXPECT_EQ(service->GetInt("kept", 0), 3);
    EXPECT_EQ(service->GetInt("lost", 0), 4);
}

// Runs every test of the fixture twice and names the runs by service, so a failure shows which one
// broke.
INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, DataServiceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

TEST(DataServices, AnEmptyStringIsAKeyForThePlainServiceButAbsentForTheEncryptedOne) {
    const test::FreshEngine engine;
    test::UseFreshStore();
    JsonDotNetModule json;
    PlayerPrefsModule plain(json);
    SecurePlayerPrefsModule secure(json);
    plain.SetString("p", "");
    secure.SetString("s", "");
    EXPECT_TRUE(plain.HasKey("p"));
    EXPECT_FALSE(secure.HasKey("s"));
    // As the key counts as absent, the reader gets its default and not the text that was set.
    EXPECT_EQ(secure.GetString("s", "x"), "x");
}

}  // namespace
}  // namespace vyr
