/*
 * Checks the format of stored preferences against the openssl command line, an implementation
 * separate from the game's. SetUp derives key, IV and key salt by PBKDF2, and the tests use them
 * to find and decrypt what the game wrote, then to plant values for the game to read. A stored
 * value is Base64 of AES-256-CBC over the text followed by its MD5 in hex, under a name that is
 * itself an MD5.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestSettings.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/SecurePlayerPrefsModule.h"
#include "support/FreshEngine.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

/// Runs a shell command with `input` on its standard input; its standard output, or nothing
/// when it fails.
std::optional<std::string> Shell(const std::string& command, const std::string& input = {}) {
    const test::TempFolder folder;
    const fs::path in = folder / "input";
    // popen with "r" only reads from the command, so the input goes through a file, removed with
    // the folder on return.
    std::ofstream(in, std::ios::binary) << input;
    // The parentheses apply the redirections to a whole pipeline, not just to its last command.
    FILE* pipe = ::popen(("(" + command + ") < " + in.string() + " 2>/dev/null").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 256> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    // For a pipeline the shell reports the status of the last command only.
    int status = ::pclose(pipe);
    if (status != 0) return std::nullopt;
    return out;
}

std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

/// PBKDF2-HMAC-SHA1 by the openssl command line, as hex.
std::optional<std::string> CliPbkdf2(const std::string& password, int length) {
    auto out = Shell("openssl kdf -keylen " + std::to_string(length) +
                     " -kdfopt digest:SHA1 -kdfopt pass:" + password +
                     " -kdfopt hexsalt:" + test::TEST_SALT_HEX + " -kdfopt iter:1000 PBKDF2");
    if (!out) return std::nullopt;
    std::string hex;
    for (char c : *out) {
        // The tool may print separators and capitals; only the digits are kept, in lowercase, so
        // that offsets into the text are exact.
        if (std::isxdigit(static_cast<unsigned char>(c))) hex += static_cast<char>(std::tolower(c));
    }
    return hex;
}

class OpensslCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running, which would dereference failed
        // commands.
        if (!Shell("openssl version")) GTEST_SKIP() << "the openssl command line is not installed";
        store = &test::UseFreshStore();
        // Key and IV derived independently of the code under test.
        auto stream = CliPbkdf2(test::TEST_CIPHER_PASSWORD, 48);
        auto salt =
            Shell(std::string("openssl kdf -binary -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:") +
                  test::TEST_KEY_NAME_PASSWORD + " -kdfopt hexsalt:" + test::TEST_SALT_HEX +
                  " -kdfopt iter:1000 PBKDF2 | openssl base64 -A");
        ASSERT_TRUE(stream && salt);
        // The 48 derived bytes are 96 hex characters: the first 64 are the 32-byte key, the next
        // 32 the 16-byte IV.
        key = stream->substr(0, 64);
        iv = stream->substr(64, 32);
        keySalt = Trim(*salt);
    }

    std::string StoredName(const std::string& name) {
        // With -r the digest comes first on the line, so its 32 characters can be cut off the
        // front. The salt is appended as Base64 text, not as raw bytes.
        std::string digest = *Shell("openssl md5 -r", name + keySalt);
        return digest.substr(0, 32);
    }

    test::FreshEngine engine;
    PreferenceStore* store = nullptr;
    std::string key, iv, keySalt;
};

TEST_F(OpensslCliTest, AValueWrittenByTheGameDecryptsWithTheCommandLine) {
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    const std::string value = R"({"gold":12,"name":"ünïcode","pad":"xxxxxxxxxxxxxxxxxxxx"})";
    secure.SetString("PlayerData", value);
    std::string name = StoredName("PlayerData");
    ASSERT_TRUE(store->HasKey(name)) << "the key name is MD5(key + salt)";
    auto plain = Shell("openssl enc -d -aes-256-cbc -K " + key + " -iv " + iv + " -base64 -A",
                       store->GetString(name, ""));
    ASSERT_TRUE(plain);
    std::string md5 = Shell("openssl md5 -r", value)->substr(0, 32);
    EXPECT_EQ(*plain, value + md5);
}

TEST_F(OpensslCliTest, AValueEncryptedByTheCommandLineReadsBackInTheGame) {
    const std::string value = "http://time.example.test/helper/get_time_utc";
    std::string md5 = Shell("openssl md5 -r", value)->substr(0, 32);
    auto cipher =
        Shell("openssl enc -aes-256-cbc -K " + key + " -iv " + iv + " -base64 -A", value + md5);
    ASSERT_TRUE(cipher);
    // Planted straight in the store, past the game's own encryption, so the read below tests
    // decryption alone.
    store->SetString(StoredName("ServerUrl"), Trim(*cipher));
    JsonDotNetModule json;
    SecurePlayerPrefsModule secure(json);
    EXPECT_EQ(secure.GetString("ServerUrl", "default"), value);
    // Without the integrity suffix the same cipher text must not pass.
    store->SetString(
        StoredName("ServerUrl"),
        Trim(*Shell("openssl enc -aes-256-cbc -K " + key + " -iv " + iv + " -base64 -A", value)));
    // The text decrypts, but its end is not the MD5 of the rest, so the caller's default is
    // returned.
    EXPECT_EQ(secure.GetString("ServerUrl", "default"), "default");
}

}  // namespace
}  // namespace vyr
