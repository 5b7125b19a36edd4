/*
 * Keeps an entry's clock values finite and non-negative, and derives the shown animation time from
 * the track time.
 */
#include "platform/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace vyr {

TrackEntry::TrackEntry(std::shared_ptr<const AnimationDef> animation, int trackIndex, bool loop,
                       float delay)
    : m_Animation(std::move(animation)),
      m_TrackIndex(trackIndex),
      m_Loop(loop),
      m_Delay(std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f) {}

void TrackEntry::SetTimeScale(float scale) {
    m_TimeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f;
}

void TrackEntry::SetTrackTime(double seconds) {
    m_TrackTime = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

void TrackEntry::ClearListeners() {
    onStart = nullptr;
    onComplete = nullptr;
    onEnd = nullptr;
    onEvent = nullptr;
}

float TrackEntry::AnimationTime() const {
    double duration = m_Animation->duration;
    // Guards the fmod below, which gives NaN for a zero divisor.
    if (duration <= 0.0) return 0.0f;
    if (!m_Loop) return static_cast<float>(std::min(m_TrackTime, duration));
    // With a duration of 2 and a track time of 5, a loop shows second 1, while the branch above
    // holds at 2.
    return static_cast<float>(std::fmod(m_TrackTime, duration));
}

}  // namespace vyr
