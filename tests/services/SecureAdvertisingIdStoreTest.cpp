/*
 * Checks that the install id survives restarts in encrypted preferences and cannot be read in the
 * raw store. Each RequestNow call goes through a new provider, and Restart reopens the same folder
 * as a new run would.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "platform/sdk/Uuid.h"
#include "services/SecureAdvertisingIdStore.h"

namespace vyr::test {
namespace {

class SecureAdvertisingIdStoreTest : public ServicesTest {
protected:
    static std::string RequestNow() {
        DesktopAdvertisingId provider(std::make_unique<SecureAdvertisingIdStore>());
        std::optional<AdvertisingIdResult> result;
        provider.RequestAdvertisingId([&](const AdvertisingIdResult& r) { result = r; });
        // Runs an answer posted to the main thread before result, which the callback captures by
        // reference, is read.
        MainThreadDispatcher::Drain();
        EXPECT_TRUE(result && result->success);
        // A failed EXPECT does not leave the function, so an empty result must not be dereferenced
        // here.
        return result ? result->id : std::string();
    }
    /// Whether any row of the store, by name or value, shows the text in the clear.
    static bool InClear(const std::string& text) {
        PreferenceStore& store = PlayerPrefs::Store();
        for (const std::string& key : store.Keys()) {
            if (key.find(text) != std::string::npos ||
                store.GetString(key, "").find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SecureAdvertisingIdStoreTest, TheInstallIdIsKeptEncryptedAndStaysTheSameAcrossRuns) {
    const std::string id = RequestNow();
    ASSERT_TRUE(Uuid::IsValid(id)) << id;
    EXPECT_FALSE(InClear(id));
    EXPECT_FALSE(InClear("AdvertisingId"));
    EXPECT_EQ(SecurityPlayerPrefs::GetString(SecureAdvertisingIdStore::KEY, ""), id);
    Restart();
    EXPECT_EQ(RequestNow(), id);
}

TEST_F(SecureAdvertisingIdStoreTest, AnIdAnEarlierBuildKeptInAPlainRowIsMovedOutOfIt) {
    const std::string earlier = "6ba7b810-9dad-41d1-80b4-00c04fd430c8";
    PlayerPrefs::Store().SetString(SecureAdvertisingIdStore::KEY, earlier);
    // Restart reopens the store from its file, so the plain row has to be saved first.
    ASSERT_TRUE(PlayerPrefs::Store().Save());
    Restart();
    EXPECT_EQ(RequestNow(), earlier);
    EXPECT_FALSE(PlayerPrefs::Store().HasKey(SecureAdvertisingIdStore::KEY));
    EXPECT_FALSE(InClear(earlier));
    // The plain row is gone by now, so this run can find the same id only in the encrypted one.
    Restart();
    EXPECT_EQ(RequestNow(), earlier) << "moved for good";
    EXPECT_FALSE(InClear(earlier));
}

}  // namespace
}  // namespace vyr::test
