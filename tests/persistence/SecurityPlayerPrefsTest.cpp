/*
 * Checks the encrypted layer over the preference store: stable key names and texts, the caller's
 * default for entries that cannot be read, and exact numbers whatever the locale. Tests write
 * through SecurityPlayerPrefs and look underneath with Raw, or plant text with StoreRaw, both of
 * which go by the hashed key name. That name depends on the settings in force, so after Configure
 * with other settings the same key leads to another entry.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerSecret.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "support/FreshEngine.h"

namespace vyr {
namespace {

class SecurityPlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { store = &test::UseFreshStore(); }

    /// Replaces the stored text of a secured key as a damaged file or a cheat would.
    void StoreRaw(std::string_view key, std::string_view text) {
        store->SetString(SecurityPlayerPrefs::StoredKeyName(key), text);
    }
    std::string Raw(std::string_view key) {
        return store->GetString(SecurityPlayerPrefs::StoredKeyName(key), "");
    }

    test::FreshEngine engine;
    PreferenceStore* store = nullptr;
};

// Known answers with the test secrets, computed with the openssl command line; they pin the
// stored format so that records written by one build stay readable by the next.
TEST_F(SecurityPlayerPrefsTest, StoredNamesAndValuesAreStableAcrossRuns) {
    EXPECT_EQ(SecurityPlayerPrefs::StoredKeyName("PlayerData"), "393a1a02c4dd150bc36d5366ac3b6b10");
    SecurityPlayerPrefs::SetString("PlayerData", "hello");
    EXPECT_EQ(Raw("PlayerData"),
              "9VEAVlYfhm13qiaDdFl1uO8OhylRWaTobO3gCebhGJU/IbzVI4RntX2RZxDkui2b");
    SecurityPlayerPrefs::Configure(test::TestEncryptionSettings());
    EXPECT_EQ(SecurityPlayerPrefs::StoredKeyName("PlayerData"), "393a1a02c4dd150bc36d5366ac3b6b10");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("PlayerData", ""), "hello");
    // The key name itself never appears in the store.
    EXPECT_FALSE(store->HasKey("PlayerData"));
}

// A value written again unchanged reuses its stored text; the store must still get it every
// time, and other settings must never see text made with the previous ones.
TEST_F(SecurityPlayerPrefsTest,
       AValueWrittenAgainReachesTheStoreAsTheSameTextUnderTheSameSettings) {
    // Encryption adds no fresh randomness: the same value under the same settings gives the same
    // text, so writing v1, v2 and v1 again ends where it began.
    SecurityPlayerPrefs::SetString("k", "v1");
    const std::string first = Raw("k");
    SecurityPlayerPrefs::SetString("k", "v2");
    EXPECT_NE(Raw("k"), first);
    SecurityPlayerPrefs::SetString("k", "v1");
    EXPECT_EQ(Raw("k"), first);

    // Changes the entry behind the layer's back. The next SetString repeats a value already
    // written and must still reach the store, or the planted text would stay.
    StoreRaw("k", "replaced by someone else");
    SecurityPlayerPrefs::SetString("k", "v1");
    EXPECT_EQ(Raw("k"), first);
    SecurityPlayerPrefs::DeleteAll();
    SecurityPlayerPrefs::SetString("k", "v1");
    EXPECT_EQ(Raw("k"), first);

    // Both passwords change, so the key name as well as the text must come out different.
    EncryptionSettings other = test::TestEncryptionSettings();
    other.keyNamePassword = "a different key-name password";
    other.cipherPassword = "a different cipher password";
    SecurityPlayerPrefs::Configure(other);
    const std::string otherName = SecurityPlayerPrefs::StoredKeyName("k");
    SecurityPlayerPrefs::SetString("k", "v1");
    EXPECT_NE(store->GetString(otherName, ""), first);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("k", ""), "v1");

    // Back on the first settings, the old entry is still there: the write under the other settings
    // went to another hashed name and left it alone.
    SecurityPlayerPrefs::Configure(test::TestEncryptionSettings());
    EXPECT_NE(SecurityPlayerPrefs::StoredKeyName("k"), otherName);
    EXPECT_EQ(Raw("k"), first);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("k", ""), "v1");
}

TEST_F(SecurityPlayerPrefsTest, UnreadableStoredValuesReadAsAbsent) {
    SecurityPlayerPrefs::SetString("k", "a value long enough to span several cipher blocks");
    std::string good = Raw("k");
    std::string altered = good;
    // Swaps in a character sure to differ: A becomes B, anything else becomes A.
    altered[good.size() / 2] = altered[good.size() / 2] == 'A' ? 'B' : 'A';
    std::string lastAltered = good;
    lastAltered[good.size() - 2] = lastAltered[good.size() - 2] == 'A' ? 'B' : 'A';
    // Encrypted correctly but without the integrity suffix, so the fault shows only after
    // decryption; five characters are fewer than a hash.
    std::string noHash = SecurityPlayerPrefs::Encrypt("short");
    // Long enough and decryptable, but the suffix is the hash of another text, which only the
    // comparison of hashes can notice.
    std::string wrongHash = SecurityPlayerPrefs::Encrypt(std::string("payload") +
                                                         SecurityPlayerPrefs::MakeHash("other"));
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not Base64", "this is not base64!"},
        {"badly padded", good.substr(0, good.size() - 1) + "="},
        {"truncated by a block", good.substr(0, good.size() - 24)},
        {"truncated by a character", good.substr(0, good.size() - 1)},
        {"one character altered", altered},
        {"padding block altered", lastAltered},
        {"plain text shorter than the hash", noHash},
        {"integrity suffix does not match", wrongHash},
        {"valid Base64 but not a whole block", "QUJD"},
    };
    // The three readers have to agree: the string and int getters give their defaults and HasKey
    // says false, so a damaged entry looks like one never written.
    for (const auto& [what, text] : cases) {
        StoreRaw("k", text);
        EXPECT_EQ(SecurityPlayerPrefs::GetString("k", "default"), "default") << what;
        EXPECT_FALSE(SecurityPlayerPrefs::HasKey("k")) << what;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("k", 7), 7) << what;
    }
    EXPECT_EQ(SecurityPlayerPrefs::GetString("never stored", "default"), "default");
}

TEST_F(SecurityPlayerPrefsTest, AnEmptySecuredStringIsAbsent) {
    SecurityPlayerPrefs::SetString("k", "");
    EXPECT_FALSE(Raw("k").empty());  // something is written: the integrity suffix
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("k"));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("k", "x"), "x");
}

TEST_F(SecurityPlayerPrefsTest, NumbersReadBackExactlyAndBadTextGivesTheDefault) {
    // Edge values: the largest and the smallest normal floats, 1e-45f, which becomes the smallest
    // subnormal, and 16777217, which a float cannot hold and which is 16777216 already before it
    // is stored.
    const float floats[] = {0.1f,    -0.0f,  1.0f / 3.0f, FLT_MAX,    -FLT_MAX,
                            FLT_MIN, 1e-45f, 123456.789f, 16777217.0f};
    for (float value : floats) {
        SecurityPlayerPrefs::SetFloat("f", value);
        float back = SecurityPlayerPrefs::GetFloat("f", 99.0f);
        // -0.0f equals 0.0f, so the comparison below would not notice a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
        EXPECT_EQ(back, value) << value;
    }
    SecurityPlayerPrefs::SetInt("i", std::numeric_limits<int>::min());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("i", 0), std::numeric_limits<int>::min());
    SecurityPlayerPrefs::SetLong("l", 638'000'000'000'000'000);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("l", 0), 638'000'000'000'000'000);
    // A long does not fit an int: the int getter must not wrap it.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("l", -1), -1);

    // The whole text has to be a finite number in range: trailing letters, a leading space and a
    // decimal comma are refused, and so is 1e99, which is beyond the largest float.
    const char* notNumbers[] = {"abc", "12abc", " 12", "1,5", "nan", "inf", "-inf", "1e99", "+"};
    for (const char* text : notNumbers) {
        SecurityPlayerPrefs::SetString("n", text);
        EXPECT_EQ(SecurityPlayerPrefs::GetFloat("n", 2.5f), 2.5f) << text;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("n", 3), 3) << text;
    }
}

/// Numbers as a locale with a decimal comma and digit grouping would write them.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte 3 means groups of three digits, so a stream under this locale writes 12345.5 as
    // 12.345,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(SecurityPlayerPrefsTest, FloatTextDoesNotDependOnTheLocale) {
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // The C library's locale too, where the system has one with a decimal comma.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Takes the first of the two that the system has. With neither, commaC is false and only the
    // C++ locale is put to the test.
    bool commaC =
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    SecurityPlayerPrefs::SetFloat("f", 12345.5f);
    std::string text = SecurityPlayerPrefs::GetString("f", "");
    float back = SecurityPlayerPrefs::GetFloat("f", 0.0f);
    JsonDotNetModule json;
    PlayerLevelDataSave board;
    board.allFruitData = {{TypeFruit::T2, false, 1.25f, -0.1f, 0.0f, 0.0f, 0.0f, 12.5f}};
    std::string boardText = json.ToJson(board);
    auto boardBack = json.FromJson<PlayerLevelDataSave>(boardText);
    // Both locales go back before the first check: ASSERT_TRUE leaves the test at once on failure,
    // and a comma locale left behind would reach later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(text, "12345.5") << (commaC ? "with" : "without") << " a C decimal-comma locale";
    EXPECT_EQ(back, 12345.5f);
    EXPECT_NE(boardText.find("\"fruitPosx\":1.25,"), std::string::npos) << boardText;
    ASSERT_TRUE(boardBack);
    EXPECT_EQ(*boardBack, board);
}

TEST_F(SecurityPlayerPrefsTest, DeleteAllAlsoRemovesPlainKeys) {
    store->SetInt("ServiceFirstTime", 0);
    SecurityPlayerPrefs::SetString("PlayerData", "{}");
    SecurityPlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("ServiceFirstTime"));
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("PlayerData"));
    // Keys covers plain and hashed names alike, so an empty list means the whole store was
    // cleared.
    EXPECT_TRUE(store->Keys().empty());
}

TEST_F(SecurityPlayerPrefsTest, DeleteKeyRemovesOnlyThatEntry) {
    SecurityPlayerPrefs::SetString("a", "1");
    SecurityPlayerPrefs::SetString("b", "2");
    SecurityPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("a"));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("b", ""), "2");
}

}  // namespace
}  // namespace vyr
