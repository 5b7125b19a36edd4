#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vyr {

/// A note's loudness over time (seconds from its start): a smooth rise over `attack`, an
/// exponential fall towards `sustain` with time constant `decay`, and from `hold` on an
/// exponential release with time constant `release`.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.0f;
    float hold = 1e9f;
    float release = 0.1f;

    float Level(float t) const;
    /// Seconds after which the level stays below -52 dB (a minute at most).
    float Length() const;
};

/// One partial of a tone: its frequency as a multiple of the note's, its amplitude, and how
/// much faster than the note it fades (2: its envelope squared), so upper partials mellow.
struct Partial {
    float ratio = 1.0f;
    float amplitude = 1.0f;
    float fade = 1.0f;
};

/// A pitched note built from sine partials.
struct ToneDef {
    float frequency = 440.0f;
    /// When above 0 the pitch glides from this frequency to `frequency` over `glide` seconds.
    float frequencyFrom = 0.0f;
    float glide = 0.0f;
    float gain = 0.5f;
    /// -1 left ... 1 right (equal power).
    float pan = 0.0f;
    Envelope envelope;
    std::vector<Partial> partials{Partial{}};
    /// A slow wobble of the pitch: rate in Hz and depth as a fraction of the frequency.
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
};

/// A burst of filtered noise (breath, puff, shaker).
struct NoiseDef {
    float gain = 0.2f;
    float pan = 0.0f;
    Envelope envelope;
    /// One-pole filters' corner frequencies in Hz; 0 turns the high-pass off.
    float lowpass = 6000.0f;
    float highpass = 0.0f;
    uint32_t seed = 1;
};

/// A plucked string (Karplus-Strong): a burst of soft noise ringing in a tuned delay line.
struct PluckDef {
    float frequency = 440.0f;
    float gain = 0.3f;
    float pan = 0.0f;
    /// Seconds rendered (the string is faded out at the end).
    float duration = 1.0f;
    /// 0 mellow ... 1 bright: how much of the loop's smoothing is skipped.
    float brightness = 0.3f;
    /// Loop feedback per period; closer to 1 rings longer.
    float feedback = 0.996f;
    uint32_t seed = 7;
};

/// A room: Schroeder-Moorer comb and all-pass filters per channel, slightly detuned between
/// left and right for width.
struct ReverbDef {
    float roomSize = 0.6f;
    float damping = 0.45f;
    /// Level of the room against the dry sound.
    float wet = 0.2f;
    float width = 1.0f;
    /// Seconds of tail added to a one-shot clip.
    float tail = 1.0f;
};

/// A gently swept short delay mixed into the sound, opposite phases left and right.
struct ChorusDef {
    float delayMs = 14.0f;
    float depthMs = 3.5f;
    float rateHz = 0.5f;
    float mix = 0.35f;
};

/// Mixes a note into `clip` from `start` seconds on, growing the clip as needed.
void AddTone(AudioClip& clip, double start, const ToneDef& tone);
void AddNoise(AudioClip& clip, double start, const NoiseDef& noise);
void AddPluck(AudioClip& clip, double start, const PluckDef& pluck);
/// Puts the clip in a room, adding `tail` seconds for the echoes to die away.
void ApplyReverb(AudioClip& clip, const ReverbDef& reverb);
/// As `ApplyReverb` for a loop: the room is heard as it is once the loop has gone round, so
/// the echoes of its end sound over its start and it loops without a seam.
void ApplyReverbLooped(AudioClip& clip, const ReverbDef& reverb);
void ApplyChorus(AudioClip& clip, const ChorusDef& chorus);

/// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);

}  // namespace vyr
