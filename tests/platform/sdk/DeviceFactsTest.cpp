/*
 * Exercises the desktop advertising id, the random id generator and the desktop review flow. The
 * provider reads and writes its id through a small adapter over a preference store, so the tests
 * can seed the stored row beforehand and inspect it afterwards. Answers arrive through callbacks
 * that run when the main thread dispatcher is drained, so each request is followed by a drain
 * before its result is read. The clock, log and temp folder come from the shared fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/sdk/DesktopAdvertisingId.h"
#include "platform/sdk/DesktopInAppReview.h"
#include "platform/sdk/SdkTestSupport.h"
#include "platform/sdk/Uuid.h"
#include "platform/storage/PreferenceStore.h"

namespace vyr {
namespace {

constexpr const char* ID_KEY = "Sdk.AdvertisingId";

/// Keeps the id in a row of a store, to see what the provider reads and writes.
class RowStore final : public IAdvertisingIdStore {
public:
    explicit RowStore(PreferenceStore& store) : m_Store(store) {}
    std::string Read() override { return m_Store.GetString(ID_KEY); }
    void Write(std::string_view id) override { m_Store.SetString(ID_KEY, id); }
    bool Save() override { return m_Store.Save(); }

private:
    // Held by reference, so the store must outlive the provider that owns this adapter.
    PreferenceStore& m_Store;
};

DesktopAdvertisingId Provider(PreferenceStore& store) {
    return DesktopAdvertisingId(std::make_unique<RowStore>(store));
}

class DeviceFactsTest : public test::SdkTest {
protected:
    std::filesystem::path StoreFile() const { return folder / "prefs.db"; }

    // The callback writes to a local by reference, so the drain has to happen before this returns.
    // If no answer comes, the expectation fails and a default result is returned instead of
    // reading an empty optional.
    static AdvertisingIdResult RequestNow(IAdvertisingId& provider) {
        std::optional<AdvertisingIdResult> result;
        provider.RequestAdvertisingId([&](const AdvertisingIdResult& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "answered inside the call";
        MainThreadDispatcher::Drain();
        EXPECT_TRUE(result.has_value());
        return result.value_or(AdvertisingIdResult{});
    }

    // In the 8-4-4-4-12 layout, index 14 (8+1+4+1) starts the third group and holds the version,
    // and index 19 starts the fourth and holds the variant. IsValid comes first so that short text
    // is never indexed. The last clause demands lower case by comparing the id with its lowered
    // copy.
    static bool IsUuidV4(const std::string& id) {
        return Uuid::IsValid(id) && id[14] == '4' &&
               std::string_view("89ab").find(id[19]) != std::string_view::npos && id == [&] {
                   std::string lower = id;
                   for (char& c : lower) c = static_cast<char>(std::tolower(c));
                   return lower;
               }();
    }
};

TEST_F(DeviceFactsTest, TheAdvertisingIdIsAUuidStableAcrossReopeningTheStoreAndNeverLogged) {
    std::string first;
    {
        // The inner scope destroys the provider and then the store before the file is opened
        // again, so the second read has to come from disk.
        auto store = PreferenceStore::Open(StoreFile());
        DesktopAdvertisingId provider = Provider(*store);
        const AdvertisingIdResult result = RequestNow(provider);
        ASSERT_TRUE(result.success) << result.error;
        first = result.id;
        EXPECT_TRUE(IsUuidV4(first)) << first;
        EXPECT_EQ(RequestNow(provider).id, first);
    }
    auto reopened = PreferenceStore::Open(StoreFile());
    EXPECT_EQ(reopened->GetString(ID_KEY), first);
    DesktopAdvertisingId again = Provider(*reopened);
    EXPECT_EQ(RequestNow(again).id, first);
    EXPECT_FALSE(log.Mentions(first));

    // Another install gets another id.
    auto otherStore = PreferenceStore::InMemory();
    DesktopAdvertisingId other = Provider(*otherStore);
    EXPECT_NE(RequestNow(other).id, first);
}

TEST_F(DeviceFactsTest, AStoredValueThatIsNoUuidIsReplacedAndKept) {
    // The last value has the 36 characters of a UUID but no hyphens, so a length check alone would
    // let it through.
    for (const char* stored : {"", "not-a-uuid", "0123456789abcdef0123456789abcdef0123"}) {
        SCOPED_TRACE(stored);
        auto store = PreferenceStore::InMemory();
        store->SetString(ID_KEY, stored);
        DesktopAdvertisingId provider = Provider(*store);
        const AdvertisingIdResult result = RequestNow(provider);
        ASSERT_TRUE(result.success);
        EXPECT_TRUE(IsUuidV4(result.id));
        EXPECT_EQ(store->GetString(ID_KEY), result.id);
    }
    // A valid id of another version or case is kept as it is.
    auto store = PreferenceStore::InMemory();
    // The third group starts with 1 and the letters are upper case, so IsUuidV4 would refuse this
    // id. The exact comparison shows that it is neither regenerated nor lowered.
    store->SetString(ID_KEY, "6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
    DesktopAdvertisingId provider = Provider(*store);
    EXPECT_EQ(RequestNow(provider).id, "6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
}

TEST(UuidTest, RandomIdsAreVersion4AndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto id = Uuid::RandomV4();
        ASSERT_TRUE(id.has_value());
        ASSERT_TRUE(Uuid::IsValid(*id)) << *id;
        EXPECT_EQ((*id)[14], '4');
        seen.insert(*id);
    }
    EXPECT_EQ(seen.size(), 200u);
    // One digit short in the last group, then a letter outside the hex range, then the right
    // length with the first hyphen one place late.
    EXPECT_FALSE(Uuid::IsValid("6ba7b810-9dad-11d1-80b4-00c04fd430c"));
    EXPECT_FALSE(Uuid::IsValid("6ba7b810-9dad-11d1-80b4-00c04fd430cg"));
    EXPECT_FALSE(Uuid::IsValid("6ba7b8109-dad-11d1-80b4-00c04fd430c8"));
}

TEST_F(DeviceFactsTest, TheReviewFlowOpensNothingSaysSoOnceAndEndsWithoutError) {
    DesktopInAppReview review;
    std::optional<ReviewRequestResult> requested;
    review.RequestReviewFlow([&](const ReviewRequestResult& r) { requested = r; });
    EXPECT_FALSE(requested.has_value());
    MainThreadDispatcher::Drain();
    ASSERT_TRUE(requested.has_value());
    EXPECT_TRUE(requested->success);
    EXPECT_EQ(requested->error, ReviewErrorCode::NoError);
    EXPECT_NE(requested->info.ticket, 0u);
    EXPECT_TRUE(log.Messages(LogLevel::Info).empty()) << "a request logs nothing";

    std::optional<ReviewLaunchResult> launched;
    review.LaunchReviewFlow(requested->info, [&](const ReviewLaunchResult& r) { launched = r; });
    EXPECT_FALSE(launched.has_value());
    MainThreadDispatcher::Drain();
    ASSERT_TRUE(launched.has_value());
    EXPECT_TRUE(launched->success);
    EXPECT_EQ(launched->error, ReviewErrorCode::NoError);
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{DesktopInAppReview::NOTHING_OPENED_LOG});

    // An info that no request handed out must fail. Since launched still holds the earlier
    // success, reading false below also proves that this second callback ran.
    review.LaunchReviewFlow(ReviewInfo{}, [&](const ReviewLaunchResult& r) { launched = r; });
    MainThreadDispatcher::Drain();
    EXPECT_FALSE(launched->success);
    EXPECT_EQ(ReviewErrorCodeName(launched->error), "ErrorLaunchingFlow");
    EXPECT_EQ(log.Messages(LogLevel::Info).size(), 1u);
}

}  // namespace
}  // namespace vyr
