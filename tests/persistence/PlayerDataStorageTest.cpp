#include <gtest/gtest.h>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerDataStorage.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr {
namespace {

class PlayerDataStorageTest : public ::testing::Test {
protected:
    void SetUp() override { store = &test::UseFreshStore(); }

    test::FreshEngine engine;
    test::LogCapture log;
    PreferenceStore* store = nullptr;
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure{json};
};

TEST_F(PlayerDataStorageTest, LoadTellsAbsentStoredAndUnreadableApart) {
    PlayerSecret fallback;
    fallback.gold = 5;
    auto absent = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(absent.source, PlayerDataStorage::Source::Absent);
    EXPECT_EQ(absent.record.gold, 5);

    // Tampered cipher text reads as absent too: there is nothing to recover from it.
    store->SetString(SecurityPlayerPrefs::StoredKeyName("PlayerData"), "garbage==");
    EXPECT_EQ(PlayerDataStorage::Load(secure, fallback).source, PlayerDataStorage::Source::Absent);

    PlayerSecret stored;
    stored.gold = 9;
    PlayerDataStorage::Write(secure, stored);
    auto loaded = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(loaded.source, PlayerDataStorage::Source::Stored);
    EXPECT_EQ(loaded.record.gold, 9);

    secure.SetString("PlayerData", "[\"not\", \"a\", \"record\"]");
    auto unreadable = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(unreadable.source, PlayerDataStorage::Source::Unreadable);
    EXPECT_EQ(unreadable.record.gold, 5);
    EXPECT_EQ(unreadable.backupKey, "PlayerData.Backup");
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), "[\"not\", \"a\", \"record\"]");
}

TEST_F(PlayerDataStorageTest, BackupsNeverOverwriteAnEarlierCopy) {
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "first"), "PlayerData.Backup");
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "first"), "PlayerData.Backup");  // no duplicate
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "second"), "PlayerData.Backup.2");
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "third"), "PlayerData.Backup.3");
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), "first");
    EXPECT_EQ(secure.GetString("PlayerData.Backup.2", ""), "second");
    for (int i = 4; i <= PlayerDataStorage::MAX_BACKUPS; ++i) {
        PlayerDataStorage::Backup(secure, "copy " + std::to_string(i));
    }
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "overflow"), "PlayerData.Backup.20");
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), "first");
}

TEST_F(PlayerDataStorageTest, ResetsClearAllOrOnlyTheRecord) {
    store->SetInt("ABTest.AB_20220414", 1);
    PlayerDataStorage::Write(secure, PlayerSecret{});
    ASSERT_TRUE(PlayerDataStorage::ResetKeepingAbTest(secure));
    EXPECT_FALSE(secure.HasKey("PlayerData"));
    EXPECT_EQ(store->GetInt("ABTest.AB_20220414", 0), 1);
    ASSERT_TRUE(PlayerDataStorage::ResetAll(secure));
    EXPECT_TRUE(store->Keys().empty());
}

}  // namespace
}  // namespace vyr
