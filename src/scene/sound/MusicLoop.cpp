/*
 * Synthesises a looping piece of music as one stereo clip. MusicLoop walks the bars and lets each
 * voice write itself at an absolute time in seconds, the pad into a clip of its own and everything
 * else into another. Both clips are then folded to the same length, the pad gets its chorus, the
 * two are summed, and reverb and normalising finish the mix. The order matters, because the fold
 * fixes the length that the sum and the looped reverb work on.
 */
#include "scene/sound/MusicLoop.h"

#include <array>
#include <vector>

#include "platform/audio/Synth.h"

namespace vyr {

namespace {

constexpr double BEAT = 60.0 / 84.0;
constexpr int BEATS_PER_BAR = 4;
// Keep this a multiple of four: bar 15 then takes the last chord, and the wrap to bar 0 meets the
// first one again.
constexpr int BARS = 16;
constexpr double BAR = BEAT * BEATS_PER_BAR;

/// A chord of the progression: its root (MIDI, bass octave) and its four tones (middle).
struct Chord {
    float root;
    std::array<float, 4> tones;
};
constexpr std::array<Chord, 4> PROGRESSION{{
    {36.0f, {60.0f, 64.0f, 67.0f, 71.0f}},  // Cmaj7
    {45.0f, {57.0f, 60.0f, 64.0f, 67.0f}},  // Am7
    {41.0f, {57.0f, 60.0f, 64.0f, 65.0f}},  // Fmaj7 (A C E F)
    {43.0f, {59.0f, 62.0f, 64.0f, 67.0f}},  // G6
}};

/// A melody note: start and length in beats from the phrase's start, MIDI note.
struct MelodyNote {
    double beat;
    float note;
    double length;
};
// Both phrases fill sixteen beats, or four bars: the last note starts at beat 14 and lasts 2.
const std::vector<MelodyNote> PHRASE_A{
    {0, 76, 1.5}, {1.5, 79, 0.5}, {2, 81, 1},  {3, 79, 1},  {4, 76, 2},  {6, 72, 1},  {7, 74, 1},
    {8, 72, 1.5}, {9.5, 69, 0.5}, {10, 72, 2}, {12, 74, 1}, {13, 76, 1}, {14, 74, 2},
};
const std::vector<MelodyNote> PHRASE_B{
    {0, 79, 1}, {1, 81, 1}, {2, 84, 2},  {4, 81, 1.5},  {5.5, 79, 0.5},  {6, 76, 2},
    {8, 81, 1}, {9, 79, 1}, {10, 76, 2}, {12, 79, 1.5}, {13.5, 76, 0.5}, {14, 74, 2},
};

void AddPad(AudioClip& pad, int bar, const Chord& chord) {
    for (float note : chord.tones) {
        AddTone(pad, bar * BAR,
                {.frequency = NoteFrequency(note),
                 .gain = 0.05f,
                 .envelope = {.attack = 0.6f,
                              .decay = 1.0f,
                              .sustain = 0.8f,
                              .hold = float(BAR) - 0.2f,
                              .release = 0.25f},
                 .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.22f, 1.0f}},
                 .vibratoHz = 0.3f,
                 .vibratoDepth = 0.002f});
    }
}

void AddBassAndPulse(AudioClip& clip, int bar, const Chord& chord) {
    const double start = bar * BAR;
    // The root falls on beat 0 and the fifth, seven semitones up, on beat 2: MIDI 36 then 43 for
    // Cmaj7.
    for (auto [beat, note] : {std::pair{0.0, chord.root}, std::pair{2.0, chord.root + 7.0f}}) {
        AddTone(clip, start + beat * BEAT,
                {.frequency = NoteFrequency(note),
                 .gain = 0.16f,
                 .envelope = {.attack = 0.01f,
                              .decay = 0.6f,
                              .sustain = 0.3f,
                              .hold = float(BEAT * 1.4),
                              .release = 0.12f},
                 .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.5f}, {3.0f, 0.1f, 2.0f}}});
    }
    // A soft low thump on the bar, felt more than heard.
    AddTone(clip, start,
            {.frequency = 55.0f,
             .frequencyFrom = 90.0f,
             .glide = 0.05f,
             .gain = 0.12f,
             .envelope = {.attack = 0.003f, .decay = 0.12f}});
}

