/*
 * Drives the limiter, mixer and synth without a sound device, by building clips in memory,
 * rendering into a plain vector and measuring the result. Samples are interleaved stereo, so frame
 * n sits at indices 2n and 2n + 1, and the helpers for rendering, peaks and time offsets all work
 * in those indices. A mixer's time advances as blocks are rendered, so the order of play, switch
 * and render calls is the clock of each scenario. Most checks pair an upper bound on the peak with
 * a lower one, so that plain silence can't pass for correct output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Synth.h"

namespace vyr::test {

namespace {

constexpr int SR = AUDIO_SAMPLE_RATE;

/// A steady sine of `seconds` at `amplitude`, both channels.
std::shared_ptr<const AudioClip> Sine(float frequency, float amplitude, double seconds) {
    auto clip = std::make_shared<AudioClip>(AudioClip::Silence(seconds));
    for (int i = 0; i < clip->Frames(); ++i) {
        const float v = amplitude * std::sin(2.0f * float(std::numbers::pi) * frequency * i / SR);
        clip->samples[std::size_t(i) * 2] = clip->samples[std::size_t(i) * 2 + 1] = v;
    }
    return clip;
}

// Cuts `seconds` down to whole frames before doubling for the two channels, so the buffer always
// holds complete frames.
std::vector<float> Render(AudioMixer& mixer, double seconds) {
    std::vector<float> out(std::size_t(seconds * SR) * 2);
    // In device-sized blocks, as the sound card asks.
    for (std::size_t at = 0; at < out.size(); at += 2048) {
        // A full block is 2048 floats, which is 1024 frames. Render counts in frames, hence the
        // division by 2; the last block takes only what is left, so nothing is written past the
        // end.
        mixer.Render(out.data() + at, int(std::min<std::size_t>(2048, out.size() - at) / 2));
    }
    return out;
}

// `from` and `to` are sample indices, not frames or seconds. Both are clamped to the vector, and
// an empty window gives 0.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    float peak = 0.0f;
    for (auto it = s.begin() + std::ptrdiff_t(std::min(from, to));
         it != s.begin() + std::ptrdiff_t(to); ++it) {
        peak = std::max(peak, std::fabs(*it));
    }
    return peak;
}

// The cast comes before the doubling, so the result is always even and points at a left-channel
// sample.
std::size_t At(double seconds) {
    return std::size_t(seconds * SR) * 2;
}

}  // namespace

TEST(LimiterTest, LoudSoundNeverPassesTheCeilingAndQuietSoundPassesUntouched) {
    Limiter limiter(0.89f);
    std::vector<float> loud(std::size_t(SR) * 2);
    // Halving i gives both channels of a frame the same sine value. The 9.0 spikes fall on every
    // 7919th sample; as that number is odd they alternate between channels: 0 left, 7919 right,
    // 15838 left.
    for (std::size_t i = 0; i < loud.size(); ++i) {
        loud[i] = 3.0f * std::sin(0.05f * float(i / 2)) + (i % 7919 == 0 ? 9.0f : 0.0f);
    }
    limiter.Process(loud.data(), SR);
    EXPECT_LE(Peak(loud), 0.89f + 1e-6f);
    EXPECT_GT(Peak(loud), 0.8f);

    // A new limiter, so that no lowered gain or delayed samples of the loud stream reach the quiet
    // one.
    Limiter fresh(0.89f);
    std::vector<float> quiet(std::size_t(SR) * 2);
    for (std::size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.3f * std::sin(0.01f * float(i / 2));
    std::vector<float> passed = quiet;
    fresh.Process(passed.data(), SR);
    // The stream comes out a few milliseconds late, otherwise as it went in.
    const std::size_t delay = std::size_t(0.004 * SR) * 2;
    // The odd step of 101 makes the checks alternate between left and right. `delay` is even, so
    // each sample is compared with one of its own channel.
    for (std::size_t i = delay; i < passed.size(); i += 101) {
        ASSERT_NEAR(passed[i], quiet[i - delay], 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(fresh.CurrentGain(), 1.0f);
}

TEST(AudioMixerTest, TenLoudVoicesAtOnceStayBelowTheCeiling) {
    AudioMixer mixer;
    for (int i = 0; i < 10; ++i) {
        // Ten different clips (no voice cap applies), all in phase: the worst pile-up.
        ASSERT_TRUE(mixer.Play(Sine(440.0f, 0.5f, 0.5), {.maxInstances = 10}));
    }
    EXPECT_EQ(mixer.ActiveVoices(), 10);
    // Rendering 0.1 s beyond the 0.5 s clips lets every voice run out, which the final count of 0
    // relies on.
    const std::vector<float> out = Render(mixer, 0.6);
    EXPECT_LE(Peak(out), mixer.Ceiling() + 1e-6f);
    EXPECT_GT(Peak(out), 0.8f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixerTest, OneClipKeepsToItsVoiceCapAndTheMixToItsVoiceCount) {
    AudioMixer mixer;
    const auto clip = Sine(300.0f, 0.1f, 1.0);
    for (int i = 0; i < 5; ++i) mixer.Play(clip, {.maxInstances = 3});
    EXPECT_EQ(mixer.ActiveVoices(), 3);
    // Each pass builds a new clip, so the cap per clip never applies here and only the limit of
    // the whole mix can hold the count down.
    for (int i = 0; i < AudioMixer::MAX_VOICES + 5; ++i) {
        mixer.Play(Sine(300.0f, 0.01f, 1.0));
    }
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::MAX_VOICES);
    // A null clip and a clip without frames are both refused with false instead of taking up a
    // voice.
    EXPECT_FALSE(mixer.Play(nullptr));
    EXPECT_FALSE(mixer.Play(std::make_shared<AudioClip>()));
}

TEST(AudioMixerTest, SwitchingTheEffectsOffSilencesThemAtOnceAndRefusesNewOnes) {
    AudioMixer mixer;
    mixer.Play(Sine(440.0f, 0.5f, 2.0));
    std::vector<float> before = Render(mixer, 0.1);
    EXPECT_GT(Peak(before), 0.4f);
    mixer.SetEffectsOn(false);
    EXPECT_FALSE(mixer.Play(Sine(440.0f, 0.5f, 2.0)));
    const std::vector<float> after = Render(mixer, 0.1);
    // A fade of a few milliseconds (no click), then nothing.
    EXPECT_LT(Peak(after, At(0.015)), 1e-6f);
    // The faded voice is gone, not merely muted, so switching effects on again doesn't bring it
    // back.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    mixer.SetEffectsOn(true);
    EXPECT_TRUE(mixer.Play(Sine(440.0f, 0.5f, 2.0)));
    EXPECT_GT(Peak(Render(mixer, 0.05)), 0.4f);
}

TEST(AudioMixerTest, MusicFadesOutWhenSwitchedOffAndResumesWhereItStopped) {
    AudioMixer mixer;
    // A ramp makes the position readable from the sample.
    auto ramp = std::make_shared<AudioClip>(AudioClip::Silence(2.0));
    for (int i = 0; i < ramp->Frames(); ++i) {
        // Only the left channel gets the ramp. Its value at t seconds is 0.25 * t, so 0.8 s reads
        // as 0.2.
        ramp->samples[std::size_t(i) * 2] = 0.5f * float(i) / float(ramp->Frames());
    }
    mixer.SetMusic(ramp);
    Render(mixer, 0.8);
    mixer.SetMusicOn(false);
    // The position still moves during the fade of about 0.25 s and then stands still: 0.8 + 0.25
    // gives the 1.05 s used below.
    const std::vector<float> fading = Render(mixer, 0.5);
    EXPECT_GT(Peak(fading, 0, At(0.05)), 0.1f);
    EXPECT_LT(Peak(fading, At(0.26)), 1e-6f);
    mixer.SetMusicOn(true);
    const std::vector<float> resumed = Render(mixer, 0.6);
    // Back at full level after the fade-in, from about 1.05 s into the loop, not from 0.
    const float expected = 0.5f * float(1.05 + 0.55) / 2.0f;
    // At 1.60 s the ramp reads 0.40. A restart from 0 would read about 0.14, and a position that
    // ran on through the silence (1.85 s) about 0.46, so the tolerance of 0.02 tells the three
    // apart.
    EXPECT_NEAR(resumed[At(0.55)], expected, 0.02f);
}

TEST(SynthTest, AToneStartsFromSilenceRingsAtItsPitchAndDiesAway) {
    AudioClip clip;
    AddTone(clip, 0.0,
            {.frequency = 440.0f, .gain = 0.5f, .envelope = {.attack = 0.01f, .decay = 0.3f}});
    ASSERT_GT(clip.Frames(), SR / 2);
    EXPECT_LT(std::fabs(clip.samples[0]) + std::fabs(clip.samples[2]), 1e-4f);
    // 440 crossings upward per second.
    int crossings = 0;
    // A tenth of a second at 440 Hz holds 44 cycles; the tolerance of 1 covers a crossing at
    // either edge of the window.
    for (int i = 1; i < SR / 10; ++i) {
        crossings +=
            clip.samples[std::size_t(i - 1) * 2] < 0 && clip.samples[std::size_t(i) * 2] >= 0;
    }
    EXPECT_NEAR(crossings, 44, 1);
    const std::size_t end = clip.samples.size();
    // The last 2000 samples are 1000 frames, and there the tone must be under 0.2 % of its gain,
    // which is 0.001.
    EXPECT_LT(Peak(clip.samples, end - 2000), 0.5f * 0.002f);

    const int dry = clip.Frames();
    // The reverb lengthens the clip by its tail: 0.5 s is SR / 2 frames.
    ApplyReverb(clip, {.wet = 0.3f, .tail = 0.5f});
    EXPECT_EQ(clip.Frames(), dry + SR / 2);
    EXPECT_GT(Peak(clip.samples, std::size_t(dry) * 2), 1e-4f);  // the room rings on
}

TEST(SynthTest, ALoopedRoomJoinsTheLoopsEndToItsStart) {
    // A tone cut hard at the loop's end: the room must carry it over the seam.
    AudioClip loop = AudioClip::Silence(1.0);
    // The tone starts at 0.5 s and holds for 0.6 s, so it is still sounding at 1.0 s, where the
    // resize cuts it.
    AddTone(loop, 0.5,
            {.frequency = 330.0f,
             .gain = 0.5f,
             .envelope = {
                 .attack = 0.01f, .decay = 1.0f, .sustain = 1.0f, .hold = 0.6f, .release = 0.05f}});
    loop.samples.resize(std::size_t(SR) * 2);
    // Copied before any reverb, so both variants start from the same dry samples. Their first half
    // second is silent, so whatever is heard there comes from the room.
    AudioClip once = loop;
    ApplyReverbLooped(loop, {.wet = 0.4f});
    ApplyReverb(once, {.wet = 0.4f, .tail = 0.0f});
    // The start hears the end's echoes in the loop, and nothing in a one-shot.
    EXPECT_GT(Peak(loop.samples, 0, At(0.1)), 0.01f);
    EXPECT_LT(Peak(once.samples, 0, At(0.1)), 1e-6f);
}

}  // namespace vyr::test
