#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/scene/Component.h"

namespace vyr {

/// A figure animated by named animations: the component holds the figure's data, its
/// `Skeleton` (the bound child parts) and its `AnimationState`. Every Update advances the state
/// by the frame's scaled time (or real time, when asked) and applies the pose to the parts.
/// The figure's own object is never moved by animations. The parts are bound on first use,
/// so they may be created after the component.
class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr);

    /// Replaces the animation data: the tracks are cleared (their entries end), the parts are
    /// returned to their setup pose and bound anew; state listeners stay installed.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return m_State.Data(); }

    /// The timeline; set animations here, or through the shorthands below.
    AnimationState& State() { return m_State; }
    /// The posable parts (bound now if they were not yet). Not before the component is
    /// attached to an object.
    Skeleton& GetSkeleton();

    /// Shorthands for State().SetAnimation / AddAnimation (no pose change until the next
    /// Update or `UpdateAndApply`).
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);

    /// "Advance and apply at once": advances the state by `delta` seconds (0: only starts what
    /// was just set, firing its start listeners) and poses the parts now, so an animation set
    /// this frame shows this frame.
    void UpdateAndApply(float delta = 0.0f);

    /// Dresses the figure in a skin ("" for the setup look), resets the parts to the setup pose
    /// and applies the current animations over it. An unknown skin logs a warning and changes
    /// nothing (returns false).
    bool SetSkin(std::string_view skinName);

    /// Advance with real (unscaled) time, for figures that move while the game is paused.
    bool UseUnscaledTime() const { return m_UnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_UnscaledTime = unscaled; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureBound();

    AnimationState m_State;
    Skeleton m_Skeleton;
    bool m_UnscaledTime = false;
};

}  // namespace vyr
