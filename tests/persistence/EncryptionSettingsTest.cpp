/*
 * Checks how encryption settings are loaded from a JSON file and from named environment values.
 * The fixture keeps a settings file in a temporary folder and a map that stands for the
 * environment; a test fills one or both and calls Load, which reads them afresh. A good load
 * yields settings, a bad one an error text that names the source at fault without quoting the
 * secret. The last test loads the development settings file of the source tree instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "persistence/EncryptionSettings.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

// Passwords are 32 lowercase hexadecimal characters and the salt is 16. The two passwords differ,
// so a test can tell which source a value came from.
const std::string GOOD_A = "0123456789abcdef0123456789abcdef";
const std::string GOOD_B = "fedcba9876543210fedcba9876543210";
const std::string GOOD_SALT = "a1b2c3d4e5f60718";

class EncryptionSettingsTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Load opens the file.
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
    EncryptionSettings::LoadResult Load() {
        // The lookup reads the fixture's map at call time, so a change to env takes effect at the
        // next Load. An unset name gives nullopt, not an empty string, which leaves the value to
        // the file.
        return EncryptionSettings::Load(file, [this](std::string_view name) {
            auto found = env.find(std::string(name));
            return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
    static std::string Settings(const std::string& a, const std::string& b, const std::string& s) {
        return R"({"encryption": {"keyNamePassword": ")" + a + R"(", "cipherPassword": ")" + b +
               R"(", "derivationSalt": ")" + s + R"("}})";
    }

    test::TempFolder folder;
    // Initialized from folder, so it must stay declared after it.
    fs::path file = folder / "settings.json";
    std::map<std::string, std::string> env;
};

TEST_F(EncryptionSettingsTest, ValuesComeFromTheFileAndTheEnvironmentWins) {
    WriteFile(Settings(GOOD_A, GOOD_B, GOOD_SALT));
    auto loaded = Load();
    ASSERT_TRUE(loaded.settings) << loaded.error;
    EXPECT_EQ(loaded.settings->keyNamePassword, GOOD_A);
    EXPECT_EQ(loaded.settings->cipherPassword, GOOD_B);
    // Each pair of salt characters becomes one byte: "a1b2..." gives 0xa1, 0xb2 and so on, eight
    // in all.
    EXPECT_EQ(loaded.settings->derivationSalt,
              (std::array<uint8_t, 8>{0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0x07, 0x18}));

    // The file still holds GOOD_B for this value, so reading GOOD_A proves that the environment
    // wins.
    env["VYR_CIPHER_PASSWORD"] = GOOD_A;
    EXPECT_EQ(Load().settings->cipherPassword, GOOD_A);

    // With every value in the environment the file is not needed.
    fs::remove(file);
    // The cipher password is still set from above, so these two complete the three values.
    env["VYR_KEY_NAME_PASSWORD"] = GOOD_B;
    env["VYR_DERIVATION_SALT"] = GOOD_SALT;
    ASSERT_TRUE(Load().settings);
}

TEST_F(EncryptionSettingsTest, BadSettingsNameTheirSourceAndNeverTheValue) {
    const std::string secretLooking = "0123456789ABCDEF0123456789ABCDEF";
    struct Case {
        // Empty text means that no file is written, so the load meets a missing file.
        std::string file;
        std::map<std::string, std::string> env;
        std::string message;
    };
    const Case cases[] = {
        {"", {}, "settings file"},
        {"{ not json", {}, ": not a JSON object"},
        {R"({"other": {}})", {}, "member encryption.keyNamePassword is missing"},
        {Settings(secretLooking, GOOD_B, GOOD_SALT),
         {},
         "member encryption.keyNamePassword must be 32 lowercase hexadecimal characters"},
        {Settings(GOOD_A, GOOD_B.substr(1), GOOD_SALT),
         {},
         "member encryption.cipherPassword must be 32 lowercase hexadecimal characters"},
        {Settings(GOOD_A, GOOD_B, "a1b2c3d4e5f6071"),
         {},
         "member encryption.derivationSalt must be 16 lowercase hexadecimal characters (8 bytes)"},
        {Settings(GOOD_A, GOOD_B, "a1b2c3d4e5f6071g"), {}, "member encryption.derivationSalt"},
        {R"({"encryption": {"keyNamePassword": 5}})",
         {},
         "member encryption.keyNamePassword must be a string"},
        {Settings(GOOD_A, GOOD_B, GOOD_SALT),
         {{"VYR_CIPHER_PASSWORD", secretLooking}},
         "environment variable VYR_CIPHER_PASSWORD must be 32 lowercase hexadecimal characters"},
    };
    for (const Case& c : cases) {
        // Without this the first case would not be sure to find the file absent.
        fs::remove(file);
        if (!c.file.empty()) WriteFile(c.file);
        env = c.env;
        auto loaded = Load();
        EXPECT_FALSE(loaded.settings) << c.message;
        EXPECT_NE(loaded.error.find(c.message), std::string::npos)
            << "got: " << loaded.error << "\nexpected: " << c.message;
        for (const std::string& value : {secretLooking, GOOD_A, GOOD_B, GOOD_SALT}) {
            EXPECT_EQ(loaded.error.find(value), std::string::npos) << loaded.error;
        }
    }
}

TEST_F(EncryptionSettingsTest, TheShippedDevelopmentSettingsLoadAndSayWhatTheyAre) {
    fs::path shipped = fs::path(VYR_SOURCE_DIR) / "assets" / "settings.dev.json";
    // The lookup finds nothing, so the result rests on the shipped file alone.
    auto loaded = EncryptionSettings::Load(
        shipped, [](std::string_view) { return std::optional<std::string>(); });
    ASSERT_TRUE(loaded.settings) << loaded.error;
    std::ifstream in(shipped);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("DEVELOPMENT VALUES ONLY"), std::string::npos);
}

}  // namespace
}  // namespace vyr
