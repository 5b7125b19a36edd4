#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

// Frame times summed in floating point land a hair short of an iteration's end; this much
// slack counts them as there, so a 1 s loop at 60 fps completes on its 60th frame.
constexpr double TIME_EPSILON = 1e-5;
// A track hands over at most this many entries in one update: zero-length entries queued in a
// row cannot spin the update forever.
constexpr int MAX_HANDOVERS_PER_UPDATE = 16;

double SafeSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

// Whole iterations of `duration` in `time`, with the slack above.
double Iterations(double time, double duration) {
    return std::floor((time + TIME_EPSILON) / duration);
}

// The track time at which the iteration running at `time` ends.
double IterationEnd(const TrackEntry& entry) {
    double duration = entry.Duration();
    double time = entry.TrackTime();
    if (!entry.Loop()) return std::max(duration, time);
    if (duration <= 0.0) return time;
    return (Iterations(time, duration) + 1.0) * duration;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : m_Data(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    m_Data = std::move(data);
}

bool AnimationState::CheckTrack(int track, std::string_view name) const {
    if (track >= 0 && track < MAX_TRACKS) return true;
    Log::Warning("Animation '" + std::string(name) + "': track " + std::to_string(track) +
                 " is out of range 0.." + std::to_string(MAX_TRACKS - 1));
    return false;
}

std::shared_ptr<const AnimationDef> AnimationState::Lookup(std::string_view name) const {
    if (!m_Data) {
        Log::Warning("Animation '" + std::string(name) +
                     "' asked of a state with no skeleton data");
        return nullptr;
    }
    auto anim = m_Data->FindAnimation(name);
    if (!anim) {
        Log::Warning("Animation not found: '" + std::string(name) + "' in skeleton '" +
                     m_Data->Name() + "'");
    }
    return anim;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!CheckTrack(track, name)) return nullptr;
    auto anim = Lookup(name);
    if (!anim) return nullptr;
    auto entry = std::make_shared<TrackEntry>(std::move(anim), track, loop, 0.0f);
    TrackEntryPtr old = std::move(m_Tracks[track].current);
    m_Tracks[track].current = entry;
    if (old) EndEntry(old);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                           float delay) {
    if (!CheckTrack(track, name)) return nullptr;
    auto anim = Lookup(name);
    if (!anim) return nullptr;
    auto entry = std::make_shared<TrackEntry>(std::move(anim), track, loop, delay);
    TrackEntryPtr last = m_Tracks[track].current;
    if (!last) {
        m_Tracks[track].current = entry;
        return entry;
    }
    while (last->m_Next) last = last->m_Next;
    entry->m_StartAt = IterationEnd(*last);
    last->m_Next = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= MAX_TRACKS) return;
    TrackEntryPtr old = std::move(m_Tracks[track].current);
    m_Tracks[track].current.reset();
    if (old) EndEntry(old);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < MAX_TRACKS; ++i) {
        TrackEntryPtr old = std::move(m_Tracks[i].current);
        m_Tracks[i].current.reset();
        if (old) EndEntry(old);
    }
    Drain();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < MAX_TRACKS ? m_Tracks[track].current : nullptr;
}

void AnimationState::SetTimeScale(float scale) {
    m_TimeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f;
}

void AnimationState::Update(float delta) {
    double scaled = SafeSeconds(delta) * m_TimeScale;
    for (Track& track : m_Tracks) UpdateTrack(track, scaled);
    Drain();
}

void AnimationState::UpdateTrack(Track& track, double left) {
    for (int guard = 0; guard < MAX_HANDOVERS_PER_UPDATE; ++guard) {
        TrackEntryPtr entry = track.current;
        if (!entry) return;
        if (!entry->m_Started) {
            if (left < entry->m_Delay) {
                entry->m_Delay -= static_cast<float>(left);
                return;
            }
            left -= entry->m_Delay;
            entry->m_Delay = 0.0f;
            entry->m_Started = true;
            Queue(EventKind::Start, entry);
        }
        double scale = entry->m_TimeScale;
        TrackEntryPtr next = entry->m_Next;
        if (!next) {
            Advance(entry, entry->m_TrackTime + left * scale);
            return;
        }
        if (entry->m_TrackTime + TIME_EPSILON < next->m_StartAt) {
            const double reach = entry->m_TrackTime + left * scale;
            if (reach + TIME_EPSILON < next->m_StartAt) {
                Advance(entry, reach);
                return;
            }
            // The iteration ends within this update (within the slack, too): hand over now.
            const double need = scale > 0.0 ? (next->m_StartAt - entry->m_TrackTime) / scale : 0.0;
            Advance(entry, next->m_StartAt);
            left = std::max(0.0, left - need);
            continue;
        }
        // The iteration is over; this entry keeps playing while the next one waits its delay.
        if (left < next->m_Delay) {
            next->m_Delay -= static_cast<float>(left);
            Advance(entry, entry->m_TrackTime + left * scale);
            return;
        }
        Advance(entry, entry->m_TrackTime + next->m_Delay * scale);
        left -= next->m_Delay;
        next->m_Delay = 0.0f;
        entry->m_Next.reset();
        track.current = next;
        EndEntry(entry);
    }
}

