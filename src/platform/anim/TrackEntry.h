#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/AnimationDef.h"

namespace vyr {

class TrackEntry;
/// Shared handle of a track entry: safe to keep after the entry has ended (it then only reads).
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// One animation playing (or queued) on a track of an `AnimationState`. Made only by the state;
/// callers read it, tune its loop flag and time scale, and attach per-entry listeners.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const AnimationDef> animation, int trackIndex, bool loop,
               float delay);

    const AnimationDef& Animation() const { return *m_Animation; }
    const std::string& AnimationName() const { return m_Animation->name; }
    /// Seconds of one iteration.
    float Duration() const { return m_Animation->duration; }
    int TrackIndex() const { return m_TrackIndex; }

    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// Multiplies the state's time for this entry; negative or non-finite values are taken as 0.
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale);

    /// Seconds this entry has played (after its delay), not wrapped by loops.
    double TrackTime() const { return m_TrackTime; }
    /// Jumps to a track time (to start part-way through); events and completions between the
    /// old and new time are not fired. Negative or non-finite values are taken as 0.
    void SetTrackTime(double seconds);
    /// The time within the animation that is shown: wrapped for a loop, held at the end
    /// otherwise.
    float AnimationTime() const;
    /// Seconds of state time left before a queued entry may start.
    float Delay() const { return m_Delay; }

    bool HasStarted() const { return m_Started; }
    /// At least one iteration has finished.
    bool IsComplete() const { return m_CompleteCount > 0; }
    int CompleteCount() const { return m_CompleteCount; }
    /// It has left its track (replaced, cleared, or followed by the next queued entry).
    bool HasEnded() const { return m_Ended; }

    /// Per-entry listeners; each runs before the state's listeners for the same event. Cleared
    /// once the entry has ended, so a listener capturing the entry does not keep it alive.
    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
    std::function<void(TrackEntry&, const AnimEventDef&)> onEvent;

private:
    friend class AnimationState;
    void ClearListeners();
    std::shared_ptr<const AnimationDef> m_Animation;
    int m_TrackIndex = 0;
    bool m_Loop = false;
    float m_TimeScale = 1.0f;
    float m_Delay = 0.0f;
    double m_StartAt = 0.0;  ///< queued: the previous entry's track time at which its wait begins
    double m_TrackTime = 0.0;
    int m_CompleteCount = 0;
    bool m_Started = false;
    bool m_Ended = false;
    TrackEntryPtr m_Next;
};

}  // namespace vyr
