/*
 * Builds short sound effects by layering tones, noise bursts and plucks into an empty clip at
 * offsets in seconds. Each recipe ends in Finish, which adds the room and then scales the clip to
 * its peak, so the gains inside a recipe only set the balance between its layers. The pops and
 * chimes take their pitches from PentatonicNote; the other recipes use fixed notes or frequencies.
 * Noise and pluck seeds are fixed or derived from the step or note index, so they repeat from one
 * build to the next.
 */
#include "scene/sound/SoundEffects.h"

#include <algorithm>
#include <array>

#include "platform/audio/Synth.h"

namespace vyr::sound_effects {

namespace {

// Semitones above the root of each octave; PentatonicNote adds 12 for every five degrees.
constexpr std::array<int, 5> PENTATONIC{0, 2, 4, 7, 9};
constexpr float MIDDLE_C = 60.0f;

/// A bell-like tone: a clear fundamental with inharmonic partials that fade faster.
ToneDef Bell(float frequency, float gain, float decay) {
    // Each partial gives a frequency ratio, a gain and how much faster it fades. The ratio 4.16 is
    // the one off the harmonic series, which lends the metallic edge.
    ToneDef tone;
    tone.frequency = frequency;
    tone.gain = gain;
    tone.envelope = {.attack = 0.002f, .decay = decay};
    tone.partials = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.6f}, {3.0f, 0.12f, 2.2f}, {4.16f, 0.07f, 3.0f}};
    return tone;
}

// The reverb has to come before the scaling: it changes the level, and the peak passed in is meant
// for the finished sound.
AudioClip Finish(AudioClip clip, ReverbDef room, float peak) {
    ApplyReverb(clip, room);
    clip.Normalize(peak);
    return clip;
}

}  // namespace

// Degree 7 splits into octave 1 and index 2, giving MIDI 60 + 12 + 4 = 76. The degree must not be
// negative, since the remainder would then be no valid index; the callers here clamp their step
// first.
float PentatonicNote(int degree) {
    const int octave = degree / int(PENTATONIC.size());
    const int index = degree % int(PENTATONIC.size());
    return NoteFrequency(MIDDLE_C + float(12 * octave + PENTATONIC[std::size_t(index)]));
}

AudioClip Drop() {
    AudioClip clip;
    // The pitch drops from 230 to 150 Hz within 0.06 s, which makes the thud; the short low noise
    // below adds the touch of contact.
    AddTone(clip, 0.0,
            {.frequency = 150.0f,
             .frequencyFrom = 230.0f,
             .glide = 0.06f,
             .gain = 0.6f,
             .envelope = {.attack = 0.003f, .decay = 0.05f},
             .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.15f, 2.0f}}});
    AddNoise(clip, 0.0,
             {.gain = 0.25f,
              .envelope = {.attack = 0.002f, .decay = 0.03f},
              .lowpass = 900.0f,
              .highpass = 120.0f,
              .seed = 11});
    return Finish(std::move(clip), {.roomSize = 0.35f, .damping = 0.6f, .wet = 0.1f, .tail = 0.3f},
                  0.32f);
}

// Step 0 takes degree 4, MIDI 69, and step 10 takes degree 14, MIDI 93. The clamp at 14 leaves
// room above the eleven steps that SoundBank asks for.
AudioClip MergePop(int step) {
    // From G4 up: each bigger fruit pops a step higher, and any run of merges stays in key.
    const float f = PentatonicNote(4 + std::clamp(step, 0, 14));
    AudioClip clip;
    // Starting at 0.62 of the note and gliding up to it in 0.03 s gives the bubble its "bloop";
    // the decay is longer than the glide, so the true pitch is still heard.
    AddTone(clip, 0.0,
            {.frequency = f,
             .frequencyFrom = f * 0.62f,
             .glide = 0.03f,
             .gain = 0.6f,
             .envelope = {.attack = 0.002f, .decay = 0.11f},
             .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.28f, 1.8f}, {3.0f, 0.08f, 2.5f}}});
    // An octave below for body, fading before the main tone does.
    AddTone(clip, 0.0,
            {.frequency = f * 0.5f, .gain = 0.2f, .envelope = {.attack = 0.002f, .decay = 0.06f}});
    // A faint overtone at three times the pitch, 4 ms late and slightly to one side, adds sparkle
    // without blurring the attack.
    AddTone(clip, 0.004,
            {.frequency = f * 3.0f,
             .gain = 0.08f,
             .pan = 0.15f,
             .envelope = {.attack = 0.001f, .decay = 0.05f}});
    AddNoise(clip, 0.0,
             {.gain = 0.18f,
              .envelope = {.attack = 0.0005f, .decay = 0.008f},
              .lowpass = 3500.0f,
              .highpass = 600.0f,
              .seed = 5u + unsigned(step)});
    return Finish(std::move(clip), {.roomSize = 0.5f, .damping = 0.5f, .wet = 0.18f, .tail = 0.6f},
                  0.5f);
}