void AddArpeggio(AudioClip& clip, int bar, const Chord& chord) {
    // Eight half-beat steps fill the bar. The entries index the chord's four tones, so they must
    // stay within 0 to 3. Raised an octave, Cmaj7 gives 72, 76, 79, 83, 79, 76, 79, 83.
    constexpr std::array<int, 8> PATTERN{0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 8; ++i) {
        const float note = chord.tones[std::size_t(PATTERN[std::size_t(i)])] + 12.0f;
        AddPluck(clip, bar * BAR + i * BEAT * 0.5,
                 {.frequency = NoteFrequency(note),
                  .gain = i % 2 == 0 ? 0.09f : 0.07f,
                  .pan = i % 2 == 0 ? -0.35f : 0.35f,
                  .duration = 0.9f,
                  .brightness = 0.2f,
                  .feedback = 0.995f,
                  .seed = unsigned(bar * 8 + i + 1)});
    }
}

void AddShaker(AudioClip& clip, int bar) {
    for (int i = 0; i < 4; ++i) {
        AddNoise(clip, bar * BAR + (i + 0.5) * BEAT,
                 {.gain = i % 2 == 0 ? 0.025f : 0.018f,
                  .pan = 0.3f,
                  .envelope = {.attack = 0.002f, .decay = 0.03f},
                  .lowpass = 11000.0f,
                  .highpass = 6000.0f,
                  .seed = unsigned(bar * 4 + i + 101)});
    }
}

void AddMelody(AudioClip& clip, int firstBar, const std::vector<MelodyNote>& phrase) {
    for (const MelodyNote& m : phrase) {
        // Notes of two beats or more get vibrato. The decay grows with the length too: about 1.2 s
        // for two beats, 0.45 s for half a beat.
        const bool held = m.length >= 2.0;
        AddTone(clip, firstBar * BAR + m.beat * BEAT,
                {.frequency = NoteFrequency(m.note),
                 .gain = 0.07f,
                 .pan = 0.1f,
                 .envelope = {.attack = 0.005f, .decay = float(0.7 * m.length * BEAT) + 0.2f},
                 .partials = {{1.0f, 1.0f, 1.0f},
                              {2.0f, 0.2f, 2.0f},
                              {3.0f, 0.06f, 3.0f},
                              {4.0f, 0.04f, 3.5f}},
                 .vibratoHz = held ? 5.0f : 0.0f,
                 .vibratoDepth = held ? 0.003f : 0.0f});
    }
}

/// Adds what rings past `frames` back onto the start and cuts the clip there.
void FoldOnto(AudioClip& clip, int frames) {
    clip.EnsureFrames(frames);
    // Two samples make a frame. The modulo sends tail sample loop + 5 to sample 5 and also copes
    // with a tail longer than the whole loop. The resize has to follow the sum, since it drops
    // that tail.
    const std::size_t loop = std::size_t(frames) * 2;
    for (std::size_t i = loop; i < clip.samples.size(); ++i)
        clip.samples[i % loop] += clip.samples[i];
    clip.samples.resize(loop);
}

}  // namespace

AudioClip MusicLoop(const std::atomic<bool>* stop) {
    // A null flag means the work is never cut short. Relaxed order is enough, because no other
    // data is handed over through the flag.
    auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    AudioClip pad, rest;
    for (int bar = 0; bar < BARS; ++bar) {
        if (stopped()) return {};
        const Chord& chord = PROGRESSION[std::size_t(bar % 4)];
        AddPad(pad, bar, chord);
        AddBassAndPulse(rest, bar, chord);
        AddArpeggio(rest, bar, chord);
        AddShaker(rest, bar);
    }
    AddMelody(rest, 4, PHRASE_A);
    AddMelody(rest, 12, PHRASE_B);

    // Both folds use this one count, so the sum below can read pad at every index of rest.
    const int frames = int(BARS * BAR * AUDIO_SAMPLE_RATE);
    FoldOnto(pad, frames);
    if (stopped()) return {};
    ApplyChorus(pad, {.delayMs = 16.0f, .depthMs = 4.0f, .rateHz = 0.35f, .mix = 0.5f});
    FoldOnto(rest, frames);
    for (std::size_t i = 0; i < rest.samples.size(); ++i) rest.samples[i] += pad.samples[i];
    if (stopped()) return {};
    ApplyReverbLooped(rest, {.roomSize = 0.7f, .damping = 0.5f, .wet = 0.22f});
    // Comes last, since the sum and the reverb both change the peak.
    rest.Normalize(0.32f);
    return rest;
}

}  // namespace vyr
