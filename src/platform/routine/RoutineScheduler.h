#pragma once

#include <cstdint>
#include <vector>

#include "platform/routine/Routine.h"

namespace vyr {

/// Identifies a started routine; 0 is never a routine.
using RoutineId = uint64_t;

/// Runs the started routines: each frame's routine step resumes those whose wait has ended,
/// and the end-of-frame step resumes those waiting for it. Process-wide; main thread only.
/// Routines belong to an owner (a component); stopping the owner's routines destroys their
/// frames, so locals are released and nothing resumes later.
class RoutineScheduler {
public:
    /// Runs the routine at once until its first wait, then keeps it. Returns its id, or 0 when
    /// the routine is empty or ended without waiting.
    static RoutineId Start(Routine routine, const void* owner);
    /// Stops one routine (safe from inside any routine, including itself).
    static void Stop(RoutineId id);
    /// Stops every routine of the owner.
    static void StopAll(const void* owner);
    static bool IsRunning(RoutineId id);
    static std::size_t Count();
    static std::size_t CountOf(const void* owner);

    /// Frame step: resumes the routines whose frame, game-time, real-time or condition wait has
    /// ended. Routines started during the step wait for the next one.
    static void ResumeFrameStep();
    /// End-of-frame step: resumes the routines waiting for the end of the frame.
    static void ResumeEndOfFrameStep();
    /// Destroys every routine (end of a run or of a test).
    static void Clear();
};

}  // namespace vyr
