/*
 * Keeps a stereo stream under a peak ceiling by delaying it and lowering the gain before a peak
 * comes out. For each incoming frame `Process` works out the gain it needs, moves an envelope
 * towards the lowest need in the window and applies the result to the frame leaving the delay
 * line. Delay line, queue and envelope carry over between calls, so a limiter must be fed one
 * stream, in order.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace vyr {

Limiter::Limiter(float ceiling, float lookAheadSeconds, float releaseSeconds)
    : m_Ceiling(ceiling),
      m_LookAhead(std::max(1, int(lookAheadSeconds * AUDIO_SAMPLE_RATE))),
      // Within the look-ahead the gain gets to about 2 % of where it must be; the needed gain
      // of each frame bounds the rest.
      m_AttackCoefficient(1.0f - std::exp(-4.0f / float(m_LookAhead))),
      m_ReleaseCoefficient(1.0f - std::exp(-1.0f / (releaseSeconds * AUDIO_SAMPLE_RATE))),
      m_Delay(std::size_t(m_LookAhead) * 2, 0.0f),
      m_Needed(std::size_t(m_LookAhead), 1.0f) {}

void Limiter::Process(float* interleaved, int frames) {
    for (int i = 0; i < frames; ++i) {
        float* frame = interleaved + std::size_t(i) * 2;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        const float needed = peak > m_Ceiling ? m_Ceiling / peak : 1.0f;
        while (!m_Lowest.empty() && m_Lowest.back().second >= needed) m_Lowest.pop_back();
        // Entries that need no less gain were dropped above, as this newer one outlasts them. It
        // cannot expire yet itself, so the queue has a front below.
        m_Lowest.emplace_back(m_Count, needed);
        while (m_Lowest.front().first <= m_Count - m_LookAhead) m_Lowest.pop_front();
        const float target = m_Lowest.front().second;
        m_Envelope += (target - m_Envelope) *
                      (target < m_Envelope ? m_AttackCoefficient : m_ReleaseCoefficient);

        // The frame leaving the delay line now entered it `m_LookAhead` frames ago.
        const float outLeft = m_Delay[m_Index * 2];
        const float outRight = m_Delay[m_Index * 2 + 1];
        const float outNeeded = m_Needed[m_Index];
        m_Delay[m_Index * 2] = frame[0];
        m_Delay[m_Index * 2 + 1] = frame[1];
        m_Needed[m_Index] = needed;
        m_Index = (m_Index + 1) % std::size_t(m_LookAhead);
        ++m_Count;

        // The leaving frame has just dropped out of the window, so its own need caps an envelope
        // that is still too high.
        m_Gain = std::min(m_Envelope, outNeeded);
        frame[0] = std::clamp(outLeft * m_Gain, -m_Ceiling, m_Ceiling);
        frame[1] = std::clamp(outRight * m_Gain, -m_Ceiling, m_Ceiling);
    }
}

}  // namespace vyr
