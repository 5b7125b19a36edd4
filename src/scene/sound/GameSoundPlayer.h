#pragma once

#include <atomic>
#include <future>
#include <memory>

#include "framework/GameSound.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

class AudioOutput;
class SoundBank;

/// The game's sound: plays the cues through the mixer (with a rumble on the big moments),
/// keeps the music loop going on home and in play, and follows the player's music, sound and
/// vibration switches every frame and at every cue, so a switch acts at once whoever flips it.
/// Registered as `IGameSound` in `Pool`, and as the buttons' click sound. Without an output
/// it is silent. Main thread only.
class GameSoundPlayer : public _BaseBehaviour, public IGameSound {
public:
    /// Plays through `output` (not owned; may be null) from `bank`; a null bank is built on a
    /// worker thread, so start-up does not wait for the music.
    void Setup(AudioOutput* output, std::shared_ptr<const SoundBank> bank);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Play(SoundCue cue, int step) override;

    /// The bank in use, once built.
    const SoundBank* Bank() const { return m_Bank.get(); }

private:
    /// The switches of the player record onto the mixer; false without a record.
    bool ApplySwitches();
    bool VibrationOn() const;
    void TakeBuiltBank();
    void Rumble(SoundCue cue, int step);

    AudioOutput* m_Output = nullptr;
    std::shared_ptr<const SoundBank> m_Bank;
    std::future<std::shared_ptr<const SoundBank>> m_Building;
    std::shared_ptr<std::atomic<bool>> m_StopBuilding = std::make_shared<std::atomic<bool>>(false);
    unsigned m_Plays = 0;
};

}  // namespace vyr
