/*
 * Sums music and one-shot voices into one stereo block, then limits the sum. Callers change the
 * voices, the track and the switches, while Render consumes them on the audio thread; one mutex
 * guards this shared state, so a change lands between blocks. Switches only set a target: the bus
 * levels move towards it frame by frame during rendering.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace vyr {

namespace {

constexpr float SR = float(AUDIO_SAMPLE_RATE);
// Per-frame steps of the bus fades: the effects stop within ~10 ms (no click, but at once for
// the ear); the music fades out in a quarter second and back in over half a second.
const float EFFECTS_FADE = 1.0f / (0.01f * SR);
const float MUSIC_FADE_OUT = 1.0f / (0.25f * SR);
const float MUSIC_FADE_IN = 1.0f / (0.5f * SR);

// Stops exactly at the target rather than stepping past it, so a faded-out level reaches exactly
// 0, which the mixing loops test for.
float Approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

bool AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const PlayDef& def) {
    // A rate of zero or less would never bring a voice to its end, so it would hold its place for
    // good.
    if (!clip || clip->Frames() == 0 || def.rate <= 0.0f || def.gain <= 0.0f) return false;
    std::lock_guard lock(m_Mutex);
    if (!m_EffectsOn) return false;
    int same = 0;
    auto oldestSame = m_Voices.end();
    for (auto it = m_Voices.begin(); it != m_Voices.end(); ++it) {
        // Clips are matched by pointer: the same sound loaded twice counts as two clips.
        if (it->clip != clip) continue;
        ++same;
        if (oldestSame == m_Voices.end() || it->started < oldestSame->started) oldestSame = it;
    }
    // Either branch removes one voice before one is added, so the count stays within MAX_VOICES.
    // The limit is at least 1, so `oldestSame` points to a voice whenever the first branch is
    // taken.
    if (same >= std::max(1, def.maxInstances)) {
        m_Voices.erase(oldestSame);
    } else if (int(m_Voices.size()) >= MAX_VOICES) {
        m_Voices.erase(
            std::min_element(m_Voices.begin(), m_Voices.end(),
                             [](const Voice& a, const Voice& b) { return a.started < b.started; }));
    }
    // Maps pan -1 ... 1 to a quarter circle, keeping the total power constant. The factor 1.41421
    // makes the centre neutral: pan 0 gives cos = sin = 0.7071 and both gains 1, while pan -1
    // gives about 1.414 left and 0 right.
    const float angle = (std::clamp(def.pan, -1.0f, 1.0f) + 1.0f) * float(std::numbers::pi) / 4;
    m_Voices.push_back({std::move(clip), 0.0, def.rate, def.gain * std::cos(angle) * 1.41421f,
                        def.gain * std::sin(angle) * 1.41421f, m_Started++});
    return true;
}

void AudioMixer::SetMusic(std::shared_ptr<const AudioClip> loop, float gain) {
    std::lock_guard lock(m_Mutex);
    // Setting the current track again changes only its gain, without a restart or fade.
    if (loop == m_Music) {
        m_MusicGain = gain;
        return;
    }
    // An empty clip counts as no music, so MixMusic can read a frame before checking for the end
    // of the loop.
    m_Music = loop && loop->Frames() > 0 ? std::move(loop) : nullptr;
    m_MusicGain = gain;
    m_MusicLevel = 0.0f;
    m_MusicPosition = 0;
}

void AudioMixer::SetEffectsOn(bool on) {
    std::lock_guard lock(m_Mutex);
    m_EffectsOn = on;
}

void AudioMixer::SetMusicOn(bool on) {
    std::lock_guard lock(m_Mutex);
    m_MusicOn = on;
}

bool AudioMixer::EffectsOn() const {
    std::lock_guard lock(m_Mutex);
    return m_EffectsOn;
}

bool AudioMixer::MusicOn() const {
    std::lock_guard lock(m_Mutex);
    return m_MusicOn;
}

int AudioMixer::ActiveVoices() const {
    std::lock_guard lock(m_Mutex);
    return int(m_Voices.size());
}

float AudioMixer::LimiterGain() const {
    std::lock_guard lock(m_Mutex);
    return m_Limiter.CurrentGain();
}

void AudioMixer::Render(float* interleaved, int frames) {
    // Both mixing steps add to the buffer, so it must start at zero.
    std::memset(interleaved, 0, sizeof(float) * std::size_t(frames) * 2);
    std::lock_guard lock(m_Mutex);
    MixMusic(interleaved, frames);
    MixVoices(interleaved, frames);
    m_Limiter.Process(interleaved, frames);
}

void AudioMixer::MixMusic(float* out, int frames) {
    if (!m_Music) return;
    const std::vector<float>& loop = m_Music->samples;
    const int length = m_Music->Frames();
    for (int i = 0; i < frames; ++i) {
        m_MusicLevel = Approach(m_MusicLevel, m_MusicOn ? 1.0f : 0.0f,
                                m_MusicOn ? MUSIC_FADE_IN : MUSIC_FADE_OUT);
        // Silent music stands still, so switching it back on resumes where it stopped.
        if (m_MusicLevel <= 0.0f) return;
        const float gain = m_MusicGain * m_MusicLevel;
        out[i * 2] += loop[std::size_t(m_MusicPosition) * 2] * gain;
        out[i * 2 + 1] += loop[std::size_t(m_MusicPosition) * 2 + 1] * gain;
        if (++m_MusicPosition >= length) m_MusicPosition = 0;
    }
}

void AudioMixer::MixVoices(float* out, int frames) {
    // The effects level moves only while there are voices to fade.
    for (int i = 0; i < frames && !m_Voices.empty(); ++i) {
        m_EffectsLevel = Approach(m_EffectsLevel, m_EffectsOn ? 1.0f : 0.0f, EFFECTS_FADE);
        if (m_EffectsLevel <= 0.0f) {
            m_Voices.clear();
            break;
        }
        for (Voice& voice : m_Voices) {
            const int frame = int(voice.position);
            const int last = voice.clip->Frames() - 1;
            // A voice that ends mid-block stays in the list until the block is done, so it is
            // skipped here.
            if (frame > last) continue;
            const float frac = float(voice.position - frame);
            const float* a = &voice.clip->samples[std::size_t(frame) * 2];
            // Blends neighbouring frames: position 2.5 gives the average of frames 2 and 3. The
            // last frame has no successor and blends with itself.
            const float* b = frame < last ? a + 2 : a;
            out[i * 2] += (a[0] + (b[0] - a[0]) * frac) * voice.left * m_EffectsLevel;
            out[i * 2 + 1] += (a[1] + (b[1] - a[1]) * frac) * voice.right * m_EffectsLevel;
            voice.position += voice.rate;
        }
    }
    std::erase_if(m_Voices, [](const Voice& v) { return int(v.position) >= v.clip->Frames(); });
    // With nothing left to fade, the level returns to full so that the next sound keeps its sharp
    // start.
    if (m_Voices.empty() && m_EffectsOn) m_EffectsLevel = 1.0f;
}

}  // namespace vyr
