/*
 * Renders tones, filtered noise and plucked strings by adding them into a clip's interleaved
 * stereo samples, and then lays reverb or chorus over the whole clip. The three `Add` functions
 * share one pattern: turn seconds into frames, grow the clip, then add a panned signal shaped over
 * time. Because they add rather than overwrite, notes may overlap in any order. The effects work
 * on what the clip holds at that moment, so they belong after the notes they should colour.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vyr {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr float SR = float(AUDIO_SAMPLE_RATE);
// Six time constants: -52 dB, where a note is cut (with a short fade).
constexpr float SILENT_TIME_CONSTANTS = 6.0f;
// Frames between two computations of a tone's envelope and pitch.
constexpr int CONTROL_BLOCK = 32;

int FrameAt(double seconds) {
    return static_cast<int>(std::lround(seconds * AUDIO_SAMPLE_RATE));
}

/// Equal-power gains of the two channels.
std::array<float, 2> PanGains(float pan) {
    // Maps pan -1...1 to an angle of 0...90 degrees, whose cosine and sine squared add up to 1.
    // The centre gives 45 degrees, about 0.707 per channel, so a sound keeps its power as it moves
    // across.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * float(std::numbers::pi) * 0.25f;
    return {std::cos(angle), std::sin(angle)};
}

// The slope is zero at both ends, so an attack starts and lands without a corner. A quarter of the
// way in, the result is 0.0625 * 2.5 = 0.156.
float Smoothstep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

/// Small fast generator: the same seed gives the same sound.
struct Noise {
    // Must not be zero: the shifts and XORs would then yield zero for ever. Callers set the lowest
    // bit of their seed for this reason.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Scales the 32-bit state to the range -1...1.
        return float(state) / 2147483648.0f - 1.0f;
    }
};

// Step size for filters of the form `state += coefficient * (input - state)`. It lies between 0
// and 1 for a positive corner, and a higher corner lets the state follow its input faster.
float OnePoleCoefficient(float cornerHz) {
    return 1.0f - std::exp(-float(TWO_PI) * cornerHz / SR);
}

class Comb {
public:
    explicit Comb(int size) : m_Buffer(std::size_t(size), 0.0f) {}
    float Process(float input, float feedback, float damp) {
        // Read before the slot is overwritten below, so the echo comes back exactly one buffer
        // length later.
        const float out = m_Buffer[m_Index];
        // A low-pass inside the loop: with each trip round, an echo loses more of its treble, and
        // a larger `damp` takes it away sooner.
        m_Store = out * (1.0f - damp) + m_Store * damp;
        m_Buffer[m_Index] = input + m_Store * feedback;
        if (++m_Index == m_Buffer.size()) m_Index = 0;
        return out;
    }

private:
    std::vector<float> m_Buffer;
    std::size_t m_Index = 0;
    float m_Store = 0.0f;
};

// Smears the combs' separate echoes into a denser wash. The buffer feeds back at half strength, so
// what circulates in it dies away.
class AllPass {
public:
    explicit AllPass(int size) : m_Buffer(std::size_t(size), 0.0f) {}
    float Process(float input) {
        const float delayed = m_Buffer[m_Index];
        m_Buffer[m_Index] = input + delayed * 0.5f;
        if (++m_Index == m_Buffer.size()) m_Index = 0;
        return delayed - input;
    }

private:
    std::vector<float> m_Buffer;
    std::size_t m_Index = 0;
};

/// One channel of the room; `spread` detunes the right channel's delays.
class Room {
public:
    explicit Room(int spread) {
        // Delay lengths in frames. They differ from one another so that the combs' echoes do not
        // pile up on the same beat.
        for (int size : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
            m_Combs.emplace_back(size + spread);
        for (int size : {556, 441, 341, 225}) m_AllPasses.emplace_back(size + spread);
    }
    float Process(float input, float feedback, float damp) {
        float out = 0.0f;
        // The combs run side by side on the same input and are summed; the all-passes then run one
        // after another on that sum.
        for (Comb& comb : m_Combs) out += comb.Process(input, feedback, damp);
        for (AllPass& pass : m_AllPasses) out = pass.Process(out);
        return out;
    }

private:
    std::vector<Comb> m_Combs;
    std::vector<AllPass> m_AllPasses;
};

/// The room's sound of `input` (interleaved), as long as the input.
std::vector<float> RoomSound(const std::vector<float>& input, const ReverbDef& reverb) {
    constexpr float INPUT_GAIN = 0.015f;
    constexpr int STEREO_SPREAD = 23;
    // Stays within 0.7...0.98. Below 1 the combs' echoes must fade; a larger room only makes them
    // take longer.
    const float feedback = 0.7f + 0.28f * std::clamp(reverb.roomSize, 0.0f, 1.0f);
    const float damp = 0.4f * std::clamp(reverb.damping, 0.0f, 1.0f);
    const float wet = reverb.wet * 3.0f;
    // Width 1 gives `wet1` = `wet` and `wet2` = 0, so the two rooms stay fully apart. Width 0
    // gives half of each to both channels, which makes the room mono.
    const float wet1 = wet * (reverb.width * 0.5f + 0.5f);
    const float wet2 = wet * ((1.0f - reverb.width) * 0.5f);
    Room left(0), right(STEREO_SPREAD);
    std::vector<float> out(input.size(), 0.0f);
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        // Both rooms hear the same mono sum; the stereo image of the echoes comes from the right
        // room's longer delays.
        const float mono = (input[i] + input[i + 1]) * INPUT_GAIN;
        const float l = left.Process(mono, feedback, damp);
        const float r = right.Process(mono, feedback, damp);
        out[i] = l * wet1 + r * wet2;
        out[i + 1] = r * wet1 + l * wet2;
    }
    return out;
}

}  // namespace

float Envelope::Level(float t) const {
    if (t < 0.0f) return 0.0f;
    // The release starts from whatever level the note had at `hold`, even in mid-attack, so there
    // is no jump. The inner call has `t` equal to `hold` and so does not recurse again. The lower
    // bound on `release` avoids a division by zero.
    if (t > hold) return Level(hold) * std::exp(-(t - hold) / std::max(release, 1e-4f));
    const float rise = attack > 0.0f ? Smoothstep(t / attack) : 1.0f;
    const float fall =
        t <= attack ? 1.0f
                    : sustain + (1.0f - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4f));
    return rise * fall;
}

float Envelope::Length() const {
    // A note held "for ever" is cut after a minute rather than asking for hours of samples.
    constexpr float LONGEST_NOTE = 60.0f;
    const float untilQuiet = attack + decay * SILENT_TIME_CONSTANTS;
    // A note without sustain may die before its release begins. With the default envelope that is
    // 0.005 + 6 * 0.2 = 1.205 seconds, far short of `hold`.
    if (sustain <= 0.0f && untilQuiet < hold) return std::min(untilQuiet, LONGEST_NOTE);
    return std::min(hold + release * SILENT_TIME_CONSTANTS, LONGEST_NOTE);
}

float NoteFrequency(float midiNote) {
    // Twelve notes up double the frequency: note 57 gives 220 Hz and note 81 gives 880 Hz.
    // Fractions give pitches in between.
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

void AddTone(AudioClip& clip, double start, const ToneDef& tone) {
    const int first = FrameAt(start);
    const int frames = FrameAt(tone.envelope.Length());
    // The clip must be long enough before the loop, which indexes its samples directly.
    clip.EnsureFrames(first + frames);
    const auto [gl, gr] = PanGains(tone.pan);
    // Each partial is a rotating phasor; its step, and the envelope, are worked out once per
    // block of frames, which keeps a long music loop quick to make.
    struct Phasor {
        double re = 0.0, im = 0.0;
        double stepRe = 1.0, stepIm = 0.0;
        float level = 0.0f, levelStep = 0.0f;
    };
    std::vector<Phasor> partials(tone.partials.size());
    // Starts at angle 0, where the sine in `im` is 0, so every partial begins without a step.
    for (Phasor& p : partials) p.re = 1.0;
    const int fadeOut = std::min(frames, FrameAt(0.01));
    for (int block = 0; block < frames; block += CONTROL_BLOCK) {
        const int length = std::min(CONTROL_BLOCK, frames - block);
        const float t = float(block) / SR;
        float frequency = tone.frequency;
        if (tone.frequencyFrom > 0.0f && tone.glide > 0.0f && t < tone.glide) {
            // Interpolates the ratio, not the difference, so the pitch covers equal musical
            // intervals in equal times: from 220 to 880 Hz, half the glide is at 440 Hz.
            frequency =
                tone.frequencyFrom * std::pow(tone.frequency / tone.frequencyFrom, t / tone.glide);
        }
        if (tone.vibratoDepth > 0.0f) {
            frequency *= 1.0f + tone.vibratoDepth * float(std::sin(TWO_PI * tone.vibratoHz * t));
        }
        const float now = tone.envelope.Level(t);
        // The last block may be shorter than the rest, so the level is taken at its real end.
        const float next = tone.envelope.Level(float(block + length) / SR);
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            Phasor& phasor = partials[p];
            // Angle per frame. Changing it leaves the phase reached so far alone, so glides and
            // vibrato bend the wave without breaks.
            const double step = TWO_PI * frequency * partial.ratio / SR;
            phasor.stepRe = std::cos(step);
            phasor.stepIm = std::sin(step);
            // Partials above the audible band would only fold back as noise.
            const bool audible = frequency * partial.ratio < SR * 0.45f;
            auto shape = [&](float level) {
                return audible ? partial.amplitude * std::pow(level, partial.fade) : 0.0f;
            };
            phasor.level = shape(now);
            // Runs the level in a straight line across the block; holding it for the whole block
            // would make the volume move in audible steps.
            phasor.levelStep = (shape(next) - phasor.level) / float(length);
            // The phasor's length drifts a little with each turn: put it back on the circle.
            const double norm = 1.0 / std::sqrt(phasor.re * phasor.re + phasor.im * phasor.im);
            phasor.re *= norm;
            phasor.im *= norm;
        }
        for (int i = block; i < block + length; ++i) {
            float value = 0.0f;
            for (Phasor& p : partials) {
                value += p.level * float(p.im);
                p.level += p.levelStep;
                // Multiplies two complex numbers, which turns the phasor by one step without a
                // sine call per frame. The new real part waits in a local because the imaginary
                // part still needs the old one.
                const double re = p.re * p.stepRe - p.im * p.stepIm;
                p.im = p.re * p.stepIm + p.im * p.stepRe;
                p.re = re;
            }
            // The envelope has not quite reached zero at the cut, so the last 10 ms are ramped
            // down to avoid a click.
            if (i >= frames - fadeOut) value *= float(frames - i) / float(fadeOut);
            const std::size_t at = std::size_t(first + i) * 2;
            clip.samples[at] += value * tone.gain * gl;
            clip.samples[at + 1] += value * tone.gain * gr;
        }
    }
}

void AddNoise(AudioClip& clip, double start, const NoiseDef& noise) {
    const int first = FrameAt(start);
    const int frames = FrameAt(noise.envelope.Length());
    clip.EnsureFrames(first + frames);
    const auto [gl, gr] = PanGains(noise.pan);
    const float low = OnePoleCoefficient(noise.lowpass);
    // A coefficient of 0 leaves `highState` at 0, so the subtraction below removes nothing and the
    // high-pass is off.
    const float high = noise.highpass > 0.0f ? OnePoleCoefficient(noise.highpass) : 0.0f;
    Noise source{noise.seed | 1u};
    // Two low-pass poles: a soft puff stays soft, with little hiss above its corner.
    float lowState = 0.0f, lowState2 = 0.0f, highState = 0.0f;
    for (int i = 0; i < frames; ++i) {
        lowState += low * (source.Next() - lowState);
        lowState2 += low * (lowState - lowState2);
        // Tracks the slow part of the signal; subtracting it from the low-passed noise leaves the
        // band between the two corners.
        highState += high * (lowState2 - highState);
        const float value = (lowState2 - highState) * noise.envelope.Level(float(i) / SR);
        const std::size_t at = std::size_t(first + i) * 2;
        clip.samples[at] += value * noise.gain * gl;
        clip.samples[at + 1] += value * noise.gain * gr;
    }
}

void AddPluck(AudioClip& clip, double start, const PluckDef& pluck) {
    const int first = FrameAt(start);
    const int frames = FrameAt(pluck.duration);
    clip.EnsureFrames(first + frames);
    const auto [gl, gr] = PanGains(pluck.pan);
    // One trip round the line is one cycle of the note, so its length sets the pitch. At least two
    // samples are needed for the loop to average two different neighbours.
    const int period = std::max(2, int(std::lround(SR / pluck.frequency)));
    std::vector<float> line(static_cast<std::size_t>(period));
    // A soft excitation: low-passed noise gives a rounder, less metallic string; without its
    // mean, the string rings around zero.
    Noise source{pluck.seed | 1u};
    float smooth = 0.0f, mean = 0.0f;
    const float bright = std::clamp(pluck.brightness, 0.0f, 1.0f);
    const float excitation = 0.15f + 0.5f * bright;
    for (float& s : line) {
        smooth += excitation * (source.Next() - smooth);
        s = smooth;
        mean += s / float(line.size());
    }
    for (float& s : line) s -= mean;
    float lastIn = 0.0f, lastOut = 0.0f;
    // A quarter of the frames at most, so a very short pluck is not all fade. Under four frames it
    // is 0, and the strict comparison below then never reaches the division by it.
    const int fade = std::min(frames / 4, FrameAt(0.05));
    // Two milliseconds of rise: the pluck starts crisp but without a click.
    const int ATTACK_FRAMES = FrameAt(0.002);
    std::size_t index = 0;
    for (int i = 0; i < frames; ++i) {
        const std::size_t next = (index + 1) % line.size();
        const float out = line[index];
        // Each sample goes back in as a blend of itself and its average with the next one. The
        // averaging wears down the treble on every trip, as on a real string; brightness 1 skips
        // it and leaves just the feedback loss.
        line[index] = pluck.feedback * (bright * out + (1.0f - bright) * 0.5f * (out + line[next]));
        index = next;
        // A gentle high-pass keeps any slow drift of the loop out of the mix.
        const float blocked = out - lastIn + 0.995f * lastOut;
        lastIn = out;
        lastOut = blocked;
        float level = std::min(1.0f, float(i) / float(ATTACK_FRAMES));
        if (i > frames - fade) level *= float(frames - i) / float(fade);
        const std::size_t at = std::size_t(first + i) * 2;
        clip.samples[at] += blocked * level * pluck.gain * gl;
        clip.samples[at + 1] += blocked * level * pluck.gain * gr;
    }
}

void ApplyReverb(AudioClip& clip, const ReverbDef& reverb) {
    // Has to come first: the room's sound is only as long as its input, so the added silence is
    // what gives the echoes time to ring.
    clip.EnsureFrames(clip.Frames() + FrameAt(reverb.tail));
    const std::vector<float> room = RoomSound(clip.samples, reverb);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] += room[i];
}

void ApplyReverbLooped(AudioClip& clip, const ReverbDef& reverb) {
    std::vector<float> twice = clip.samples;
    twice.insert(twice.end(), clip.samples.begin(), clip.samples.end());
    const std::vector<float> room = RoomSound(twice, reverb);
    const std::size_t half = clip.samples.size();
    // The second pass starts with the echoes of the first one's end still ringing. The clip keeps
    // its length, and `tail` plays no part.
    for (std::size_t i = 0; i < half; ++i) clip.samples[i] += room[half + i];
}

void ApplyChorus(AudioClip& clip, const ChorusDef& chorus) {
    // Reading from a copy keeps the delayed sound from being delayed again as the clip is changed
    // in place.
    const std::vector<float> dry = clip.samples;
    const int frames = clip.Frames();
    for (int channel = 0; channel < 2; ++channel) {
        // The right channel's sweep runs a quarter turn ahead of the left's, so their delays
        // differ for most of the cycle.
        const double offset = channel == 0 ? 0.0 : std::numbers::pi * 0.5;
        for (int i = 0; i < frames; ++i) {
            const double sweep = std::sin(TWO_PI * chorus.rateHz * i / SR + offset);
            // The delay in frames, with fractions. The default settings swing it between 10.5 and
            // 17.5 ms.
            const double delay = (chorus.delayMs + chorus.depthMs * sweep) * 0.001 * SR;
            const double from = double(i) - delay;
            // Nothing has been played that long ago yet, so the clip's first frames stay dry.
            if (from < 0.0) continue;
            const int a = int(from);
            // Blends the two frames around the wanted point: 100.25 takes 0.75 of frame 100 and
            // 0.25 of frame 101. Whole frames alone would make the sweep jump.
            const float frac = float(from - a);
            const float delayed =
                dry[std::size_t(a) * 2 + channel] * (1.0f - frac) +
                dry[std::size_t(std::min(a + 1, frames - 1)) * 2 + channel] * frac;
            clip.samples[std::size_t(i) * 2 + channel] += chorus.mix * delayed;
        }
    }
}

}  // namespace vyr
