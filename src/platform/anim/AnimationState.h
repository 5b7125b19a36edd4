#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace vyr {

class Skeleton;

/// What an `AnimationState` tells its listeners. Any member may be empty.
struct AnimationStateListener {
    /// An entry begins to play: at the first Update after it reached its track (so a listener
    /// attached right after SetAnimation still hears it).
    std::function<void(TrackEntry&)> start;
    /// An iteration ended: once for an entry without loop, at the end of every loop otherwise.
    std::function<void(TrackEntry&)> complete;
    /// A started entry left its track (replaced, cleared, or followed by a queued entry).
    std::function<void(TrackEntry&)> end;
    /// A keyed event of the animation was passed.
    std::function<void(TrackEntry&, const AnimEventDef&)> event;
};

/// The timeline of a figure: a few tracks, each playing one entry with a queue behind it.
/// `Update` advances time, `Apply` poses a skeleton (the setup pose, then the tracks in
/// ascending order, a higher track overriding what a lower one keyed). Listeners run after the
/// state has finished changing (at the end of Update, or of SetAnimation/ClearTrack when an
/// entry ends), so they may set animations, clear tracks or destroy the object; a new entry
/// they set starts at the next Update. Main thread only.
class AnimationState {
public:
    static constexpr int MAX_TRACKS = 4;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Replaces the animation data; every track is cleared (their entries end). Listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return m_Data; }

    /// Plays the named animation on `track` now, replacing the current entry and the queue.
    /// An unknown name, a missing data set or a track out of 0..MAX_TRACKS-1 logs a warning,
    /// changes nothing and returns null.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// Queues the named animation after the last entry of `track`: it starts when the entry
    /// before it finishes an iteration (at once if that one has already completed and does not
    /// loop), then waits `delay` more seconds. On an empty track it starts after `delay`.
    /// Failures as for SetAnimation.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    /// Ends the track's entry and drops its queue; the track's parts return to the setup pose at
    /// the next Apply.
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on the track, or null.
    TrackEntryPtr GetCurrent(int track) const;

    /// Advances every track by `delta` seconds times the state's time scale; negative or
    /// non-finite deltas count as 0 (Update(0) still starts entries and fires their events).
    void Update(float delta);
    /// Poses the skeleton for the current time and commits it to the parts.
    void Apply(Skeleton& skeleton) const;

    float TimeScale() const { return m_TimeScale; }
    /// Negative or non-finite values are taken as 0 (frozen).
    void SetTimeScale(float scale);

    /// Returns an id for RemoveListener.
    int AddListener(AnimationStateListener listener);
    void RemoveListener(int id);
    void ClearListeners();

private:
    enum class EventKind { Start, Complete, End, Event };
    struct Pending {
        EventKind kind;
        TrackEntryPtr entry;
        const AnimEventDef* event = nullptr;
    };
    struct Track {
        TrackEntryPtr current;
    };

    bool CheckTrack(int track, std::string_view name) const;
    std::shared_ptr<const AnimationDef> Lookup(std::string_view name) const;
    void UpdateTrack(Track& track, double left);
    /// Moves the entry's track time to `to`, queueing the keyed events and completions passed.
    void Advance(const TrackEntryPtr& entry, double to);
    void QueueKeyedEvents(const TrackEntryPtr& entry, double from, double to, bool inclusive);
    void EndEntry(const TrackEntryPtr& entry);
    void Queue(EventKind kind, const TrackEntryPtr& entry, const AnimEventDef* event = nullptr);
    void Drain();
    /// False when a listener destroyed this state (nothing of it may be touched then).
    bool Dispatch(const Pending& pending, const std::weak_ptr<char>& alive);
    static void Fire(const AnimationStateListener& hooks, const Pending& pending);

    std::shared_ptr<const SkeletonData> m_Data;
    std::array<Track, MAX_TRACKS> m_Tracks;
    float m_TimeScale = 1.0f;
    std::vector<std::pair<int, AnimationStateListener>> m_Listeners;
    int m_NextListenerId = 1;
    std::vector<Pending> m_Queue;
    bool m_Draining = false;
    std::shared_ptr<char> m_Life = std::make_shared<char>(0);
};

}  // namespace vyr
