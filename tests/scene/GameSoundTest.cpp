/*
 * Runs the game without a sound card and measures what the mixer produces. `Frames` steps the game
 * and appends each frame's audio to `sound`, so a position in that buffer stands for a moment in
 * the game. Tests remember the buffer's size before an event and later measure loudness from there
 * with `Peak` and `Rms`. `Play` steps the game as well but adds nothing to `sound`. The last test
 * needs no game: it checks that sound building obeys a stop flag.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/GameSound.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "scene/GameAutomation.h"
#include "scene/GameSession.h"
#include "scene/sound/MusicLoop.h"
#include "scene/sound/SoundBank.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

// Audio frames mixed per game frame at 60 a second, by integer division: a rate of 48000 would
// give 800.
constexpr int FRAMES_PER_GAME_FRAME = AUDIO_SAMPLE_RATE / 60;

/// The game as the program starts it, its sound mixed into a buffer frame by frame instead of
/// going to a sound card.
class GameSoundTest : public ::testing::Test {
protected:
    // The bank is built once and shared by the tests of this suite, which get it as const, instead
    // of being built again for each.
    static void SetUpTestSuite() { s_Bank = SoundBank::Build(false); }
    static void TearDownTestSuite() { s_Bank.reset(); }

    void SetUp() override {
        Log::SetEcho(false);
        EngineState::Reset();
        // The process id and the test's name keep test processes running side by side out of each
        // other's saves.
        dataDir = fs::temp_directory_path() /
                  ("vyr-sound-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        output = AudioOutput::Offline();
        SessionOptions options;
        // The session receives a plain pointer, so `output` must outlive it; `TearDown` therefore
        // releases the session first.
        options.audio = {output.get(), s_Bank};
        GamePaths paths;
        paths.dataDir = dataDir;
        scene = std::make_unique<Scene>();
        std::string error;
        session = GameSession::Start(*scene, GamePaths::Resolve(paths), error, options);
        ASSERT_TRUE(session) << error;
        runner = std::make_unique<HeadlessRunner>(*scene, HeadlessRunner::Options{1.0 / 60.0, 3});
        // Lets the game get going before its objects are fetched from the pool. These frames are
        // recorded too, so `sound` is not empty when a test begins.
        Frames(10);
        player = Pool::Get<PlayerSecret>();
        field = Pool::Get<GamePlayGroup>();
    }
    void TearDown() override {
        session.reset();
        scene.reset();
        output.reset();
        EngineState::Reset();
        fs::remove_all(dataDir);
        // Echo is a process-wide setting, turned off in `SetUp`, so it is given back for the tests
        // that follow.
        Log::SetEcho(true);
    }

    /// Runs game frames, mixing each frame's sound onto the end of `sound`.
    void Frames(int count) {
        runner->RunFrames(count, [this] {
            // The size is noted before growing, and `data()` is read after it, because the resize
            // may move the buffer. The buffer takes two floats per audio frame, while `Render` is
            // given the count of frames.
            const std::size_t at = sound.size();
            sound.resize(at + FRAMES_PER_GAME_FRAME * 2);
            output->Mixer().Render(sound.data() + at, FRAMES_PER_GAME_FRAME);
        });
    }
    std::string Play(const std::string& text) {
        ScriptRunner script(*scene, *runner);
        GameAutomation::RegisterCommands(script);
        std::string failure;
        script.Run(Script::Parse(text), failure);
        return failure;
    }
    /// Drops at the middle until two fruits merge; the index in `sound` of the merge's frame.
    std::size_t DropUntilMerge() {
        // Allows eight drops with 90 recorded frames, or 1.5 seconds, after each. A result of 0
        // means failure; it cannot be mistaken for a merge, since `SetUp` has already recorded ten
        // frames.
        for (int drop = 0; drop < 8; ++drop) {
            if (!Play("drop 0").empty()) return 0;
            for (int frame = 0; frame < 90; ++frame) {
                // Taken before the frame runs, so the index points at the start of the audio in
                // which the merge was first seen.
                const std::size_t before = sound.size();
                Frames(1);
                if (field->numberMerger > 0) return before;
            }
        }
        return 0;
    }
    // Bounds are indexes of single floats, not of frames or seconds. Both are clamped to the
    // recording, so a start past its end gives an empty range and a peak of 0.
    float Peak(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
        to = std::min(to, sound.size());
        float peak = 0.0f;
        for (auto it = sound.begin() + std::ptrdiff_t(std::min(from, to));
             it != sound.begin() + std::ptrdiff_t(to); ++it) {
            peak = std::max(peak, std::fabs(*it));
        }
        return peak;
    }
    // An empty or reversed range gives 0 and avoids dividing by zero. The sum is kept in double
    // because many small squares are added.
    float Rms(std::size_t from, std::size_t to) const {
        double sum = 0.0;
        to = std::min(to, sound.size());
        for (std::size_t i = from; i < to; ++i) sum += double(sound[i]) * sound[i];
        return to > from ? float(std::sqrt(sum / double(to - from))) : 0.0f;
    }
    // Turns seconds into an index distance in `sound`. Rounding down to whole frames comes before
    // doubling, so the result is even and keeps the two channels aligned: at a rate of 48000, 0.5
    // seconds would be 24000 frames and 48000 floats.
    static std::size_t Span(double seconds) { return std::size_t(seconds * AUDIO_SAMPLE_RATE) * 2; }

    static inline std::shared_ptr<const SoundBank> s_Bank;
    fs::path dataDir;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<HeadlessRunner> runner;
    PlayerSecret* player = nullptr;
    GamePlayGroup* field = nullptr;
    std::vector<float> sound;
};

TEST_F(GameSoundTest, ANewPlayerHearsTheMergeOfAScriptedGameWithoutClipping) {
    const nlohmann::ordered_json state = GameAutomation::State(*scene);
    EXPECT_EQ(state["settings"],
              (nlohmann::ordered_json{{"music", true}, {"sound", true}, {"vibrate", true}}));
    const std::size_t merge = DropUntilMerge();
    ASSERT_GT(merge, 0u) << "no merge happened";
    // Half a second more, so that the 0.3 second windows measured below are fully recorded.
    Frames(30);
    // The pop is heard right after the merge, and loud enough to be heard over a game.
    EXPECT_GT(Rms(merge, merge + Span(0.3)), 0.02f);
    EXPECT_GT(Peak(merge, merge + Span(0.3)), 0.2f);
    EXPECT_LE(Peak(), output->Mixer().Ceiling());
    EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float s) { return std::isfinite(s); }));
}

TEST_F(GameSoundTest, WithTheSoundOffTheSameGameIsSilent) {
    player->isSoundOn = false;
    player->isMusicOn = false;
    // A merge has to happen, or the silence checked below would prove nothing.
    ASSERT_GT(DropUntilMerge(), 0u);
    Frames(30);
    EXPECT_LT(Peak(), 1e-6f);
}

TEST_F(GameSoundTest, TenMergesAtOnceAreLimitedNotClipped) {
    // Drops what `SetUp` recorded, so the peaks below belong to the pile-up alone.
    sound.clear();
    // No frame runs between these calls, so all ten sounds enter the mix together.
    for (int type = 1; type <= 10; ++type) PlaySound(SoundCue::Merge, type);
    Frames(2);
    EXPECT_LT(output->Mixer().LimiterGain(), 1.0f);  // the pile-up was turned down
    Frames(40);
    EXPECT_LE(Peak(), output->Mixer().Ceiling());
    EXPECT_GT(Peak(), 0.5f);
}

TEST_F(GameSoundTest, TheSoundSwitchInTheMenuSilencesAPlayingSoundAtOnce) {
    PlaySound(SoundCue::NewFruit);
    Frames(6);
    // Looks at the last 0.05 seconds of the 0.1 just recorded: the sound must still be going for
    // the switch to have something to silence.
    EXPECT_GT(Peak(sound.size() - Span(0.05)), 0.05f);
    ASSERT_EQ(Play("key Escape\nwait 20\nbutton SwitchSound"), "");
    EXPECT_FALSE(player->isSoundOn);
    const std::size_t flipped = sound.size();
    Frames(12);
    // Within the mixer's short fade, and nothing after it (the menu's own click included).
    EXPECT_LT(Peak(flipped + Span(0.02)), 1e-6f);
    // A sound asked for while the switch is off must add nothing; measuring from the same start
    // covers the old sound and this one.
    PlaySound(SoundCue::Merge, 5);
    Frames(6);
    EXPECT_LT(Peak(flipped + Span(0.02)), 1e-6f);

    ASSERT_EQ(Play("button SwitchSound"), "");
    EXPECT_TRUE(player->isSoundOn);
    // A new mark, so that the silence recorded before it is left out of the next measurement.
    const std::size_t back = sound.size();
    PlaySound(SoundCue::Merge, 5);
    Frames(6);
    EXPECT_GT(Peak(back), 0.1f);
}

TEST_F(GameSoundTest, TheMusicSwitchAndTheVibrationFollowThePlayersChoice) {
    EXPECT_TRUE(output->Mixer().MusicOn());
    player->isMusicOn = false;
    // The player's choice reaches the mixer when a frame runs, so one is stepped before looking.
    Frames(1);
    EXPECT_FALSE(output->Mixer().MusicOn());

    // Rumbles are compared with this count, since some may have happened before. The game over and
    // the merge of type 9 add one each, giving `before + 2`.
    const int before = output->RumbleCount();
    PlaySound(SoundCue::Merge, 2);  // a small fruit is heard, not felt
    EXPECT_EQ(output->RumbleCount(), before);
    PlaySound(SoundCue::GameOver);
    PlaySound(SoundCue::Merge, 9);
    EXPECT_EQ(output->RumbleCount(), before + 2);
    player->isVibrateOn = false;
    PlaySound(SoundCue::GameOver);
    // The count stays where it was: with vibration off, the same cue that rumbled above adds
    // nothing.
    EXPECT_EQ(output->RumbleCount(), before + 2);
}

// A game quitting while its sounds are still being made does not wait for the rest of them.
TEST(MusicLoopTest, AStopAskedForGivesUpWithEmptyClips) {
    // The flag is already set when building begins, so giving up is certain and does not depend on
    // timing.
    std::atomic<bool> stop{true};
    EXPECT_TRUE(MusicLoop(&stop).samples.empty());
    const auto stopped = SoundBank::Build(true, &stop);
    for (SoundCue cue : {SoundCue::Drop, SoundCue::Merge, SoundCue::Combo, SoundCue::GameOver}) {
        // Clips are still there after a stop, just without samples, so code that plays them need
        // not handle a null.
        ASSERT_TRUE(stopped->Clip(cue, 3));
        EXPECT_TRUE(stopped->Clip(cue, 3)->samples.empty());
    }
    ASSERT_TRUE(stopped->Music());
    EXPECT_TRUE(stopped->Music()->samples.empty());
    // With the flag lowered the same call yields samples, which shows that the empty clips above
    // were due to the flag.
    stop = false;
    const auto built = SoundBank::Build(false, &stop);
    EXPECT_FALSE(built->Clip(SoundCue::Drop, 0)->samples.empty());
    EXPECT_FALSE(built->Clip(SoundCue::Combo, 3)->samples.empty());
}

}  // namespace
}  // namespace vyr
