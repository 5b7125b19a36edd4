#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationDef.h"
#include "platform/anim/SkeletonData.h"
#include "platform/scene/Component.h"

namespace vyr {

class RectTransform;
class SkeletonAnimation;
class TrackEntry;

/// A player of a skeletal figure with per-animation callbacks: `SetAnimation` plays a named
/// animation on track 0 and remembers a start and a completion callback under that name, run
/// whenever an animation of that name starts or completes; keyed animation events go to
/// `onEventAction`. The figure (`SkeletonAnimation`) is found on the object or, failing that,
/// among its children. The state listeners are installed once when the player wakes; when no
/// figure is there yet it tries again at the end of the frame and logs "add fail!!" if it is
/// still missing. Base of `BoneAnimOT` (interface figures) and `BoneAnimationWorldOT` (world
/// figures). Main thread only.
class BoneAnimPlayer : public Component {
public:
    using Callback = std::function<void()>;

    /// Animation name -> callback on completion / on start.
    std::map<std::string, Callback, std::less<>> callBackEndDic;
    std::map<std::string, Callback, std::less<>> callBackStartDic;
    /// Receives the animation events (animation name, event).
    std::function<void(const std::string&, const AnimEventDef&)> onEventAction;
    /// The state listeners are installed.
    bool addEvent = false;

    void Awake() override;
    void OnDestroy() override;

    /// Plays `animationName` on track 0 (looping when asked), shown at once, and stores the
    /// two callbacks under its name, replacing earlier ones (empty ones clear them). Without a
    /// figure or animation data: logs "null skeleton" and does nothing.
    void SetAnimation(std::string_view animationName, bool loop, Callback completeAnimation = {},
                      Callback startAnimation = {});
    /// SetSkin(skinName), then the four-argument form; with `removeCallBack` every stored
    /// callback is dropped first.
    void SetAnimation(std::string_view skinName, std::string_view animationName, bool loop,
                      Callback completeAnimation, Callback startAnimation, bool removeCallBack);
    /// The skin on, the parts back to the setup pose, the current animations applied again.
    void SetSkin(std::string_view skinName);
    void ChangeSkin(std::string_view skinName);
    /// Replaces the animation data: the figure starts afresh, the listeners are reinstalled.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Stores a completion / start callback for an animation name.
    void AddCallBack(std::string_view anim, Callback callBack);
    void AddStartCallBack(std::string_view anim, Callback callBack);

    /// The figure (looked up on first use), or null.
    SkeletonAnimation* Skeleton();
    /// The player's layout rectangle (looked up on first use), or null.
    RectTransform* Rect();

protected:
    /// Installs the listeners once; false when there is no figure to listen to.
    bool InstallListeners();

private:
    void OnStart(TrackEntry& entry);
    void OnComplete(TrackEntry& entry);
    static void Run(const std::map<std::string, Callback, std::less<>>& dic,
                    const std::string& name);

    WeakRef<SkeletonAnimation> m_Skeleton;
    WeakRef<RectTransform> m_Rect;
    bool m_RectLooked = false;
    int m_ListenerId = 0;
};

}  // namespace vyr
