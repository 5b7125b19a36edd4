#pragma once

#include <vector>

namespace vyr {

/// Frames per second of every clip and of the mixer's output.
inline constexpr int AUDIO_SAMPLE_RATE = 44100;

/// A stereo sound in memory: interleaved left and right samples in [-1, 1].
struct AudioClip {
    std::vector<float> samples;

    /// A silent clip of `seconds`.
    static AudioClip Silence(double seconds);
    int Frames() const { return static_cast<int>(samples.size() / 2); }
    double Seconds() const { return double(Frames()) / AUDIO_SAMPLE_RATE; }
    /// The largest absolute sample.
    float Peak() const;
    /// Scales the clip so its peak is `peak` (a silent clip stays silent).
    void Normalize(float peak);
    /// Makes room for `frames` frames at least (new frames are silent).
    void EnsureFrames(int frames);
};

}  // namespace vyr
