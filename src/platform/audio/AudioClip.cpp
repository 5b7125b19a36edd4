/*
 * Creates, measures, scales and lengthens clips held as interleaved stereo floats, so each size is
 * a frame count times two.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace vyr {

AudioClip AudioClip::Silence(double seconds) {
    AudioClip clip;
    // Truncating to whole frames before doubling keeps the sample count even; negative seconds
    // give an empty clip.
    clip.samples.assign(std::size_t(std::max(0.0, seconds) * AUDIO_SAMPLE_RATE) * 2, 0.0f);
    return clip;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void AudioClip::Normalize(float peak) {
    const float current = Peak();
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : samples) s *= scale;
}

void AudioClip::EnsureFrames(int frames) {
    if (Frames() < frames) samples.resize(std::size_t(frames) * 2, 0.0f);
}

}  // namespace vyr
