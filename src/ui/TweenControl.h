#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/EaseType.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenKey.h"

namespace vyr {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;
class SceneObject;
class SpriteRenderer;
class Transform;

/// The axis a flip turns about.
enum class NameAxis { numX = 0, numY = 1, numZ = 2 };
/// What a shake moves.
enum class ShakeType { ShakeTypePosition = 0, ShakeTypeRotate = 1, ShakeTypeScale = 2 };

/// Ready-made animations (presets) over the tween engine, and a registry of the tweens they
/// started per target, so that a screen can pause, resume or kill everything on one object.
/// One instance per process, on its own object "Tween Control" that survives scene reloads.
///
/// Every preset follows one pattern: one tween (or sequence) on the target with the easing
/// kind, the completion callback and the start delay given, registered under the target's
/// transform (single tweens as "tweeners", delayed calls and sequences as "tweens") and
/// removed from the registry when it ends for any reason. Times are seconds of game time
/// unless a preset says real time; the presets' default ease is `Linear`. A preset returns the
/// handle of what it started (empty when it started nothing). Main thread only; completion
/// and kill callbacks run inside the tween engine's frame step.
class TweenControl : public Component {
public:
    using Action = std::function<void()>;
    using TweenList = std::vector<Tween>;

    /// The name of the instance's scene object.
    static constexpr const char* NAME = "Tween Control";

    /// The instance, created on first use in the current scene (`Init`). Null, with an error
    /// logged, when there is no scene.
    static TweenControl* GetInstance();
    /// Makes the instance's object survive reloads and empties the registries.
    void Init();
    void OnDestroy() override;

    // --- registry ---------------------------------------------------------------------------

    /// Registers a tween as a single tween (tweener) or a general tween / sequence of `tr`.
    /// It leaves the registry by itself when it ends.
    void AddTweener(Transform& tr, Tween tweener);
    void AddTween(Transform& tr, Tween tween);
    void AddSequence(Transform& tr, Sequence sequen);
    /// The live registered general tweens / single tweens of `trans` (a new empty list when
    /// there are none).
    TweenList GetTween(const Transform& trans) const;
    TweenList GetTweener(const Transform& trans) const;
    /// Kills the registered single tweens (general tweens and sequences) of `trans`, completing
    /// them when `complete` (they then land on their end values and run their callbacks), then
    /// any other tween of the engine on that object, and drops the entry.
    void KillTweener(Transform& trans, bool complete = false);
    void KillTween(Transform& trans, bool complete = false);
    /// Kills only the delayed calls / only the colour and alpha tweens / only the sequences
    /// registered under `trans`.
    void KillDelayCall(Transform& trans, bool complete = false);
    void KillFadeAnfa(Transform& trans, bool complete = false);
    void KillSequence(Transform& trans);
    /// KillTween, KillTweener and KillDelayCall for one target.
    void KillAllTweenTrans(Transform& trans, bool complete = false);
    /// Kills every tween of the engine (completing them when asked) and clears the registries;
    /// the second form keeps the tweens whose id is listed.
    void KillAll(bool onComplete = false);
    void KillAll(const std::vector<TweenKey>& listIdExclude, bool onComplete = false);
    /// Pauses / resumes every tween of the engine.
    void PauseAll();
    void PlayAll();
    /// Resumes / pauses the registered general tweens of `trans`.
    void PlayTween(Transform& trans);
    void PauseTween(Transform& trans);
    /// Pauses the registered single tweens of `trans`; resumes them, and when `onComplete` is
    /// given each one of them that was started by a preset runs it after its own completion.
    void PauseTweener(Transform& trans);
    void PlayTweener(Transform& trans, Action onComplete = {});
    /// The speed factor (>= 0) of every registered tween of `trans`.
    void SetTimeScaleTrans(Transform& trans, float value);
    /// Forgets every registration (the tweens go on).
    void ClearDic();

    // --- presets the game uses --------------------------------------------------------------

