/*
 * Takes the desktop remote config through its cycle of fetch, activate and read, with a local file
 * or a loopback HTTP server as the source. A fetch only stores new values; Activate makes them
 * current, and GetValue falls back to the defaults and then to an empty static value. Completions
 * arrive in a drain of the main-thread dispatcher, and the tests move the fixture's clock by hand
 * to step through cache lifetimes and throttling. The typed readings of a value are checked
 * separately, without a config object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "platform/net/LoopbackServer.h"
#include "platform/sdk/DesktopRemoteConfig.h"
#include "platform/sdk/SdkTestSupport.h"

namespace vyr {
namespace {

// Holds one value of each JSON kind. The null under "dropped" must behave as if the key were not
// there.
constexpr const char* DOCUMENT = R"({
  "ad_interval": 12, "firebase_on": true, "title": "Hello", "ratio": 0.5,
  "table": {"k": [1, 2]}, "dropped": null
})";

class RemoteConfigTest : public test::SdkTest {
protected:
    static RemoteConfigSettings Settings(std::string source) {
        // Only the source is set; every other setting keeps its default in all tests that use
        // MakeConfig.
        RemoteConfigSettings settings;
        settings.source = std::move(source);
        return settings;
    }

    std::filesystem::path File() const { return folder / "remote.json"; }

    std::unique_ptr<DesktopRemoteConfig> MakeConfig(std::string source) {
        auto config = std::make_unique<DesktopRemoteConfig>(Settings(std::move(source)));
        // "ad_interval" is also in DOCUMENT and "only_default" is in no source, so a test can tell
        // an overridden default from one that still answers.
        config->SetDefaults({{"ad_interval", "30"}, {"only_default", "x"}});
        return config;
    }

    // Fetches and plays frames until the completion; the result of the one call.
    static RemoteFetchResult FetchNow(DesktopRemoteConfig& config, double cacheLifetime = 0.0) {
        std::optional<RemoteFetchResult> result;
        // The default lifetime of 0 makes the config read its source again, however recent the
        // last fetch is.
        config.Fetch(cacheLifetime, [&](const RemoteFetchResult& r) { result = r; });
        // Drains repeatedly, since an HTTP answer may take longer than a single drain. Without a
        // completion the test records a failure and the caller gets a default result.
        EXPECT_TRUE(test::DrainUntil([&] { return result.has_value(); })) << "no completion";
        return result.value_or(RemoteFetchResult{});
    }
};

TEST_F(RemoteConfigTest, AFetchedFileBecomesCurrentOnActivateWithTypedValuesAndFetchInfo) {
    test::WriteText(File(), DOCUMENT);
    auto config = MakeConfig(File().string());
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::NoFetchYet);
    EXPECT_EQ(config->GetValue("ad_interval").source, RemoteValueSource::Default);

    bool answered = false;
    // Not done through FetchNow, because the state between the call and the drain is what matters
    // here: no answer yet, but the status already reads Pending.
    config->Fetch(0.0, [&](const RemoteFetchResult& r) {
        answered = true;
        EXPECT_TRUE(r.success) << r.error;
    });
    EXPECT_FALSE(answered) << "answered inside the call";
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Pending);
    MainThreadDispatcher::Drain();
    ASSERT_TRUE(answered);

    const RemoteFetchInfo info = config->Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(info.lastFailureReason, FetchFailureReason::None);
    // Exact equality works because the fixture's clock stands still until a test moves it.
    EXPECT_EQ(info.lastFetchTimeUtc, DateTime::UtcNow());
    // Fetched is not yet current.
    EXPECT_EQ(config->GetValue("ad_interval").text, "30");

    // The optional tells a callback that never ran from one that reported false.
    std::optional<bool> activated;
    config->Activate([&](bool a) { activated = a; });
    // The values switch inside Activate itself; only its callback waits for the drain below.
    EXPECT_EQ(config->GetValue("ad_interval").LongValue(), 12) << "activation is immediate";
    MainThreadDispatcher::Drain();
    EXPECT_EQ(activated, true);

    EXPECT_EQ(config->GetValue("ad_interval").source, RemoteValueSource::Remote);
    EXPECT_TRUE(config->GetValue("firebase_on").BooleanValue());
    EXPECT_EQ(config->GetValue("title").StringValue(), "Hello");
    EXPECT_DOUBLE_EQ(config->GetValue("ratio").DoubleValue(), 0.5);
    // Arrays and objects are kept as compact JSON text, so the blanks of the source are gone.
    EXPECT_EQ(config->GetValue("table").text, R"({"k":[1,2]})");
    EXPECT_EQ(config->GetValue("only_default").source, RemoteValueSource::Default);
    // A null gives no remote value, and there is no default for this key either, so the answer is
    // the empty static value.
    const RemoteConfigValue missing = config->GetValue("dropped");
    EXPECT_EQ(missing.source, RemoteValueSource::Static);
    EXPECT_EQ(missing.text, "");
    // The keys are the sorted union of remote values and defaults. "ad_interval" is in both and is
    // listed once, and "dropped" is missing.
    EXPECT_EQ(config->Keys(),
              (std::vector<std::string>{"ad_interval", "firebase_on", "only_default", "ratio",
                                        "table", "title"}));

    // No fetch took place since the last activation, so the callback still runs but reports false.
    config->Activate([&](bool a) { activated = a; });
    MainThreadDispatcher::Drain();
    EXPECT_EQ(activated, false) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, AnHttpSourceIsFetchedThroughTheEngineClientAnd429Throttles) {
    test::LoopbackServer server;
    // The handler runs on a thread of the server while the test reads and sets these two, hence
    // the atomics.
    std::atomic<int> requests{0};
    std::atomic<int> status{200};
    server->Get("/remote", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.status = status;
        // The number comes as a JSON string this time, and LongValue below must still read 45 from
        // it.
        res.set_content(status == 200 ? R"({"ad_interval": "45"})" : "busy", "application/json");
    });
    server.Start();
    auto config = MakeConfig(server.Url("/remote"));

    ASSERT_TRUE(FetchNow(*config).success);
    config->Activate();
    EXPECT_EQ(config->GetValue("ad_interval").LongValue(), 45);
    EXPECT_EQ(config->Info().lastFetchTimeUtc, DateTime::UtcNow());
    // Kept before the clock moves on, to show later that a failed fetch does not touch the time of
    // the last success.
    const DateTime firstFetch = DateTime::UtcNow();

    now = now.AddSeconds(10);
    status = 500;
    RemoteFetchResult failed = FetchNow(*config);
    EXPECT_FALSE(failed.success);
    // The error text must not give away the host that was asked.
    EXPECT_EQ(failed.error.find("127.0.0.1"), std::string::npos) << "address in " << failed.error;
    EXPECT_EQ(config->Info().lastFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(config->Info().lastFetchTimeUtc, firstFetch) << "time of the last success";

    status = 429;
    EXPECT_FALSE(FetchNow(*config).success);
    RemoteFetchInfo info = config->Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFailureReason, FetchFailureReason::Throttled);
    // The throttle ends 60 seconds after the 429 arrived. With the first fetch at second 0, the
    // 429 comes at second 10 and the end falls on second 70.
    EXPECT_EQ(info.throttledEndTimeUtc, DateTime::UtcNow().AddSeconds(60));

    // While throttled the server is left alone; afterwards it is asked again.
    status = 200;
    // Taken after the 429, so that any request sent during the throttle would show as a
    // difference.
    const int asked = requests;
    // Second 40, still 30 seconds before the end: the fetch fails at once, with Throttled as its
    // reason and without a request.
    now = now.AddSeconds(30);
    EXPECT_FALSE(FetchNow(*config).success);
    EXPECT_EQ(requests, asked);
    EXPECT_EQ(config->Info().lastFailureReason, FetchFailureReason::Throttled);
    // 30 + 31 = 61 seconds after the 429, one second past the end, so exactly one new request goes
    // out.
    now = now.AddSeconds(31);
    EXPECT_TRUE(FetchNow(*config).success);
    EXPECT_EQ(requests, asked + 1);
    // The last fetch was never activated; this 45 is still the one activated at the start of the
    // test.
    EXPECT_EQ(config->GetValue("ad_interval").LongValue(), 45) << "values survived the failures";
}

TEST_F(RemoteConfigTest, AnUnreadableOrGarbageSourceFailsAndKeepsEveryValue) {
    struct Case {
        const char* label;
        // Turns the good file at the given path into the bad source of the case.
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"garbage", [](const auto& f) { test::WriteText(f, "{\"ad_interval\": 1,,,"); }},
        {"not an object", [](const auto& f) { test::WriteText(f, "[1, 2, 3]"); }},
        {"not UTF-8", [](const auto& f) { test::WriteText(f, "{\"a\": \"\xff\"}"); }},
        {"empty", [](const auto& f) { test::WriteText(f, ""); }},
        {"too large",
         [](const auto& f) {
             // This is valid JSON of 1,048,585 bytes: 1,048,576 times x plus 9 characters around
             // them. Only its size can make it fail.
             test::WriteText(f, "{\"a\": \"" + std::string(1 << 20, 'x') + "\"}");
         }},
        {"missing", [](const auto& f) { std::filesystem::remove(f); }},
        {"a folder",
         [](const auto& f) {
             // The file has to go first, because a folder cannot be created under a name that is
             // taken.
             std::filesystem::remove(f);
             std::filesystem::create_directory(f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears whatever a case left at the path, file or folder, so the order of the cases does
        // not matter.
        std::filesystem::remove_all(File());
        test::WriteText(File(), DOCUMENT);
        // The clock starts over for each case: the good fetch is at 12:00:00 and the failing one
        // at 12:00:05.
        now = DateTime::FromParts(2024, 5, 1, 12, 0, 0);
        // A new object per case, so no status or value carries over from the one before.
        auto config = MakeConfig(File().string());
        ASSERT_TRUE(FetchNow(*config).success);
        config->Activate();
        const DateTime goodFetch = config->Info().lastFetchTimeUtc;

        c.spoil(File());
        now = now.AddSeconds(5);
        const RemoteFetchResult result = FetchNow(*config);
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.error.empty());
        // The error may say what went wrong, but must not contain the path of the source.
        EXPECT_EQ(result.error.find(File().string()), std::string::npos) << "path in the error";
        const RemoteFetchInfo info = config->Info();
        EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(info.lastFailureReason, FetchFailureReason::Error);
        // Still 12:00:00; the failure at 12:00:05 changes the status and the reason but not this
        // time.
        EXPECT_EQ(info.lastFetchTimeUtc, goodFetch);

        // Starts as true, so a callback that never runs fails the check below as surely as a wrong
        // answer does.
        bool activated = true;
        config->Activate([&](bool a) { activated = a; });
        MainThreadDispatcher::Drain();
        EXPECT_FALSE(activated);
        // The garbage case begins with "ad_interval": 1. Reading 12 here shows that nothing is
        // taken over from a document that breaks off later.
        EXPECT_EQ(config->GetValue("ad_interval").LongValue(), 12);
        EXPECT_EQ(config->GetValue("only_default").text, "x");
    }
}

TEST_F(RemoteConfigTest, WithoutASourceFetchesFailAndTheDefaultsAnswer) {
    auto config = MakeConfig("");
    // Even with no source the fetch completes through the dispatcher, and the status moves to
    // Failure instead of staying at NoFetchYet.
    EXPECT_FALSE(FetchNow(*config).success);
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config->GetValue("ad_interval").text, "30");
    EXPECT_EQ(config->GetValue("ad_interval").source, RemoteValueSource::Default);
}

TEST_F(RemoteConfigTest, CallsWhilePendingShareTheFetchAndTheCacheLifetimeSkipsReading) {
    test::WriteText(File(), R"({"v": "1"})");
    auto config = MakeConfig(File().string());
    // The number names the caller and its sign the outcome, so {1, 2} means that both succeeded,
    // in the order of their calls.
    std::vector<int> calls;
    config->Fetch(0.0, [&](const RemoteFetchResult& r) { calls.push_back(r.success ? 1 : -1); });
    config->Fetch(0.0, [&](const RemoteFetchResult& r) { calls.push_back(r.success ? 2 : -2); });
    MainThreadDispatcher::Drain();
    // The second drain would expose a callback that is queued twice.
    MainThreadDispatcher::Drain();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    config->Activate();

    // The file changes while the config still holds "1", so any read of the source becomes visible
    // as "2".
    test::WriteText(File(), R"({"v": "2"})");
    now = now.AddSeconds(100);
    // The last fetch is 100 seconds old, well within 3600, so this one succeeds without reading
    // the file and leaves nothing to activate.
    ASSERT_TRUE(FetchNow(*config, 3600.0).success);
    bool activated = true;
    config->Activate([&](bool a) { activated = a; });
    MainThreadDispatcher::Drain();
    EXPECT_FALSE(activated) << "a fresh cache is not read again";
    EXPECT_EQ(config->GetValue("v").text, "1");

    // With a lifetime of 0 the same 100 seconds are too old, and the new content is read.
    ASSERT_TRUE(FetchNow(*config, 0.0).success);
    config->Activate();
    EXPECT_EQ(config->GetValue("v").text, "2");
    EXPECT_EQ(config->Keys(), (std::vector<std::string>{"ad_interval", "only_default", "v"}));
}

TEST_F(RemoteConfigTest, AFetchPendingWhenTheObjectDiesNeverCompletes) {
    test::WriteText(File(), DOCUMENT);
    // Lives outside the loop, so it can still answer a request after the config that sent it is
    // gone.
    test::LoopbackServer server;
    server->Get("/remote", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    server.Start();
    int answered = 0;
    for (const std::string& source : {File().string(), server.Url("/remote")}) {
        auto config = MakeConfig(source);
        config->Fetch(0.0, [&](const RemoteFetchResult&) { ++answered; });
        // Destroys the config with its fetch still open. The callback refers to a local of the
        // test, and running it now would be a completion for a dead object.
        config.reset();
    }
    // Waits in real time, not on the fixture's clock, because a late HTTP answer could still queue
    // a completion after a first drain.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < until) MainThreadDispatcher::Drain();
    EXPECT_EQ(answered, 0);
}

TEST(RemoteConfigValueTest, TypedReadingsFollowTheSdkSpellingsAndNeverThrow) {
    struct Case {
        const char* text;
        // An empty optional means that the text must be refused for this type.
        std::optional<bool> boolean;
        std::optional<int64_t> integer;
        std::optional<double> real;
    };
    // A reading takes the whole text or nothing: "12abc" and " 5" are refused. "3e2" is a double
    // but not an integer, and "nan" and "inf" are refused even as doubles. Twenty nines exceed the
    // 64-bit maximum of 9223372036854775807, so they have no integer reading, while the nearest
    // double is exactly 1e20. The empty text is false as a boolean but no number.
    const Case cases[] = {
        {"12", std::nullopt, 12, 12.0},
        {"+7", std::nullopt, 7, 7.0},
        {"-3", std::nullopt, -3, -3.0},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"off", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt, 1.5},
        {"3e2", std::nullopt, std::nullopt, 300.0},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RemoteConfigValue value{c.text, RemoteValueSource::Remote};
        EXPECT_EQ(value.TryBooleanValue(), c.boolean);
        EXPECT_EQ(value.TryLongValue(), c.integer);
        EXPECT_EQ(value.TryDoubleValue(), c.real);
        // The plain readings turn a refusal into false or 0, so a caller who must tell "0" from
        // "abc" needs the Try forms.
        EXPECT_EQ(value.BooleanValue(), c.boolean.value_or(false));
        EXPECT_EQ(value.LongValue(), c.integer.value_or(0));
    }
}

}  // namespace
}  // namespace vyr
