/*
 * Checks that a player record which cannot be read is never simply lost. Load reports one of four
 * sources: Absent, Stored, Undecryptable or Unreadable; in all but Stored the caller gets its
 * fallback record. Text that does not decrypt is copied raw to a key of the plain store, while
 * text that decrypts but is no record is backed up through the encrypting module. The copy has to
 * be made during Load, because the game's next Write replaces the record.
 */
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
    // Built on json, so it must stay declared after it.
    SecurePlayerPrefsModule secure{json};
};

TEST_F(PlayerDataStorageTest, LoadTellsAbsentStoredAndUnreadableApart) {
    PlayerSecret fallback;
    fallback.gold = 5;
    auto absent = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(absent.source, PlayerDataStorage::Source::Absent);
    EXPECT_EQ(absent.record.gold, 5);

    // Stored text that does not decrypt gives the fallback too, and is kept as it was stored.
    store->SetString(SecurityPlayerPrefs::StoredKeyName("PlayerData"), "garbage==");
    // Load itself makes the copy checked below; no separate backup call is needed.
    auto undecryptable = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(undecryptable.source, PlayerDataStorage::Source::Undecryptable);
    EXPECT_EQ(undecryptable.record.gold, 5);
    EXPECT_EQ(store->GetString("PlayerData.Undecryptable"), "garbage==");

    PlayerSecret stored;
    stored.gold = 9;
    PlayerDataStorage::Write(secure, stored);
    // Write alone is enough for a later Load to see the record; no commit with Save comes between.
    auto loaded = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(loaded.source, PlayerDataStorage::Source::Stored);
    EXPECT_EQ(loaded.record.gold, 9);

    // This is valid JSON and decrypts well, but an array is not a record, so the result is
    // Unreadable rather than Undecryptable.
    secure.SetString("PlayerData", "[\"not\", \"a\", \"record\"]");
    auto unreadable = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(unreadable.source, PlayerDataStorage::Source::Unreadable);
    EXPECT_EQ(unreadable.record.gold, 5);
    EXPECT_EQ(unreadable.backupKey, "PlayerData.Backup");
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), "[\"not\", \"a\", \"record\"]");
}

// One wrong setting in a release (or one damaged byte) must not wipe the progress it cannot read.
TEST_F(PlayerDataStorageTest, ARecordThatDoesNotDecryptIsKeptBeforeTheFirstSaveOverwritesIt) {
    EncryptionSettings right = test::TestEncryptionSettings();
    EncryptionSettings wrongCipher = right;
    // Well formed, so only the decryption can reveal that it is wrong.
    wrongCipher.cipherPassword = "0000000000000000ffffffffffffffff";
    PlayerSecret progress;
    progress.gold = 77;
    progress.bestScore = 4'321;
    PlayerDataStorage::Write(secure, progress);
    const std::string name = SecurityPlayerPrefs::StoredKeyName("PlayerData");
    const std::string original = store->GetString(name);

    std::string flipped = original;
    // An 'A' becomes 'B' and other characters become 'A', so the text always changes and stays
    // valid Base64.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    // Without its last block the cipher text ends inside the record: the padding is wrong.
    Bytes cipher = *Crypto::Base64Decode(original);
    // AES blocks are 16 bytes, so the length stays a whole number of blocks and only the padding
    // check can object.
    cipher.resize(cipher.size() - 16);
    const std::string badPadding = Crypto::Base64Encode(cipher);
    struct Case {
        const char* what;
        std::string stored;
        EncryptionSettings settings;
    };
    for (const Case& c :
         {Case{"a release with another cipher password", original, wrongCipher},
          Case{"one flipped byte", flipped, right}, Case{"a wrong padding", badPadding, right}}) {
        SCOPED_TRACE(c.what);
        store = &test::UseFreshStore();
        store->SetString(name, c.stored);
        // Stays in force for the load and the save below, so the new record is written and read
        // back with the same settings, even the wrong ones.
        SecurityPlayerPrefs::Configure(c.settings);
        // Drops messages of the previous case, which would otherwise satisfy the check for the
        // error.
        Log::ClearRecords();

        auto loaded = PlayerDataStorage::Load(secure, PlayerSecret{});
        EXPECT_EQ(loaded.source, PlayerDataStorage::Source::Undecryptable);
        EXPECT_EQ(loaded.record.gold, 0);
        ASSERT_EQ(loaded.backupKey, "PlayerData.Undecryptable");
        bool named = false;
        for (const LogRecord& record : Log::Records()) {
            // Position 0 means that the message starts with this text.
            named |= record.level == LogLevel::Error &&
                     record.message.find("PlayerData is stored but does not decrypt") == 0;
        }
        EXPECT_TRUE(named);

        // The game's first save writes a new record; the copy goes to disk with it.
        PlayerDataStorage::Write(secure, loaded.record);
        // The record's own key now holds the new save, yet the copy is still the stored text,
        // unchanged to the byte.
        EXPECT_EQ(store->GetString("PlayerData.Undecryptable"), c.stored);
        EXPECT_EQ(PlayerDataStorage::Load(secure, PlayerSecret{}).source,
                  PlayerDataStorage::Source::Stored);
    }
    // The build with the right settings reads the kept copy back.
    SecurityPlayerPrefs::Configure(right);
    store = &test::UseFreshStore();
    store->SetString(name, original);
    SecurityPlayerPrefs::Configure(wrongCipher);
    // Called for its side effect: under the wrong password it makes the raw copy that the right
    // settings decrypt below.
    PlayerDataStorage::Load(secure, PlayerSecret{});
    SecurityPlayerPrefs::Configure(right);
    auto kept =
        SecurityPlayerPrefs::TryReadSecuredText(store->GetString("PlayerData.Undecryptable"));
    ASSERT_TRUE(kept);
    auto record = json.FromJson<PlayerSecret>(*kept);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->gold, 77);
    EXPECT_EQ(record->bestScore, 4'321);
}

