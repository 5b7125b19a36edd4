#include "platform/anim/SkeletonAnimation.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : m_State(std::move(data)) {}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_State.SetData(std::move(data));
    if (m_Skeleton.IsBound()) {
        m_Skeleton.SetSkin("");
        m_Skeleton.SetToSetupPose();
    }
    m_Skeleton.Unbind();  // bound again on next use, against the new data
}

Skeleton& SkeletonAnimation::GetSkeleton() {
    EnsureBound();
    return m_Skeleton;
}

void SkeletonAnimation::EnsureBound() {
    if (!m_Skeleton.IsBound() && m_State.Data()) m_Skeleton.Bind(Owner(), m_State.Data());
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    return m_State.SetAnimation(track, name, loop);
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop,
                                              float delay) {
    return m_State.AddAnimation(track, name, loop, delay);
}

void SkeletonAnimation::UpdateAndApply(float delta) {
    EnsureBound();
    m_State.Update(delta);
    // A listener may have destroyed the object or replaced the data; posing is still safe, as
    // the skeleton only holds weak references to its parts.
    EnsureBound();
    m_State.Apply(m_Skeleton);
}

bool SkeletonAnimation::SetSkin(std::string_view skinName) {
    EnsureBound();
    if (!m_Skeleton.SetSkin(skinName)) return false;
    m_Skeleton.SetToSetupPose();
    m_State.Apply(m_Skeleton);
    return true;
}

void SkeletonAnimation::Awake() {
    EnsureBound();
}

void SkeletonAnimation::Update() {
    UpdateAndApply(m_UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonAnimation::OnDestroy() {
    // Listeners capture game objects; dropping them here keeps a dying figure from calling
    // back into them.
    m_State.ClearListeners();
}

}  // namespace vyr