// The two bells sit two scale degrees apart, so they stay in key with the pops. Step 0 rings MIDI
// 72 then 76; step 7, the last that SoundBank asks for, rings 88 then 93.
AudioClip ComboChime(int step) {
    const int k = std::clamp(step, 0, 9);
    AudioClip clip;
    AddTone(clip, 0.0, Bell(PentatonicNote(5 + k), 0.5f, 0.35f));
    ToneDef upper = Bell(PentatonicNote(7 + k), 0.45f, 0.45f);
    upper.pan = 0.2f;
    AddTone(clip, 0.07, upper);
    ApplyChorus(clip, {.delayMs = 12.0f, .depthMs = 3.0f, .rateHz = 0.8f, .mix = 0.3f});
    return Finish(std::move(clip), {.roomSize = 0.6f, .damping = 0.4f, .wet = 0.25f, .tail = 1.0f},
                  0.42f);
}

AudioClip NewFruitFanfare() {
    AudioClip clip;
    const std::array<float, 4> notes{72.0f, 76.0f, 79.0f, 84.0f};  // C5 E5 G5 C6
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Notes start at 0, 0.09, 0.18 and 0.27 s while the pan moves from -0.3 to 0.3. The chord
        // at 0.36 s falls where a fifth note would, so a change of this spacing should move the
        // chord as well.
        const double at = 0.09 * double(i);
        const float f = NoteFrequency(notes[i]);
        AddPluck(clip, at,
                 {.frequency = f,
                  .gain = 0.5f,
                  .pan = -0.3f + 0.2f * float(i),
                  .duration = 1.2f,
                  .brightness = 0.35f,
                  .seed = 3u + unsigned(i)});
        // A hollow reed-like voice doubles the pluck: odd partials only.
        AddTone(clip, at,
                {.frequency = f,
                 .gain = 0.18f,
                 .envelope = {.attack = 0.01f, .decay = 0.25f},
                 .partials = {{1.0f, 1.0f, 1.0f}, {3.0f, 0.3f, 1.5f}, {5.0f, 0.12f, 2.0f}}});
    }
    // The chord it settles on, swelling in and held a moment.
    for (float note : notes) {
        AddTone(
            clip, 0.36,
            {.frequency = NoteFrequency(note),
             .gain = 0.1f,
             .envelope =
                 {.attack = 0.08f, .decay = 0.5f, .sustain = 0.5f, .hold = 0.6f, .release = 0.25f},
             .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.25f, 1.5f}},
             .vibratoHz = 5.0f,
             .vibratoDepth = 0.003f});
    }
    // A faint high shimmer starts just before the chord and swells into it.
    AddNoise(clip, 0.3,
             {.gain = 0.03f,
              .envelope = {.attack = 0.05f, .decay = 0.4f},
              .lowpass = 12000.0f,
              .highpass = 5000.0f,
              .seed = 17});
    ApplyChorus(clip, {.mix = 0.25f});
    return Finish(std::move(clip), {.roomSize = 0.7f, .damping = 0.4f, .wet = 0.28f, .tail = 1.5f},
                  0.5f);
}