TEST_F(PlayerDataStorageTest, BackupsNeverOverwriteAnEarlierCopy) {
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "first"), "PlayerData.Backup");
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "first"), "PlayerData.Backup");  // no duplicate
    // The first name is taken by a different text, so numbering goes on from 2; there is no
    // "PlayerData.Backup.1".
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "second"), "PlayerData.Backup.2");
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "third"), "PlayerData.Backup.3");
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), "first");
    EXPECT_EQ(secure.GetString("PlayerData.Backup.2", ""), "second");
    // Starts at 4 because three texts are already kept. Each text is new, so none is taken for a
    // duplicate.
    for (int i = 4; i <= PlayerDataStorage::MAX_BACKUPS; ++i) {
        PlayerDataStorage::Backup(secure, "copy " + std::to_string(i));
    }
    // With the names used up, a further text is answered with the last one, and the oldest copy
    // stays as it was.
    EXPECT_EQ(PlayerDataStorage::Backup(secure, "overflow"), "PlayerData.Backup.20");
    EXPECT_EQ(secure.GetString("PlayerData.Backup", ""), "first");
}

TEST_F(PlayerDataStorageTest, ARecordNestingTooDeepIsUnreadableAndBackedUpNotACrash) {
    // Nested 100,000 levels deep in a member the record does not have.
    std::string deep =
        "{\"gold\":7,\"junk\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    secure.SetString("PlayerData", deep);
    PlayerSecret fallback;
    fallback.gold = 5;
    auto loaded = PlayerDataStorage::Load(secure, fallback);
    EXPECT_EQ(loaded.source, PlayerDataStorage::Source::Unreadable);
    // The text says gold 7, so 5 shows that nothing of a refused document leaks into the result.
    EXPECT_EQ(loaded.record.gold, 5);
    EXPECT_EQ(secure.GetString(loaded.backupKey, ""), deep);
}

TEST_F(PlayerDataStorageTest, ResetsClearAllOrOnlyTheRecord) {
    // Written to the plain store under its readable name, unlike the record, whose name is hashed.
    store->SetInt("ABTest.AB_20220414", 1);
    PlayerDataStorage::Write(secure, PlayerSecret{});
    ASSERT_TRUE(PlayerDataStorage::ResetKeepingAbTest(secure));
    EXPECT_FALSE(secure.HasKey("PlayerData"));
    EXPECT_EQ(store->GetInt("ABTest.AB_20220414", 0), 1);
    ASSERT_TRUE(PlayerDataStorage::ResetAll(secure));
    // The A/B test value that survived the first reset is gone as well.
    EXPECT_TRUE(store->Keys().empty());
}

}  // namespace
}  // namespace vyr
