/*
 * Plays named animations on a skeletal figure and turns its state events into callbacks looked up
 * by animation name. One listener, installed on the figure's state, serves all animations;
 * SetAnimation only swaps the callbacks stored under a name before it starts the track. The figure
 * is held weakly and looked up when needed, so it may appear after the player. `addEvent` and
 * `m_ListenerId` change together and say whether the listener is in place.
 */
#include "ui/BoneAnimPlayer.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

namespace {

// Parameters are taken by value so that they live in the coroutine across the wait; the player may
// be gone by then and is checked first.
Routine RetryInstall(WeakRef<BoneAnimPlayer> player, std::function<bool()> install) {
    co_await WaitEndOfFrame{};
    if (player && !install()) Log::Error("add fail!!");
}

}  // namespace

SkeletonAnimation* BoneAnimPlayer::Skeleton() {
    // A failed search is not remembered, so a figure added later is still found.
    if (!m_Skeleton) {
        SkeletonAnimation* found = Owner().GetComponent<SkeletonAnimation>();
        if (!found) found = Owner().GetComponentInChildren<SkeletonAnimation>(true);
        m_Skeleton = found;
    }
    return m_Skeleton.Get();
}

RectTransform* BoneAnimPlayer::Rect() {
    if (!m_RectLooked) {
        // Set before the search, so unlike the figure, a missing rectangle is looked for only
        // once.
        m_RectLooked = true;
        m_Rect = Owner().GetComponent<RectTransform>();
    }
    return m_Rect.Get();
}

void BoneAnimPlayer::Awake() {
    if (InstallListeners()) return;
    // The figure may be added later in the same frame (a template still being built).
    WeakRef<BoneAnimPlayer> self(this);
    StartRoutine(RetryInstall(self, [self] { return self && self->InstallListeners(); }));
}

void BoneAnimPlayer::OnDestroy() {
    // Uses the stored reference, not Skeleton(), so that teardown starts no new search. Id 0 means
    // no listener.
    if (SkeletonAnimation* skeleton = m_Skeleton.Get(); skeleton && m_ListenerId != 0) {
        skeleton->State().RemoveListener(m_ListenerId);
    }
    m_ListenerId = 0;
    addEvent = false;
}

bool BoneAnimPlayer::InstallListeners() {
    if (addEvent) return true;
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) return false;
    // The callbacks hold a weak reference because the figure's state may outlive this player.
    WeakRef<BoneAnimPlayer> self(this);
    AnimationStateListener listener;
    listener.start = [self](TrackEntry& entry) {
        if (BoneAnimPlayer* p = self.Get()) p->OnStart(entry);
    };
    listener.complete = [self](TrackEntry& entry) {
        if (BoneAnimPlayer* p = self.Get()) p->OnComplete(entry);
    };
    listener.event = [self](TrackEntry& entry, const AnimEventDef& event) {
        BoneAnimPlayer* p = self.Get();
        if (p && p->onEventAction) p->onEventAction(entry.AnimationName(), event);
    };
    m_ListenerId = skeleton->State().AddListener(std::move(listener));
    addEvent = true;
    return true;
}

void BoneAnimPlayer::Run(const std::map<std::string, Callback, std::less<>>& dic,
                         const std::string& name) {
    auto it = dic.find(name);
    // Most names need no callback, and SetAnimation stores empty ones by default; both cases end
    // here.
    if (it == dic.end() || !it->second) return;
    // A copy: the callback may store a new one under the same name.
    const Callback callback = it->second;
    callback();
}

void BoneAnimPlayer::OnStart(TrackEntry& entry) {
    Run(callBackStartDic, entry.AnimationName());
}

void BoneAnimPlayer::OnComplete(TrackEntry& entry) {
    Run(callBackEndDic, entry.AnimationName());
}

void BoneAnimPlayer::SetAnimation(std::string_view animationName, bool loop,
                                  Callback completeAnimation, Callback startAnimation) {
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton || !skeleton->Data()) {
        Log::Error("null skeleton");
        return;
    }
    // Covers a figure that appeared after both attempts at waking; it must precede playback for
    // the start event to be heard.
    InstallListeners();
    const std::string name(animationName);
    // Stored before the track starts, so a start event raised during that call finds the new
    // callback.
    callBackEndDic[name] = std::move(completeAnimation);
    callBackStartDic[name] = std::move(startAnimation);
    skeleton->SetAnimation(0, name, loop);
    // A zero-length step poses the figure now instead of leaving the old pose until its next
    // update.
    skeleton->UpdateAndApply(0.0f);
}

void BoneAnimPlayer::SetAnimation(std::string_view skinName, std::string_view animationName,
                                  bool loop, Callback completeAnimation, Callback startAnimation,
                                  bool removeCallBack) {
    // Cleared before the new pair is stored below, or that would be lost too.
    if (removeCallBack) {
        callBackEndDic.clear();
        callBackStartDic.clear();
    }
    SetSkin(skinName);
    SetAnimation(animationName, loop, std::move(completeAnimation), std::move(startAnimation));
}

void BoneAnimPlayer::SetSkin(std::string_view skinName) {
    if (SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->SetSkin(skinName);
    } else {
        Log::Error("null skeleton");
    }
}

void BoneAnimPlayer::ChangeSkin(std::string_view skinName) {
    SetSkin(skinName);
}

void BoneAnimPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) {
        Log::Error("null skeleton");
        return;
    }
    skeleton->SetSkeletonData(std::move(data));
    if (m_ListenerId != 0) skeleton->State().RemoveListener(m_ListenerId);
    m_ListenerId = 0;
    // Without this reset InstallListeners would return early and the figure would play without
    // callbacks.
    addEvent = false;
    InstallListeners();
}

void BoneAnimPlayer::AddCallBack(std::string_view anim, Callback callBack) {
    // Looked up when the animation completes, so this also takes effect for one already playing.
    callBackEndDic[std::string(anim)] = std::move(callBack);
}

void BoneAnimPlayer::AddStartCallBack(std::string_view anim, Callback callBack) {
    callBackStartDic[std::string(anim)] = std::move(callBack);
}

}  // namespace vyr
