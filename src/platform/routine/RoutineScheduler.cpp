/*
 * Holds the started coroutines in one process-wide list and resumes those whose wait has ended.
 * Start runs a routine immediately up to its first wait; after that, each step follows an entry's
 * chain of awaited children to the innermost one, tests its wait and resumes it. Stopping only
 * marks entries, and Sweep destroys marked and finished frames once no routine is executing.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/EngineState.h"
#include "platform/core/Time.h"

namespace vyr {

namespace {

// Allow for the rounding of summed frame times: 30 frames of 1/60 s are half a second.
constexpr double TIME_EPSILON = 1e-6;

// The root is the outermost frame. Awaited children live inside their parents' frames, so
// destroying the root releases the whole chain.
struct Entry {
    RoutineId id = 0;
    const void* owner = nullptr;
    Routine::Handle root;
    bool stopped = false;
};

struct SchedulerState {
    std::vector<Entry> entries;
    RoutineId nextId = 1;
    int resumeDepth = 0;  // > 0 while a routine runs; frames are destroyed only outside it
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

const EngineState::Facility kRoutines{[] { RoutineScheduler::Clear(); },
                                      EngineState::Order::Holders};

// Parents are suspended on their child, so only the innermost routine holds a live wait.
Routine::Handle Leaf(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool WaitEnded(const RoutineWait& w, bool endOfFrame) {
    using Kind = RoutineWait::Kind;
    // A wait begun in this same frame qualifies here, whereas the timed, frame and condition waits
    // below need a later frame.
    if (endOfFrame) return w.kind == Kind::EndOfFrame && w.frame <= Time::FrameCount();
    switch (w.kind) {
        case Kind::None:
            return true;
        case Kind::Frame:
            return Time::FrameCount() > w.frame;
        case Kind::GameSeconds:
            // The frame test makes even a wait of zero seconds last until the next frame.
            return Time::FrameCount() > w.frame && Time::GameTime() + TIME_EPSILON >= w.until;
        case Kind::RealSeconds:
            return Time::FrameCount() > w.frame &&
                   Time::RealtimeSinceStartup() + TIME_EPSILON >= w.until;
        case Kind::EndOfFrame:
            return false;
        case Kind::Until:
            // An empty condition counts as met; calling an empty std::function would throw.
            return Time::FrameCount() > w.frame && (!w.condition || w.condition());
    }
    return true;
}

void Sweep() {
    // A routine may stop itself, and destroying a coroutine frame while it executes is undefined
    // behaviour.
    if (S().resumeDepth > 0) return;
    auto& entries = S().entries;
    for (auto& e : entries) {
        if ((e.stopped || e.root.promise().done) && e.root) {
            e.root.destroy();
            e.root = {};
        }
    }
    std::erase_if(entries, [](const Entry& e) { return !e.root; });
}

void ResumeEntry(std::size_t index) {
    // The handle is copied out first because the routine may call Start, which can reallocate the
    // entries.
    Routine::Handle leaf = Leaf(S().entries[index].root);
    leaf.promise().wait = RoutineWait{};
    // A counter rather than a flag, since a routine that starts another one nests these calls.
    ++S().resumeDepth;
    leaf.resume();
    --S().resumeDepth;
}

void ResumeStep(bool endOfFrame) {
    // Entries started during this step sit past `count` and wait for the next step.
    std::size_t count = S().entries.size();
    for (std::size_t i = 0; i < count && i < S().entries.size(); ++i) {
        Entry& e = S().entries[i];
        // Catches entries that an earlier routine stopped during this same step; they stay listed
        // until the sweep.
        if (e.stopped || !e.root || e.root.promise().done) continue;
        if (!WaitEnded(Leaf(e.root).promise().wait, endOfFrame)) continue;
        ResumeEntry(i);
    }
    Sweep();
}

}  // namespace

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) return 0;
    RoutineId id = S().nextId++;
    S().entries.push_back(Entry{id, owner, routine.Release(), false});
    ResumeEntry(S().entries.size() - 1);
    // The routine may have stopped itself or finished without waiting.
    auto it = std::find_if(S().entries.begin(), S().entries.end(),
                           [id](const Entry& e) { return e.id == id; });
    // Read before Sweep, which may erase the entry and leave the iterator dangling.
    bool alive = it != S().entries.end() && !it->stopped && !it->root.promise().done;
    Sweep();
    return alive ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : S().entries) {
        if (e.id == id) e.stopped = true;
    }
    // Called from inside a routine, this does nothing yet; the frame goes in the sweep that
    // follows the outermost resume.
    Sweep();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& e : S().entries) {
        if (e.owner == owner) e.stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) {
    return std::any_of(S().entries.begin(), S().entries.end(), [id](const Entry& e) {
        return e.id == id && !e.stopped && e.root && !e.root.promise().done;
    });
}

std::size_t RoutineScheduler::Count() {
    return static_cast<std::size_t>(
        std::count_if(S().entries.begin(), S().entries.end(),
                      [](const Entry& e) { return !e.stopped && e.root; }));
}

std::size_t RoutineScheduler::CountOf(const void* owner) {
    return static_cast<std::size_t>(std::count_if(
        S().entries.begin(), S().entries.end(),
        [owner](const Entry& e) { return e.owner == owner && !e.stopped && e.root; }));
}

void RoutineScheduler::ResumeFrameStep() {
    ResumeStep(false);
}
void RoutineScheduler::ResumeEndOfFrameStep() {
    ResumeStep(true);
}

void RoutineScheduler::Clear() {
    // Marking instead of destroying lets a routine call Clear on itself and still run on to its
    // next suspension.
    for (auto& e : S().entries) e.stopped = true;
    Sweep();
}

}  // namespace vyr
