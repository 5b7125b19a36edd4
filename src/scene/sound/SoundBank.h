#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "framework/GameSound.h"
#include "platform/audio/AudioClip.h"

namespace vyr {

/// The game's sounds, synthesised from code: no recorded sample is used. Built once (the
/// effects in a few milliseconds, the music loop in a fraction of a second), then read-only
/// and shared with the audio thread.
class SoundBank {
public:
    /// Distinct merge pops (one per fruit type of the chain) and combo chimes.
    static constexpr int MERGE_STEPS = 11;
    static constexpr int COMBO_STEPS = 8;

    /// Every effect, and the music loop when `withMusic`. Once `*stop` is set, what is still to be
    /// made comes out empty.
    static std::shared_ptr<const SoundBank> Build(bool withMusic = true,
                                                  const std::atomic<bool>* stop = nullptr);

    /// The clip of a cue: a merge pop by fruit type (1 ... 11; others clamp), a combo chime by
    /// chain length (2 and up).
    std::shared_ptr<const AudioClip> Clip(SoundCue cue, int step) const;
    /// The gentle loop of home and play; null when built without music.
    std::shared_ptr<const AudioClip> Music() const { return m_Music; }

private:
    using Clip_ = std::shared_ptr<const AudioClip>;
    Clip_ m_Drop, m_NewFruit, m_Button, m_Tick, m_GameOver, m_Reward, m_Music;
    std::array<Clip_, MERGE_STEPS> m_Merge;
    std::array<Clip_, COMBO_STEPS> m_Combo;
};

}  // namespace vyr