    /// Scale 0, object active, then the scale to 1 (or `scaleTo`) over `time`.
    Tween ScaleFromZero(SceneObject& gameObj, float time, Action onComplete = {},
                        EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween ScaleFromZero(SceneObject& gameObj, Vec3 scaleTo, float time, Action onComplete = {},
                        EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// Scale 1, then the scale to 0 over `time`. The object stays active: callers that want it
    /// gone switch it off in `onComplete`.
    Tween ScaleFromOne(SceneObject& gameObj, float time, Action onComplete = {},
                       EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The anchored position to (targetPoi.x, targetPoi.y), canvas units.
    Tween MoveRect(RectTransform& rect, Vec3 targetPoi, float time, Action onComplete = {},
                   EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// After `delay` seconds (real seconds with `ignoreTimeScale`) `action`, then `onComplete`;
    /// registered under `trans`. A kill with completion runs both at once.
    Tween DelayCall(Transform& trans, float delay, Action action, Action onComplete = {},
                    bool ignoreTimeScale = false);

    // --- toolkit ----------------------------------------------------------------------------

    /// Shakes the local position, rotation (degrees) or scale by `strength` per axis, about
    /// `vibrato` shakes per second. A `shakeType` outside the three does nothing.
    Tween Shake(Transform& target, float time, Vec3 strength, int vibrato = 10,
                ShakeType shakeType = ShakeType::ShakeTypePosition, float randomness = 90.0f,
                bool snapping = false, bool fadeOut = true, Action onComplete = {},
                EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// Turns `numTurm` x 360 degrees about the axis `temp` over `time`. With `loop` the turn is
    /// added again after every completion, endlessly (no completion callback); without, a
    /// rotation to that angle.
    Tween Flip(Transform& objectTarget, NameAxis temp, int numTurm, float time, bool loop,
               Action onComplete = {}, EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// Hops `numJump` times `jumpPower` high on the way to `endValue`: the world position, or
    /// the anchored position (canvas units).
    Tween Jump(Transform& trans, Vec3 endValue, float jumpPower, int numJump, float time,
               bool snapping = false, Action onComplete = {}, EaseType easeType = EaseType::Linear,
               float delay = 0.0f);
    Tween JumpRect(RectTransform& rect, Vec3 endValue, float jumpPower, int numJump, float time,
                   bool snapping = false, Action onComplete = {},
                   EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The world position, the local position, the world position (world units).
    Tween Move(Transform& trans, Vec3 targetPoi, float time, Action onComplete = {},
               EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween MoveLocal(Transform& trans, Vec3 targetPoi, float time, Action onComplete = {},
                    EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween MoveRect2(Transform& trans, Vec3 targetPoi, float time, Action onComplete = {},
                    EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The anchored position to `targetPoi`, `loops` times (-1: forever) in `loopType`.
    Tween MoveRectLoop(RectTransform& rect, Vec3 targetPoi, float time, int loops = -1,
                       LoopType loopType = LoopType::Yoyo, EaseType easeType = EaseType::Linear,
                       float delay = 0.0f);
    /// The anchored position to `targetPoi` / to (x, y).
    Tween MoveRectNew(RectTransform& rect, Vec3 targetPoi, float time, Action onComplete = {},
                      EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween MoveRectXY(RectTransform& rect, float x, float y, float time, Action onComplete = {},
                     EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The world x / world y alone (world units).
    Tween MoveRectX(SceneObject& gameObj, float X, float time, Action onComplete = {},
                    EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween MoveRectY(SceneObject& gameObj, float Y, float time, Action onComplete = {},
                    EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The anchored x / anchored y alone (canvas units).
    Tween MoveRectX2(RectTransform& gameObj, float X, float time, Action onComplete = {},
                     EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween MoveRectY2(RectTransform& gameObj, float Y, float time, Action onComplete = {},
                     EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The local scale to `ScaleTo`.
    Tween Scale(SceneObject& gameObj, Vec3 ScaleTo, float time, Action onComplete = {},
                EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The rectangle's size (`sizeDelta`, canvas units) to `endValue`.
    Tween ChangeRectSize(RectTransform& gameObj, Vec2 endValue, float time, Action onComplete = {},
                         EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// Scale `scaleBegin`, then a pulse to `scaleEnd` and back (`timePerScale` per swing),
    /// forever; with `hasTimeHightLight` only for `timeHightLight` seconds (whole swings), after
    /// which the object's tweens are killed, its scale set to `scaleAfterHighLight` and
    /// `callback` runs.
    Tween HightLight(SceneObject& go, float scaleBegin, float scaleEnd, float timePerScale,
                     bool hasTimeHightLight = false, float timeHightLight = 0.0f,
                     float scaleAfterHighLight = 1.0f, Action callback = {});
    /// An image's colour to `endColor`; an image's or a group's alpha to `endAlpha`.
    Tween FadeAnfa(Image& image, Color endColor, float duration, Action onComplete = {},
                   EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween FadeAnfa(Image& image, float endAlpha, float duration, Action onComplete = {},
                   EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween FadeAnfa(CanvasGroup& group, float endAlpha, float duration, Action onComplete = {},
                   EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// A label's alpha to `endAlpha`.
    Tween FadeAnfaText(Label& txt, float endAlpha, float duration, Action onComplete = {},
                       EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The colour of a graphic (image, label) or of a sprite renderer to `endColor`.
    Tween ColorTo(Graphic& obj, Color endColor, float duration, Action onComplete = {},
                  EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween ColorTo(SpriteRenderer& obj, Color endColor, float duration, Action onComplete = {},
                  EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// Adds `cycle` x `dir` degrees about the local y axis.
    Tween LocalRotateY(Transform& trans, float cycle, float duration, float dir,
                       Action onComplete = {}, EaseType easeType = EaseType::Linear,
                       float delay = 0.0f);
    /// Adds `cycle` x `dir` degrees about the local z (y) axis, again after every loop: an
    /// endless spin until killed.
    Tween LocalRotateLoop(Transform& trans, float cycle, float duration, float dir,
                          EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween LocalRotateLoopY(Transform& trans, float cycle, float duration, float dir,
                           EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The local rotation to `angle` (degrees); the fast form takes the shortest way round.
    Tween LocalRotate(Transform& trans, Vec3 angle, float duration, Action onComplete = {},
                      EaseType easeType = EaseType::Linear);
    Tween LocalRotateFast(Transform& trans, Vec3 angle, float duration, Action onComplete = {},
                          EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// A value from `from` to `to` written through `setter`, registered under `trans` (its
    /// object is the tween's target) or, in the second form, under this instance.
    Tween ValueTo(Transform& trans, float from, float to, float duration,
                  std::function<void(float)> setter, Action onComplete = {},
                  EaseType easeType = EaseType::Linear, float delay = 0.0f);
    Tween ValueTo(float from, float to, float duration, std::function<void(float)> setter,
                  Action onComplete = {}, EaseType easeType = EaseType::Linear, float delay = 0.0f);
    /// The world position to `target` over `duration`, then back to where it was over the same
    /// time (a sequence).
    Tween PunchPosition(Transform& trans, Vec3 target, float duration);
    /// A punch of the local scale by `punch`, `loop` times (-1: forever) in `loopType`.
    Tween PunchScale(Transform& trans, Vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f, int loop = 1, LoopType loopType = LoopType::Restart,
                     Action onComplete = {});
    /// An arc of the anchored position: x moves linearly to `endPos.x` over the whole time
    /// while y rises to `mounthPos.y` over `timeMoveUp` (out-quad) and falls to `endPos.y` over
    /// `timeMoveDown` (in-quad); then `callback`. The horizontal form swaps the axes: y moves
    /// linearly while x goes out to `mounthPos.x` and back to `endPos.x`.
    Tween MoveFollowBenzier(RectTransform& go, Vec2 mounthPos, Vec2 endPos, float timeMoveUp,
                            float timeMoveDown, Action callback = {});
    Tween MoveFollowBenzierHorizontal(RectTransform& go, Vec2 mounthPos, Vec2 endPos,
                                      float timeMoveUp, float timeMoveDown, Action callback = {});

private:
    enum class Kind { Tweener, Fade, DelayCall, General, Sequence };
    struct Entry {
        Tween tween;
        Kind kind = Kind::Tweener;
        /// A completion that `PlayTweener` may add later (presets only).
        std::shared_ptr<Action> lateComplete;
    };
    using Dic = std::unordered_map<const SceneObject*, std::vector<Entry>>;

    /// The settings of a preset: ease, delay, completion (with the late slot) and the kill
    /// listener that prunes the registry.
    TweenDef Def(Transform& key, EaseType easeType, float delay, Action onComplete,
                 const std::shared_ptr<Action>& late = {});
    static bool IsSingle(Kind kind) { return kind == Kind::Tweener || kind == Kind::Fade; }
    Tween Register(Transform& trans, Tween tween, Kind kind, std::shared_ptr<Action> late = {});
    void Prune(const SceneObject* key);
    std::vector<Entry> Take(Dic& dic, const SceneObject* key, bool (*match)(Kind));
    static void KillEntries(std::vector<Entry> entries, bool complete);
    static Dic& DicOf(Kind kind, Dic& tweener, Dic& tween);
    Tween AnchoredTo(RectTransform& rect, Vec2 to, float time, const TweenDef& def, bool x, bool y);
    /// One axis of the world position / of the anchored position (x or y) to `value`.
    Tween MoveAxis(SceneObject& gameObj, NameAxis axis, float value, float time, Action onComplete,
                   EaseType easeType, float delay);
    Tween MoveAnchoredAxis(RectTransform& rect, NameAxis axis, float value, float time,
                           Action onComplete, EaseType easeType, float delay);
    /// Adds `degrees` about the local `axis`, again after every loop, until killed.
    Tween SpinAbout(Transform& trans, NameAxis axis, float degrees, float duration,
                    EaseType easeType, float delay);

    /// Map target -> single tweens, and map target -> general tweens and sequences.
    Dic tweenerDic;
    Dic tweenDic;
};

}  // namespace vyr
