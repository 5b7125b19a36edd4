#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"

namespace vyr {

/// How one sound is played.
struct PlayDef {
    /// Linear gain of the clip.
    float gain = 1.0f;
    /// -1 left ... 1 right.
    float pan = 0.0f;
    /// Playback speed: 2 is an octave up and half as long.
    float rate = 1.0f;
    /// At most this many voices of the same clip at once; a new one replaces the oldest.
    int maxInstances = 4;
};

/// Mixes the game's sounds in floating point: one-shot voices on the effects bus, one looping
/// music track on the music bus, then a look-ahead limiter, so no pile-up of sounds can clip.
/// Switching a bus off fades it out within milliseconds (music within a quarter second) and
/// drops what it plays; the music resumes where it stopped. Any thread may call it; `Render`
/// runs on the audio device's thread, or in tests on the caller's.
class AudioMixer {
public:
    static constexpr int MAX_VOICES = 24;

    /// Starts a one-shot voice; ignored (false) while the effects are off or for an empty clip.
    bool Play(std::shared_ptr<const AudioClip> clip, const PlayDef& def = {});
    /// The looping track (null: none). Changing it restarts from the beginning with a fade-in.
    void SetMusic(std::shared_ptr<const AudioClip> loop, float gain = 1.0f);
    void SetEffectsOn(bool on);
    void SetMusicOn(bool on);
    bool EffectsOn() const;
    bool MusicOn() const;

    /// Mixes the next `frames` frames into `interleaved` (overwritten).
    void Render(float* interleaved, int frames);
    /// One-shot voices still sounding.
    int ActiveVoices() const;
    /// The limiter's gain on the last frame rendered (1 = untouched).
    float LimiterGain() const;
    float Ceiling() const { return m_Limiter.Ceiling(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float rate = 1.0f;
        float left = 1.0f;
        float right = 1.0f;
        long long started = 0;
    };

    void MixVoices(float* out, int frames);
    void MixMusic(float* out, int frames);

    mutable std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    long long m_Started = 0;
    bool m_EffectsOn = true;
    bool m_MusicOn = true;
    float m_EffectsLevel = 1.0f;
    std::shared_ptr<const AudioClip> m_Music;
    float m_MusicGain = 1.0f;
    float m_MusicLevel = 0.0f;
    int m_MusicPosition = 0;
    Limiter m_Limiter;
};

}  // namespace vyr
