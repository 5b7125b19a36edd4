/*
 * Reads values through the remote store and checks which candidate wins: the fetched value, then
 * the local copy kept in the plain store under a Remote prefix, then, in a test build, the
 * configured test value, and last the caller's default. Build assembles the store over a file in
 * the test's folder, and Load starts a fetch and runs frames until the callback answers. The file,
 * the readiness flag and the local copy can each be changed between those steps to bring about a
 * failure or a fallback.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "persistence/JsonDotNetModule.h"
#include "persistence/PlayerPrefsModule.h"
#include "platform/sdk/DesktopRemoteConfig.h"
#include "services/FirebaseRemoteConfigModule.h"

namespace vyr::test {
namespace {

/// A set-up module whose readiness the test decides.
struct ProbeSetUp : ISetUpSdkService {
    bool ready = true;
    // Drops the callback: readiness shows only through the two getters below, which both follow
    // ready, so a test can switch it in the middle of a load.
    void Init(std::function<void(bool)>) override {}
    SdkState GetState() const override { return ready ? SdkState::Initialized : SdkState::NotInit; }
    bool IsReady() const override { return ready; }
};

/// The remote store over the desktop remote configuration reading a file of this test, with
/// the plain store as its local copy, run by a headless scene.
class RemoteConfigTest : public ServicesTest {
protected:
    void Build(bool isTest = false, std::string source = {}) {
        if (source.empty()) source = (folder / "remote.json").string();
        RemoteConfigSettings settings;
        settings.source = source;
        sdk = std::make_unique<DesktopRemoteConfig>(settings);
        runner = scene.CreateObject("Runner")->AddComponent<EventProbe>();
        frames = std::make_unique<HeadlessRunner>(scene, HeadlessRunner::Options{0.25, 1});
        FirebaseRemoteConfigModule::Options options;
        options.isTest = isTest;
        options.loadWaitSeconds = 2.0f;
        // The first key uses its own name remotely and has the test value 3; the second has a
        // separate remote name for each platform and no test value.
        std::vector<RemoteConfigData> keys = {{"lives", "", "", "3"},
                                              {"speed", "speed_android", "speed_ios", ""}};
        remote = std::make_unique<FirebaseRemoteConfigModule>(json, setUp, *sdk, plain, keys,
                                                              *runner, options);
    }
    /// Loads and runs frames until the callback came; its answer.
    std::optional<bool> Load(int maxFrames = 40) {
        // Stays empty when no callback came within maxFrames, which keeps "no answer" apart from
        // "answered false". The callback writes to this local, so maxFrames has to outlast the
        // load's wait.
        std::optional<bool> answer;
        remote->Load([&](bool loaded) { answer = loaded; });
        for (int i = 0; i < maxFrames && !answer; ++i) frames->RunFrames(1);
        return answer;
    }

    // Declared ahead of the store that refers to them, so they are destroyed after it.
    JsonDotNetModule json;
    PlayerPrefsModule plain{json};
    ProbeSetUp setUp;
    Scene scene;
    EventProbe* runner = nullptr;
    std::unique_ptr<HeadlessRunner> frames;
    std::unique_ptr<DesktopRemoteConfig> sdk;
    std::unique_ptr<FirebaseRemoteConfigModule> remote;
};

TEST_F(RemoteConfigTest, AValueComesFromTheFetchThenTheLocalCopyThenTheTestValue) {
    WriteText(folder / "remote.json", R"({"lives": "12"})");
    Build(true);
    // The file already holds 12, but nothing has been loaded, so it plays no part yet.
    EXPECT_EQ(remote->GetInt("lives", -1), 3) << "a test build with nothing else: the test value";
    Build(false);
    EXPECT_EQ(remote->GetInt("lives", -1), -1) << "outside a test build there is no test value";
    plain.SetString("Remotelives", "7");
    EXPECT_EQ(remote->GetInt("lives", -1), 7) << "no fetch yet: the local copy";
    ASSERT_EQ(Load(), std::optional<bool>(true));
    EXPECT_EQ(remote->GetInt("lives", -1), 12) << "the fetched value wins";
    // The fetch has overwritten the 7, so a later run can start from 12 before its own fetch is
    // done.
    EXPECT_EQ(PlayerPrefs::Store().GetString("Remotelives", ""), "12") << "and is kept locally";
    EXPECT_TRUE(log.Has(LogLevel::Info, "Remote data loaded and ready (last fetch time"));
}

TEST_F(RemoteConfigTest, ATextOfTheWrongKindFallsThroughToTheNextCandidate) {
    WriteText(folder / "remote.json",
              R"({"lives": "many", "speed_android": {"x": 1}, "flag": "perhaps"})");
    Build();
    ASSERT_EQ(Load(), std::optional<bool>(true));
    EXPECT_EQ(remote->GetInt("lives", -1), -1) << "no candidate reads as a number";
    plain.SetString("Remotelives", "7");
    // The local copy is read at the time of the call, so a value stored after the load counts
    // without another fetch.
    EXPECT_EQ(remote->GetInt("lives", -1), 7);
    plain.SetString("Remotespeed", "1.5");
    EXPECT_EQ(remote->GetFloat("speed", 0.0f), 1.5f) << "an object is no number: the local copy";
    // Asked for as text, the same object is a valid answer and comes back as compact JSON, without
    // the space it has in the file.
    EXPECT_EQ(remote->GetString("speed", ""), R"({"x":1})");
    // Asking with both defaults shows that the text is read as neither true nor false: each call
    // returns what it was given.
    EXPECT_TRUE(remote->GetBool("flag", true));
    EXPECT_FALSE(remote->GetBool("flag", false));
    // An unconfigured key is its own remote name.
    EXPECT_EQ(remote->GetString("flag", ""), "perhaps");
    EXPECT_TRUE(remote->HasKey("flag"));
    EXPECT_FALSE(remote->HasKey("nothing"));
}

TEST_F(RemoteConfigTest, WritesGoToTheLocalCopy) {
    Build();
    // Nothing is loaded in this test, so the reads below can only find what these writes left in
    // the local copy. The key "on" is not configured and works all the same.
    remote->SetInt("lives", 4);
    remote->SetBool("on", true);
    remote->SetFloat("speed", 0.25f);
    EXPECT_EQ(remote->GetInt("lives", 0), 4);
    EXPECT_TRUE(remote->GetBool("on", false));
    EXPECT_EQ(remote->GetFloat("speed", 0.0f), 0.25f);
    EXPECT_TRUE(remote->HasKey("on"));
}

TEST_F(RemoteConfigTest, ALoadAlwaysCallsBackEvenWhenTheSdkNeverGetsReady) {
    WriteText(folder / "remote.json", R"({"lives": "12"})");
    Build();
    setUp.ready = false;
    // The answer is false and not empty, so the callback did come although the SDK never became
    // ready.
    EXPECT_EQ(Load(), std::optional<bool>(false)) << "not loaded, after the bounded wait";
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Remote config not loaded"));
    EXPECT_EQ(remote->GetInt("lives", -1), -1);

    // The SDK coming up during the wait fetches after all.
    remote->Load([&](bool) {});
    std::optional<bool> answer;
    // The load before this one is still waiting, so this also checks that a second caller gets its
    // own answer.
    remote->Load([&](bool loaded) { answer = loaded; });
    frames->RunFrames(2);
    // Two frames into the wait the SDK becomes ready; the waiting load notices and fetches, so the
    // answer is true this time.
    setUp.ready = true;
    for (int i = 0; i < 20 && !answer; ++i) frames->RunFrames(1);
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_EQ(remote->GetInt("lives", -1), 12);
}

TEST_F(RemoteConfigTest, AFailedFetchChangesNothingButCallsBack) {
    // The first body breaks off inside a string and cannot be parsed; the second is valid JSON,
    // but an array holds no named values.
    const struct {
        const char* name;
        const char* body;
    } cases[] = {{"truncated JSON", R"({"lives": "1)"}, {"not an object", "[1, 2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        WriteText(folder / "remote.json", c.body);
        Build();
        plain.SetString("Remotelives", "7");
        EXPECT_EQ(Load(), std::optional<bool>(false));
        EXPECT_TRUE(log.Has(LogLevel::Info, "Fetch failed for unknown reason"));
        // A failed fetch leaves the local copy as it was, so the 7 stored before the load still
        // answers.
        EXPECT_EQ(remote->GetInt("lives", -1), 7);
    }
}

}  // namespace
}  // namespace vyr::test