AudioClip ButtonClick() {
    AudioClip clip;
    // The fall from 1200 to 880 Hz takes only 10 ms, so it is heard as a knock and not as a slide.
    // The 2.1 partial, just off the octave, keeps it from sounding like a clear note.
    AddTone(clip, 0.0,
            {.frequency = 880.0f,
             .frequencyFrom = 1200.0f,
             .glide = 0.01f,
             .gain = 0.5f,
             .envelope = {.attack = 0.001f, .decay = 0.025f},
             .partials = {{1.0f, 1.0f, 1.0f}, {2.1f, 0.2f, 2.0f}}});
    AddNoise(clip, 0.0,
             {.gain = 0.1f,
              .envelope = {.attack = 0.0005f, .decay = 0.004f},
              .lowpass = 5000.0f,
              .highpass = 1500.0f,
              .seed = 23});
    return Finish(std::move(clip), {.roomSize = 0.3f, .damping = 0.6f, .wet = 0.08f, .tail = 0.2f},
                  0.25f);
}

AudioClip CountdownTick() {
    AudioClip clip;
    // The 2.7 partial is off the harmonic series and gives the wooden colour; the lower tone below
    // outlasts this one and adds body.
    AddTone(clip, 0.0,
            {.frequency = 1250.0f,
             .gain = 0.5f,
             .envelope = {.attack = 0.0008f, .decay = 0.035f},
             .partials = {{1.0f, 1.0f, 1.0f}, {2.7f, 0.3f, 2.0f}}});
    AddTone(clip, 0.0,
            {.frequency = 620.0f, .gain = 0.3f, .envelope = {.attack = 0.0008f, .decay = 0.05f}});
    return Finish(std::move(clip), {.roomSize = 0.35f, .damping = 0.5f, .wet = 0.1f, .tail = 0.3f},
                  0.3f);
}

AudioClip GameOver() {
    AudioClip clip;
    const std::array<float, 4> phrase{76.0f, 72.0f, 69.0f, 64.0f};  // E5 C5 A4 E4
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const bool last = i + 1 == phrase.size();
        // Notes fall 0.28 s apart, the last at 0.84 s. That one alone gets the longer decay and
        // the vibrato, so the phrase comes to rest on it.
        AddTone(clip, 0.28 * double(i),
                {.frequency = NoteFrequency(phrase[i]),
                 .gain = 0.4f,
                 .envelope = {.attack = 0.01f, .decay = last ? 0.7f : 0.4f},
                 .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 1.5f}, {3.0f, 0.1f, 2.0f}},
                 .vibratoHz = last ? 4.5f : 0.0f,
                 .vibratoDepth = last ? 0.005f : 0.0f});
    }
    for (float note : {57.0f, 60.0f, 64.0f}) {  // A minor under it
        // The slow attack lets the chord rise under the first note, and the 1.2 s hold carries it
        // past the start of the last one.
        AddTone(
            clip, 0.05,
            {.frequency = NoteFrequency(note),
             .gain = 0.12f,
             .envelope =
                 {.attack = 0.3f, .decay = 1.0f, .sustain = 0.6f, .hold = 1.2f, .release = 0.5f},
             .partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 1.0f}}});
    }
    ApplyChorus(clip, {.mix = 0.3f});
    return Finish(std::move(clip), {.roomSize = 0.75f, .damping = 0.45f, .wet = 0.3f, .tail = 1.8f},
                  0.45f);
}

AudioClip RewardTing() {
    AudioClip clip;
    AddTone(clip, 0.0,
            {.frequency = NoteFrequency(91.0f),  // G6
             .gain = 0.5f,
             .envelope = {.attack = 0.001f, .decay = 0.12f},
             .partials = {
                 {1.0f, 1.0f, 1.0f}, {2.0f, 0.4f, 1.5f}, {2.76f, 0.2f, 2.0f}, {5.4f, 0.1f, 3.0f}}});
    // The second note follows 45 ms later and five semitones higher, close enough to be heard as
    // one "ting" with a lift.
    AddTone(clip, 0.045,
            {.frequency = NoteFrequency(96.0f),  // C7
             .gain = 0.3f,
             .pan = 0.2f,
             .envelope = {.attack = 0.001f, .decay = 0.15f}});
    return Finish(std::move(clip), {.roomSize = 0.5f, .damping = 0.4f, .wet = 0.2f, .tail = 0.6f},
                  0.3f);
}

}  // namespace vyr::sound_effects
