/*
 * Exercises a key-value store kept in a SQLite file, mostly by writing through one store object,
 * closing it and reading the result through a second one. Closing matters: a value read from the
 * same object would only prove what is in memory. Some tests go round the store and change the
 * file themselves, with raw SQL, damaged bytes or a lock held by another connection, to see how
 * opening and saving cope. The captured log is part of the checked behaviour, so it is cleared
 * before the steps whose messages are examined.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

using test::LogCapture;
using test::TempFolder;

// Built with += because GCC 12 warns falsely (-Wrestrict) on a literal + std::string temporary.
std::string Numbered(std::string prefix, std::size_t n) {
    prefix += std::to_string(n);
    return prefix;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode and unformatted iterators keep every byte, which the comparison of damaged files
    // depends on. A file that cannot be opened gives an empty text.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // next line can already open the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Writes rows straight into the file, the way another program or a damaged disk might.
void InsertRawRows(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the error text, so it has to be freed with sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    LogCapture log;
    TempFolder folder;
    // Built from `folder`, so it must stay declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PreferenceStoreTest, OnlySavedWritesSurviveReopening) {
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("coins", 10);
        store->SetFloat("volume", 0.75f);
        store->SetString("name", "Mia");
        ASSERT_TRUE(store->Save());
        // From here on the changes stay in memory. They are visible through this object at once
        // and are lost when the block closes it without another Save.
        store->SetInt("coins", 99);
        store->SetString("unsaved", "x");
        store->DeleteKey("name");
        EXPECT_EQ(store->GetInt("coins"), 99);
        EXPECT_FALSE(store->HasKey("name"));
    }
    {
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("coins"), 10);
        EXPECT_EQ(store->GetFloat("volume"), 0.75f);
        EXPECT_EQ(store->GetString("name"), "Mia");
        EXPECT_FALSE(store->HasKey("unsaved"));
        // Deleting a key that came from the file, rather than one set in this session, must also
        // reach the file on Save.
        store->DeleteKey("name");
        store->SetInt("coins", 11);
        ASSERT_TRUE(store->Save());
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"coins", "volume"}));
    EXPECT_EQ(store->GetInt("coins"), 11);
    EXPECT_EQ(store->File(), file);
    EXPECT_TRUE(CorruptCopies(folder.Path()).empty());
}

TEST_F(PreferenceStoreTest, KindsReplaceEachOtherAndOtherKindsReadAsFallback) {
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("a", 5);
        store->SetFloat("a", 2.5f);  // float replaces int
        store->SetString("b", "text");
        store->SetInt("b", 7);  // int replaces string
        store->SetFloat("c", 1.0f);
        store->SetString("c", "1");  // string replaces float
        ASSERT_TRUE(store->Save());
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(store->GetFloat("a"), 2.5f);
    // The stored 2.5 is not cut down to 2: asking for another kind gives the fallback, just as a
    // missing key does. In the same way the text "1" under "c" is not parsed as a float.
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetString("a", "none"), "none");
    EXPECT_EQ(store->GetInt("b"), 7);
    EXPECT_EQ(store->GetString("b", "none"), "none");
    EXPECT_EQ(store->GetString("c"), "1");
    EXPECT_EQ(store->GetFloat("c", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("missing", 42), 42);
}

TEST_F(PreferenceStoreTest, DeleteAllThenSaveKeepsOnlyLaterWrites) {
    {
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 50; ++i) store->SetInt(Numbered("k", i), i);
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        EXPECT_TRUE(store->Keys().empty());
        // The clearing and this later write go into one Save. The 50 old rows must vanish while
        // "after" stays, so the order of the two calls has to be kept.
        store->SetString("after", "kept");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"after"}));
        // Here the clearing is the sole change, and Save must still treat it as something to
        // write.
        store->DeleteAll();
        ASSERT_TRUE(store->Save());
    }
    EXPECT_TRUE(PreferenceStore::Open(file)->Keys().empty());
}

TEST_F(PreferenceStoreTest, FloatsRoundTripBitForBit) {
    // The list covers both zeros, the limits of the normal range, subnormals, the direct neighbour
    // of 1, and 16777216, which is 2 to the power 24, where floats stop holding every whole
    // number.
    const float values[] = {
        0.0f,
        -0.0f,
        1.0f,
        -1.0f,
        0.1f,
        1.0f / 3.0f,
        3.14159265f,
        16777216.0f,
        16777215.0f,
        123456.789f,
        1e30f,
        -1e-30f,
        FLT_MAX,
        -FLT_MAX,
        FLT_MIN,
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        1.5e-40f,
        std::nextafter(1.0f, 2.0f),
        std::nextafter(FLT_MIN, 0.0f),
    };
    {
        auto store = PreferenceStore::Open(file);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            store->SetFloat(Numbered("f", i), values[i]);
        }
        ASSERT_TRUE(store->Save());
    }
    auto store = PreferenceStore::Open(file);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string key = Numbered("f", i);
        ASSERT_TRUE(store->HasKey(key)) << key;
        // Comparing bits tells -0.0 from 0.0, which compare equal as floats. The fallback 99 is
        // not in the list, so a value that failed to load cannot pass by chance.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(key, 99.0f)),
                  std::bit_cast<uint32_t>(values[i]))
            << key << " = " << values[i];
    }
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefusedAndStoredOnesReadAsAbsent) {
    auto store = PreferenceStore::Open(file);
    store->SetFloat("speed", 2.0f);
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        // Clearing inside the loop makes each bad value earn its own warning instead of passing on
        // the one before.
        Log::ClearRecords();
        store->SetFloat("speed", bad);
        store->SetFloat("fresh", bad);
        EXPECT_TRUE(LogCapture::Has(LogLevel::Warning, "non-finite")) << bad;
    }
    // A refused write leaves the old value in place rather than removing it, and it creates no key
    // where there was none.
    EXPECT_EQ(store->GetFloat("speed"), 2.0f);
    EXPECT_FALSE(store->HasKey("fresh"));
    ASSERT_TRUE(store->Save());
    // The store is closed before the raw rows go in, so the next Open has to load them from the
    // file.
    store.reset();

    // Rows no build of ours writes: they must read as absent, and the good rows still load.
    InsertRawRows(file,
                  "INSERT INTO preference VALUES ('inf', 1, 9e999);"
                  "INSERT INTO preference VALUES ('ninf', 1, -9e999);"
                  "INSERT INTO preference VALUES ('huge', 1, 1e300);"
                  "INSERT INTO preference VALUES ('null', 1, NULL);"
                  "INSERT INTO preference VALUES ('textfloat', 1, 'abc');"
                  "INSERT INTO preference VALUES ('bigint', 0, 1099511627776);"
                  "INSERT INTO preference VALUES ('realint', 0, 2.5);"
                  "INSERT INTO preference VALUES ('blobtext', 2, x'00ff');"
                  "INSERT INTO preference VALUES ('badkind', 7, 1);"
                  "INSERT INTO preference VALUES ('wholefloat', 1, 3);");
    Log::ClearRecords();
    store = PreferenceStore::Open(file);
    for (const char* key :
         {"inf", "ninf", "huge", "null", "textfloat", "bigint", "realint", "blobtext", "badkind"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetFloat(key, -5.0f), -5.0f) << key;
        EXPECT_EQ(store->GetInt(key, -5), -5) << key;
    }
    EXPECT_TRUE(LogCapture::Has(LogLevel::Warning, "\"inf\""));
    // An SQLite integer under the float kind is a harmless difference in storage, so it is
    // converted and kept.
    EXPECT_EQ(store->GetFloat("wholefloat"), 3.0f);
    EXPECT_EQ(store->GetFloat("speed"), 2.0f);
    // Bad rows cost just those rows; the file as a whole is not treated as corrupt.
    EXPECT_TRUE(CorruptCopies(folder.Path()).empty());
}

TEST_F(PreferenceStoreTest, KeysAndStringsKeepEveryByte) {
    const std::string injection = "x'); DROP TABLE preference; --";
    // The explicit length 4 keeps both NUL bytes; without it the text would end after "a".
    const std::string withNul("a\0b\0", 4);
    const std::string large(1 << 20, 'z');
    const std::string unicode = "caf\xc3\xa9 \xe2\x9c\x93";
    {
        auto store = PreferenceStore::Open(file);
        store->SetString(injection, injection);
        store->SetString(withNul, withNul);
        store->SetString("a", "plain a");  // distinct from the key with NULs after "a"
        store->SetString("large", large);
        store->SetString(unicode, unicode);
        store->SetString("empty", "");
        store->SetString("", "empty key");
        ASSERT_TRUE(store->Save());
    }
    auto store = PreferenceStore::Open(file);
    // If a NUL ended a key, `withNul` would fold into "a" and only 6 keys would remain.
    EXPECT_EQ(store->Keys().size(), 7u);
    EXPECT_EQ(store->GetString(injection), injection);
    EXPECT_EQ(store->GetString(withNul), withNul);
    EXPECT_EQ(store->GetString("a"), "plain a");
    EXPECT_EQ(store->GetString("large"), large);
    EXPECT_EQ(store->GetString(unicode), unicode);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(store->GetString(""), "empty key");
}

TEST_F(PreferenceStoreTest, CorruptFilesAreMovedAsideAndAFreshStoreWorks) {
    // The fixed seed gives the same damaged bytes on every run.
    std::mt19937 random(7);
    std::string randomBytes(8192, '\0');
    for (char& c : randomBytes) c = static_cast<char>(random());

    // A real store of several pages, cut short and overwritten: the two ways disks lose data.
    const auto sample = folder / "sample.db";
    {
        auto store = PreferenceStore::Open(sample);
        for (int i = 0; i < 400; ++i) {
            store->SetString(Numbered("key", i), std::string(300, 'a' + i % 26));
        }
        ASSERT_TRUE(store->Save());
    }
    const std::string database = ReadFile(sample);
    // The 400 values of 300 characters take at least 120000 bytes, above the 65536 required here,
    // so the damage below hits many pages.
    ASSERT_GT(database.size(), 16u * 4096u);
    std::string scribbled = database;
    // The first page stays whole, so the file still looks like a database. In a 4096-byte b-tree
    // page, offset 8 starts the cell offsets of a leaf or the right child number of an inner page.
    // A leading 0x7f makes a cell offset of at least 32512, far outside the page.
    for (std::size_t i = 4096; i < scribbled.size(); i += 4096) scribbled[i + 8] = '\x7f';

    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last three cases keep a valid SQLite header, so checking the start of the file is not
    // enough to notice the damage.
    const Case cases[] = {
        {"random bytes", randomBytes},
        {"text file", "coins=10\nname=Mia\nthis is not a database at all, just some text\n"},
        {"truncated database", database.substr(0, database.size() / 2)},
        {"header only", database.substr(0, 100)},
        {"scribbled pages", scribbled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate folder for each case keeps the count of set-aside copies at exactly one.
        TempFolder caseFolder;
        const auto path = caseFolder / "prefs.db";
        WriteFile(path, c.bytes);
        Log::ClearRecords();
        auto store = PreferenceStore::Open(path);
        EXPECT_TRUE(LogCapture::Has(LogLevel::Warning, "corrupt or not a database"));
        const auto aside = CorruptCopies(caseFolder.Path());
        // This must stop the test on failure, because the next line reads aside[0].
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), c.bytes) << "the damaged file is kept for support";
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("fresh", 1);
        ASSERT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(PreferenceStore::Open(path)->GetInt("fresh"), 1);
        // The count is still one after saving and reopening, so the replacement file was accepted
        // as healthy.
        EXPECT_EQ(CorruptCopies(caseFolder.Path()).size(), 1u);
    }
}

TEST_F(PreferenceStoreTest, MissingDataFolderIsCreated) {
    // Several levels are missing at once, so creating just the last folder would not do.
    const auto nested = folder / "a" / "b" / "vyr" / "prefs.db";
    {
        auto store = PreferenceStore::Open(nested);
        store->SetInt("x", 1);
        ASSERT_TRUE(store->Save());
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    EXPECT_EQ(PreferenceStore::Open(nested)->GetInt("x"), 1);
}

void ExpectMemoryStoreThatCannotSave(const std::filesystem::path& path) {
    Log::ClearRecords();
    // Open still hands back a usable store when the file cannot be used. The trouble shows in the
    // log and in the result of Save.
    auto store = PreferenceStore::Open(path);
    EXPECT_TRUE(LogCapture::Has(LogLevel::Error, "changes will not be saved"));
    store->SetInt("coins", 3);
    store->SetString("name", "Mia");
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(store->GetString("name"), "Mia");
    // Without this, an error logged by Open could stand in for the one Save has to log.
    Log::ClearRecords();
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LogCapture::Has(LogLevel::Error, "not saved"));
    EXPECT_EQ(store->GetInt("coins"), 3) << "a failed save loses nothing in memory";
}

TEST_F(PreferenceStoreTest, UnusableFolderGivesAMemoryStoreWhoseSaveFails) {
    // A regular file where the folder should be stops even a superuser.
    WriteFile(folder / "blocker", "x");
    // The path needs a folder where "blocker" is a file, so it cannot be created whatever the
    // permissions. The check that follows shows that the file in the way was not replaced.
    ExpectMemoryStoreThatCannotSave(folder / "blocker" / "vyr" / "prefs.db");
    EXPECT_EQ(ReadFile(folder / "blocker"), "x");
}

TEST_F(PreferenceStoreTest, ReadOnlyFolderGivesAMemoryStoreWhoseSaveFails) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    ExpectMemoryStoreThatCannotSave(locked / "prefs.db");
    chmod(locked.c_str(), 0755);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsChangesForTheNextTry) {
    // A short wait: the lock below is held until the save has given up.
    auto store = PreferenceStore::Open(file, std::chrono::milliseconds(50));
    store->SetInt("level", 1);
    ASSERT_TRUE(store->Save());

    // Another connection holding the write lock makes the save fail after its busy wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing, so Save runs into the 50 ms
    // limit given to Open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("level", 2);
    // This cancels the pending level 2 as well as the saved level 1, and the name set afterwards
    // must survive it.
    store->DeleteAll();
    store->SetString("name", "Mia");
    Log::ClearRecords();
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LogCapture::Has(LogLevel::Error, "failed"));
    // The lock has to go first, as the check below opens the file through yet another connection.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("level"), 1) << "the old state is intact";
    // The retry must repeat the clearing together with the write. If the failed attempt had
    // forgotten the clearing, "level" would still be there after reopening.
    ASSERT_TRUE(store->Save());
    store.reset();
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->Keys(), (std::vector<std::string>{"name"}));
}

TEST_F(PreferenceStoreTest, InMemoryStoreKeepsValuesAndNeverTouchesDisk) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("a", 1);
    store->SetFloat("b", -0.0f);
    // Save succeeds here although nothing is written, unlike the fallback memory store, which was
    // meant to have a file and reports failure.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("a"), 1);
    // signbit is needed because -0.0 == 0.0 holds, and the positive fallback would fail the check
    // if the key were absent.
    EXPECT_TRUE(std::signbit(store->GetFloat("b", 1.0f)));
    store->DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_TRUE(store->File().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace vyr
