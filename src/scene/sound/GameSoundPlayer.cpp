/*
 * Plays the game's sound cues, music and vibration through one audio output. Setup takes a ready
 * sound bank or starts building one on another thread; Update collects it when finished and hands
 * the music to the mixer. Until then cues are silent, though vibration already works. The player's
 * switches are read again on each use, so a changed setting needs no notification.
 */
#include "scene/sound/GameSoundPlayer.h"

#include <chrono>

#include "framework/Pool.h"
#include "persistence/PlayerSecret.h"
#include "platform/audio/AudioOutput.h"
#include "platform/ui/Button.h"
#include "scene/sound/SoundBank.h"

namespace vyr {

namespace {

constexpr float MUSIC_GAIN = 0.8f;
constexpr int MERGE_VOICES = 6;
// Merges of the big fruits (from this type on) are felt as well as heard.
constexpr int FELT_MERGE = 6;

struct CueMix {
    float gain;
    int voices;
};

// Volume and voice limit per cue; the limit becomes maxInstances, so a cue that comes in quick
// runs gets more voices. The return after the switch covers a value outside the enum.
CueMix MixOf(SoundCue cue) {
    switch (cue) {
        case SoundCue::Merge:
            return {1.0f, MERGE_VOICES};
        case SoundCue::Drop:
            return {0.8f, 3};
        case SoundCue::Combo:
            return {0.9f, 2};
        case SoundCue::Button:
            return {0.7f, 2};
        case SoundCue::Reward:
            return {0.7f, 4};
        case SoundCue::CountdownTick:
            return {0.8f, 1};
        case SoundCue::NewFruit:
        case SoundCue::GameOver:
            return {1.0f, 1};
    }
    return {1.0f, 1};
}

}  // namespace

// With no output nothing is built, and Play and Update then do nothing.
void GameSoundPlayer::Setup(AudioOutput* output, std::shared_ptr<const SoundBank> bank) {
    m_Output = output;
    m_Bank = std::move(bank);
    if (m_Output && !m_Bank) {
        // The stop flag is captured by copy and the player itself is not, so the task shares
        // nothing else with this object.
        m_Building = std::async(std::launch::async, [stop = m_StopBuilding] {
            return SoundBank::Build(true, stop.get());
        });
    }
}

void GameSoundPlayer::Awake() {
    Pool::Set<IGameSound>(this);
    // The observer captures nothing and goes through PlaySound, so it holds no pointer to this
    // player.
    Button::SetClickObserver([](Button&) { PlaySound(SoundCue::Button); });
}

void GameSoundPlayer::OnDestroy() {
    // Unregisters only itself: if another player has taken the place since, its registration and
    // click observer stay.
    if (Pool::Has<IGameSound>() && Pool::Get<IGameSound>() == this) {
        Pool::Set(&typeid(IGameSound), nullptr);
        Button::SetClickObserver({});
    }
    // The music clip belongs to the bank, so the mixer lets go of it before the bank is released.
    if (m_Output) m_Output->Mixer().SetMusic(nullptr);
    // A bank still being built is waited for here: its thread must not outlive the scene. It
    // is told to stop first, so a game quitting soon after its start does not wait for the music.
    m_StopBuilding->store(true, std::memory_order_relaxed);
    if (m_Building.valid()) m_Building.wait();
}

// Polls with a zero timeout, so a frame never waits for the build. Calling get() empties the
// future, and later calls return at the first check.
void GameSoundPlayer::TakeBuiltBank() {
    if (!m_Building.valid() ||
        m_Building.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    m_Bank = m_Building.get();
}

// Copies the sound and music switches to the mixer. False means there is no output or no player
// data yet, and callers then skip playback.
bool GameSoundPlayer::ApplySwitches() {
    if (!m_Output || !Pool::Has<PlayerSecret>()) return false;
    const PlayerSecret* player = PlayerData();
    AudioMixer& mixer = m_Output->Mixer();
    mixer.SetEffectsOn(player->isSoundOn);
    mixer.SetMusicOn(player->isMusicOn);
    return true;
}

bool GameSoundPlayer::VibrationOn() const {
    return Pool::Has<PlayerSecret>() && PlayerData()->isVibrateOn;
}

void GameSoundPlayer::Update() {
    TakeBuiltBank();
    if (!ApplySwitches() || !m_Bank) return;
    m_Output->Mixer().SetMusic(m_Bank->Music(), MUSIC_GAIN);
}

void GameSoundPlayer::Play(SoundCue cue, int step) {
    // Comes before the checks below, so vibration depends neither on the sound switch nor on a
    // finished bank.
    Rumble(cue, step);
    if (!ApplySwitches() || !m_Bank) return;
    const CueMix mix = MixOf(cue);
    PlayDef def{.gain = mix.gain, .maxInstances = mix.voices};
    // Repeated sounds vary a little, so a run of them does not sound like a machine.
    ++m_Plays;
    if (cue == SoundCue::Drop || cue == SoundCue::Button) {
        // The play count's remainder 0, 1 or 2 gives a rate of 0.98, 1.00 or 1.02.
        def.rate = 1.0f + 0.02f * float(int(m_Plays % 3) - 1);
    } else if (cue == SoundCue::Reward) {
        // The pitch climbs with the step: step 3 gives 1.09, and from step 8 on it stays at 1.24.
        def.rate = 1.0f + 0.03f * float(std::min(step, 8));
    }
    m_Output->Mixer().Play(m_Bank->Clip(cue, step), def);
}

void GameSoundPlayer::Rumble(SoundCue cue, int step) {
    if (!m_Output || !VibrationOn()) return;
    switch (cue) {
        case SoundCue::Merge:
            // For a merge the step is the fruit type. Type 6 gives a strength of 0.25 and type 8
            // gives 0.35; smaller types are not felt.
            if (step >= FELT_MERGE)
                m_Output->Rumble(0.25f + 0.05f * float(step - FELT_MERGE), 0.06f);
            break;
        case SoundCue::NewFruit:
            m_Output->Rumble(0.4f, 0.12f);
            break;
        case SoundCue::GameOver:
            m_Output->Rumble(0.6f, 0.25f);
            break;
        default:
            break;
    }
}

}  // namespace vyr
