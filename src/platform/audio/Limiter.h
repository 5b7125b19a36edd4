#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace vyr {

/// A look-ahead peak limiter for an interleaved stereo stream: the output never exceeds
/// `ceiling`, loud moments are turned down smoothly just before they arrive (the look-ahead
/// delays the stream by a few milliseconds) and the level comes back over `release` seconds.
/// Quiet sound passes untouched.
class Limiter {
public:
    explicit Limiter(float ceiling = 0.89f, float lookAheadSeconds = 0.004f,
                     float releaseSeconds = 0.15f);

    /// Processes `frames` frames in place.
    void Process(float* interleaved, int frames);
    /// The gain applied to the last frame (1 = untouched).
    float CurrentGain() const { return m_Gain; }
    float Ceiling() const { return m_Ceiling; }

private:
    float m_Ceiling;
    int m_LookAhead;
    float m_AttackCoefficient;
    float m_ReleaseCoefficient;
    float m_Envelope = 1.0f;
    float m_Gain = 1.0f;
    // The delayed frames with the gain each one needs, and a monotonic queue of the lowest
    // needed gain over the look-ahead window.
    std::vector<float> m_Delay;
    std::vector<float> m_Needed;
    std::size_t m_Index = 0;
    long long m_Count = 0;
    std::deque<std::pair<long long, float>> m_Lowest;
};

}  // namespace vyr