void AnimationState::Advance(const TrackEntryPtr& entry, double to) {
    double from = entry->m_TrackTime;
    entry->m_TrackTime = to;
    double duration = entry->Duration();
    // Windows are shifted by the slack so that those of consecutive advances meet exactly; an
    // entry's very first moment is included so that events keyed at 0 fire.
    double lo = from > 0.0 ? from + TIME_EPSILON : 0.0;
    double hi = to + TIME_EPSILON;
    if (!entry->m_Loop) {
        if (entry->m_CompleteCount > 0) return;  // holding the last pose
        if (hi >= duration) {
            QueueKeyedEvents(entry, lo, duration, true);
            ++entry->m_CompleteCount;
            Queue(EventKind::Complete, entry);
        } else if (to > from) {
            QueueKeyedEvents(entry, lo, hi, false);
        }
        return;
    }
    if (to <= from) return;
    if (duration <= 0.0) {
        ++entry->m_CompleteCount;
        Queue(EventKind::Complete, entry);
        return;
    }
    double loIter = std::floor(lo / duration);
    double hiIter = std::floor(hi / duration);
    double loLocal = lo - loIter * duration;
    double hiLocal = hi - hiIter * duration;
    if (hiIter <= loIter) {
        QueueKeyedEvents(entry, loLocal, hiLocal, false);
        return;
    }
    // Several iterations passed in one update count as one: listeners hear one completion per
    // update, and the keyed events of the skipped middle are not replayed.
    QueueKeyedEvents(entry, loLocal, duration, true);
    entry->m_CompleteCount += static_cast<int>(hiIter - loIter);
    Queue(EventKind::Complete, entry);
    QueueKeyedEvents(entry, 0.0, hiLocal, false);
}

void AnimationState::QueueKeyedEvents(const TrackEntryPtr& entry, double from, double to,
                                      bool inclusive) {
    for (const AnimEventDef& event : entry->Animation().events) {
        double t = event.time;
        if (t >= from && (t < to || (inclusive && t <= to))) Queue(EventKind::Event, entry, &event);
    }
}

void AnimationState::EndEntry(const TrackEntryPtr& entry) {
    // Entries queued behind it never started: they leave without a word.
    for (TrackEntryPtr queued = std::move(entry->m_Next); queued;) {
        queued->m_Ended = true;
        TrackEntryPtr after = std::move(queued->m_Next);
        queued->ClearListeners();
        queued = std::move(after);
    }
    entry->m_Ended = true;
    if (entry->m_Started) {
        Queue(EventKind::End, entry);
    } else {
        entry->ClearListeners();
    }
}

void AnimationState::Queue(EventKind kind, const TrackEntryPtr& entry, const AnimEventDef* event) {
    m_Queue.push_back({kind, entry, event});
}

int AnimationState::AddListener(AnimationStateListener listener) {
    int id = m_NextListenerId++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void AnimationState::RemoveListener(int id) {
    std::erase_if(m_Listeners, [id](const auto& pair) { return pair.first == id; });
}

void AnimationState::ClearListeners() {
    m_Listeners.clear();
}

void AnimationState::Drain() {
    if (m_Draining) return;  // a listener's own changes join the queue being drained
    m_Draining = true;
    std::weak_ptr<char> alive = m_Life;
    for (std::size_t i = 0; i < m_Queue.size(); ++i) {
        Pending pending = m_Queue[i];           // a copy: listeners may grow the queue
        if (!Dispatch(pending, alive)) return;  // a listener destroyed this state
    }
    m_Queue.clear();
    m_Draining = false;
}

bool AnimationState::Dispatch(const Pending& pending, const std::weak_ptr<char>& alive) {
    TrackEntry& entry = *pending.entry;
    AnimationStateListener own{entry.onStart, entry.onComplete, entry.onEnd, entry.onEvent};
    Fire(own, pending);
    if (alive.expired()) return false;
    std::vector<int> ids;
    ids.reserve(m_Listeners.size());
    for (const auto& pair : m_Listeners) ids.push_back(pair.first);
    for (int id : ids) {
        auto it = std::find_if(m_Listeners.begin(), m_Listeners.end(),
                               [id](const auto& pair) { return pair.first == id; });
        if (it == m_Listeners.end()) continue;      // removed by an earlier listener
        AnimationStateListener hooks = it->second;  // a copy: the listener may remove itself
        Fire(hooks, pending);
        if (alive.expired()) return false;
    }
    if (pending.kind == EventKind::End) entry.ClearListeners();
    return true;
}

void AnimationState::Fire(const AnimationStateListener& hooks, const Pending& pending) {
    TrackEntry& entry = *pending.entry;
    switch (pending.kind) {
        case EventKind::Start:
            if (hooks.start) hooks.start(entry);
            break;
        case EventKind::Complete:
            if (hooks.complete) hooks.complete(entry);
            break;
        case EventKind::End:
            if (hooks.end) hooks.end(entry);
            break;
        case EventKind::Event:
            if (hooks.event) hooks.event(entry, *pending.event);
            break;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.ResetPose();
    for (const Track& track : m_Tracks) {
        const TrackEntry* entry = track.current.get();
        if (!entry || (!entry->m_Started && entry->m_Delay > 0.0f)) continue;
        float time = entry->AnimationTime();
        for (const AnimTrackDef& keyed : entry->Animation().tracks) {
            int part = skeleton.FindPart(keyed.part);
            if (part >= 0) skeleton.SetProperty(part, keyed.property, keyed.Sample(time));
        }
    }
    skeleton.CommitPose();
}

}  // namespace vyr
