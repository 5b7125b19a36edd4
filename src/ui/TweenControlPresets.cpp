/*
 * Builds ready-made tweens for scale, position, rotation, colour, alpha and plain values on scene
 * objects. A preset first writes any starting state, has Def turn ease, delay and completion
 * callback into a TweenDef, adjusts loops, target or snapping, creates the tween and passes it to
 * Register under the object's Transform and a Kind. That order matters because the TweenDef is
 * consumed when the tween is created, so later edits to it would be lost on the tween. Thin
 * variants only rearrange arguments and forward to shared workers such as AnchoredTo, MoveAxis,
 * ColorTo and SpinAbout.
 */
#include <algorithm>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/TweenControl.h"

namespace vyr {

namespace {

constexpr Vec3 ZERO_SCALE{0.0f, 0.0f, 0.0f};

Vec3 Uniform(float s) {
    return {s, s, s};
}

// Returns a reference into v, so the caller's vector has to outlive it; a temporary won't bind
// here. Whatever is neither numY nor numZ falls to x, which is how numX is handled.
float& AxisOf(Vec3& v, NameAxis axis) {
    switch (axis) {
        case NameAxis::numY:
            return v.y;
        case NameAxis::numZ:
            return v.z;
        default:
            return v.x;
    }
}

// Takes v by value and edits that copy, so the caller's vector is untouched. WithAxis({1, 2, 3},
// NameAxis::numY, 9) gives {1, 9, 3}, and starting from {} leaves the other two axes at zero.
Vec3 WithAxis(Vec3 v, NameAxis axis, float value) {
    AxisOf(v, axis) = value;
    return v;
}

}  // namespace

// --- the game's presets -----------------------------------------------------------------------

Tween TweenControl::ScaleFromZero(SceneObject& gameObj, float time, Action onComplete,
                                  EaseType easeType, float delay) {
    return ScaleFromZero(gameObj, Vec3::One(), time, std::move(onComplete), easeType, delay);
}

// Pops an object in by growing it from nothing to scaleTo. The zero scale is written at once
// rather than when the delay ends, so the object is active but has no size while the delay runs.
Tween TweenControl::ScaleFromZero(SceneObject& gameObj, Vec3 scaleTo, float time, Action onComplete,
                                  EaseType easeType, float delay) {
    // Goes before SetActive so that the object doesn't become active at its old size.
    gameObj.transform.SetLocalScale(ZERO_SCALE);
    gameObj.SetActive(true);
    // One shared slot handed to both Def and Register. The two calls must receive the same
    // pointer, and presets that leave it out of one leave it out of the other as well.
    auto late = std::make_shared<Action>();
    TweenDef def = Def(gameObj.transform, easeType, delay, std::move(onComplete), late);
    return Register(gameObj.transform, Tween::Scale(gameObj.transform, scaleTo, time, def),
                    Kind::Tweener, late);
}

// Counterpart of ScaleFromZero: snaps to full scale immediately, even with a delay, then shrinks
// to zero. It doesn't deactivate the object afterwards, so a caller wanting that has to do it in
// onComplete.
Tween TweenControl::ScaleFromOne(SceneObject& gameObj, float time, Action onComplete,
                                 EaseType easeType, float delay) {
    gameObj.transform.SetLocalScale(Vec3::One());
    auto late = std::make_shared<Action>();
    TweenDef def = Def(gameObj.transform, easeType, delay, std::move(onComplete), late);
    return Register(gameObj.transform, Tween::Scale(gameObj.transform, ZERO_SCALE, time, def),
                    Kind::Tweener, late);
}

// Shared worker for anchored-position tweens. It only builds the tween and leaves registration to
// the caller, which lets the arc presets put several of these into one sequence and register just
// the sequence. The x and y flags choose which components are written, so a tween for x and
// another for y can drive the same rect together without overwriting each other.
Tween TweenControl::AnchoredTo(RectTransform& rect, Vec2 to, float time, const TweenDef& def,
                               bool x, bool y) {
    WeakRef<RectTransform> ref(&rect);
    // The caller's def is const and may be shared between several tweens, so the target is set on
    // a copy.
    TweenDef d = def;
    // The object is the target, so a kill by target on it reaches this tween too.
    d.target = &rect.Owner();
    // Getter and setter both go through the weak reference: once the rect is gone the getter
    // yields a zero vector and the setter returns without writing.
    return Tween::To<Vec2>([ref] { return ref ? ref->anchoredPosition : Vec2{}; },
                           [ref, x, y](Vec2 v) {
                               RectTransform* r = ref.Get();
                               if (!r) return;
                               if (x) r->anchoredPosition.x = v.x;
                               if (y) r->anchoredPosition.y = v.y;
                           },
                           to, time, d);
}

Tween TweenControl::MoveRect(RectTransform& rect, Vec3 targetPoi, float time, Action onComplete,
                             EaseType easeType, float delay) {
    // The rect is registered under its owner's Transform, the same key type the other presets use,
    // so rect tweens and transform tweens of one object share a key.
    Transform& key = rect.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    // targetPoi.z is dropped, since an anchored position has only two components.
    return Register(key, AnchoredTo(rect, targetPoi.XY(), time, def, true, true), Kind::Tweener,
                    late);
}

// Registers a delayed action under trans. The wait goes to Tween::DelayedCall while Def receives a
// delay of 0, so the time isn't counted twice.
Tween TweenControl::DelayCall(Transform& trans, float delay, Action action, Action onComplete,
                              bool ignoreTimeScale) {
    // No target, so kills of the object's tweens leave it alone; the calls still stop once
    // the object is gone.
    WeakRef<SceneObject> owner(&trans.Owner());
    // Wraps a callback so that it runs only while the owner still exists. An empty Action is
    // returned as empty instead of wrapped; otherwise the wrapper would look callable and then
    // invoke an empty function.
    auto guarded = [owner](Action a) -> Action {
        if (!a) return {};
        return [owner, a = std::move(a)] {
            if (owner) a();
        };
    };
    TweenDef def = Def(trans, EaseType::Unset, 0.0f, guarded(std::move(onComplete)));
    def.ignoreTimeScale = ignoreTimeScale;
    return Register(trans, Tween::DelayedCall(delay, guarded(std::move(action)), def),
                    Kind::DelayCall);
}

// --- toolkit: transforms ----------------------------------------------------------------------

Tween TweenControl::Shake(Transform& target, float time, Vec3 strength, int vibrato,
                          ShakeType shakeType, float randomness, bool snapping, bool fadeOut,
                          Action onComplete, EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(target, easeType, delay, std::move(onComplete), late);
    def.snapping = snapping;
    Tween tween;
    switch (shakeType) {
        case ShakeType::ShakeTypePosition:
            tween = Tween::ShakePosition(target, time, strength, vibrato, randomness, fadeOut, def);
            break;
        case ShakeType::ShakeTypeRotate:
            tween = Tween::ShakeRotation(target, time, strength, vibrato, randomness, fadeOut, def);
            break;
        case ShakeType::ShakeTypeScale:
            tween = Tween::ShakeScale(target, time, strength, vibrato, randomness, fadeOut, def);
            break;
        default:
            // An unknown shake type leaves before Register, so the caller gets an empty Tween,
            // nothing is tracked and onComplete is dropped without being run.
            return {};
    }
    return Register(target, tween, Kind::Tweener, late);
}

// Turns the object about one axis by whole turns, so numTurm 2 gives 720 degrees. The looping and
// single forms treat that angle differently: relative to the current rotation when looping, as an
// absolute end angle otherwise.
Tween TweenControl::Flip(Transform& objectTarget, NameAxis temp, int numTurm, float time, bool loop,
                         Action onComplete, EaseType easeType, float delay) {
    const float turn = float(numTurm) * 360.0f;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(objectTarget, easeType, delay, std::move(onComplete), late);
    if (loop) {
        // With relative set, the vector is an amount to add, so the other two axes are zero. One
        // turn about numZ is {0, 0, 360}, and the incremental loop carries on from the previous
        // round instead of starting over.
        def.relative = true;
        def.loops = -1;
        def.loopType = LoopType::Incremental;
        return Register(objectTarget,
                        Tween::LocalRotate(objectTarget, WithAxis({}, temp, turn), time, def),
                        Kind::Tweener, late);
    }
    // The target is absolute, so the other axes keep their present angles. From {0, 30, 0}, one
    // turn about numZ gives {0, 30, 360}; starting the vector from zero here would also rotate y
    // back to 0.
    const Vec3 to = WithAxis(objectTarget.LocalEulerAngles(), temp, turn);
    return Register(objectTarget, Tween::LocalRotate(objectTarget, to, time, def), Kind::Tweener,
                    late);
}

Tween TweenControl::Jump(Transform& trans, Vec3 endValue, float jumpPower, int numJump, float time,
                         bool snapping, Action onComplete, EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, delay, std::move(onComplete), late);
    def.snapping = snapping;
    return Register(trans, Tween::Jump(trans, endValue, jumpPower, numJump, time, def),
                    Kind::Tweener, late);
}

Tween TweenControl::JumpRect(RectTransform& rect, Vec3 endValue, float jumpPower, int numJump,
                             float time, bool snapping, Action onComplete, EaseType easeType,
                             float delay) {
    Transform& key = rect.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    def.snapping = snapping;
    // A tween built from a getter and setter isn't handed an object, so the target is set by hand.
    // Presets that pass the Transform straight to the tween factory don't do this.
    def.target = &rect.Owner();
    WeakRef<RectTransform> ref(&rect);
    Tween tween = Tween::Jump([ref] { return ref ? Vec3{ref->anchoredPosition} : Vec3{}; },
                              [ref](Vec3 v) {
                                  if (RectTransform* r = ref.Get()) r->anchoredPosition = v.XY();
                              },
                              Vec3{endValue.XY()}, jumpPower, numJump, time, def);
    return Register(key, tween, Kind::Tweener, late);
}

Tween TweenControl::Move(Transform& trans, Vec3 targetPoi, float time, Action onComplete,
                         EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, delay, std::move(onComplete), late);
    return Register(trans, Tween::Move(trans, targetPoi, time, def), Kind::Tweener, late);
}

Tween TweenControl::MoveLocal(Transform& trans, Vec3 targetPoi, float time, Action onComplete,
                              EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, delay, std::move(onComplete), late);
    return Register(trans, Tween::LocalMove(trans, targetPoi, time, def), Kind::Tweener, late);
}

// Despite the name, this takes a Transform and forwards to Move, so it doesn't touch the anchored
// position as MoveRect does.
Tween TweenControl::MoveRect2(Transform& trans, Vec3 targetPoi, float time, Action onComplete,
                              EaseType easeType, float delay) {
    return Move(trans, targetPoi, time, std::move(onComplete), easeType, delay);
}

// Looping form of MoveRect. It takes no completion callback, so Def gets an empty one and no
// shared slot is needed.
Tween TweenControl::MoveRectLoop(RectTransform& rect, Vec3 targetPoi, float time, int loops,
                                 LoopType loopType, EaseType easeType, float delay) {
    Transform& key = rect.Owner().transform;
    TweenDef def = Def(key, easeType, delay, {});
    def.loops = loops;
    def.loopType = loopType;
    return Register(key, AnchoredTo(rect, targetPoi.XY(), time, def, true, true), Kind::Tweener);
}

Tween TweenControl::MoveRectNew(RectTransform& rect, Vec3 targetPoi, float time, Action onComplete,
                                EaseType easeType, float delay) {
    return MoveRect(rect, targetPoi, time, std::move(onComplete), easeType, delay);
}

Tween TweenControl::MoveRectXY(RectTransform& rect, float x, float y, float time, Action onComplete,
                               EaseType easeType, float delay) {
    return MoveRect(rect, Vec3{x, y, 0.0f}, time, std::move(onComplete), easeType, delay);
}

// Moves Position() along x through MoveAxis, not the anchored position. For the anchored x of a
// rect, use MoveRectX2; the same split holds between MoveRectY and MoveRectY2.
Tween TweenControl::MoveRectX(SceneObject& gameObj, float X, float time, Action onComplete,
                              EaseType easeType, float delay) {
    return MoveAxis(gameObj, NameAxis::numX, X, time, std::move(onComplete), easeType, delay);
}

Tween TweenControl::MoveRectY(SceneObject& gameObj, float Y, float time, Action onComplete,
                              EaseType easeType, float delay) {
    return MoveAxis(gameObj, NameAxis::numY, Y, time, std::move(onComplete), easeType, delay);
}

// Animates a single component of the object's position as a float and leaves the other two to
// whatever else changes them.
Tween TweenControl::MoveAxis(SceneObject& gameObj, NameAxis axis, float value, float time,
                             Action onComplete, EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(gameObj.transform, easeType, delay, std::move(onComplete), late);
    def.target = &gameObj;
    Transform* t = &gameObj.transform;
    Tween tween = Tween::To<float>(
        [t, axis] {
            // AxisOf needs an lvalue to refer into, hence the local copy.
            Vec3 p = t->Position();
            return AxisOf(p, axis);
        },
        [t, axis](float v) { t->SetPosition(WithAxis(t->Position(), axis, v)); }, value, time, def);
    return Register(gameObj.transform, tween, Kind::Tweener, late);
}

Tween TweenControl::MoveRectX2(RectTransform& gameObj, float X, float time, Action onComplete,
                               EaseType easeType, float delay) {
    return MoveAnchoredAxis(gameObj, NameAxis::numX, X, time, std::move(onComplete), easeType,
                            delay);
}

Tween TweenControl::MoveRectY2(RectTransform& gameObj, float Y, float time, Action onComplete,
                               EaseType easeType, float delay) {
    return MoveAnchoredAxis(gameObj, NameAxis::numY, Y, time, std::move(onComplete), easeType,
                            delay);
}

// Drives one anchored component. Only numX selects x; other values mean y, so numZ also lands on
// y.
Tween TweenControl::MoveAnchoredAxis(RectTransform& rect, NameAxis axis, float value, float time,
                                     Action onComplete, EaseType easeType, float delay) {
    Transform& key = rect.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    const bool x = axis == NameAxis::numX;
    // Starts from the current position so the unused component has a sensible value. With the rect
    // at (10, 20) and X = 50, the target is (50, 20), and the flags let the tween write x alone,
    // so y stays free to change meanwhile.
    Vec2 to = rect.anchoredPosition;
    (x ? to.x : to.y) = value;
    return Register(key, AnchoredTo(rect, to, time, def, x, !x), Kind::Tweener, late);
}

Tween TweenControl::Scale(SceneObject& gameObj, Vec3 ScaleTo, float time, Action onComplete,
                          EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(gameObj.transform, easeType, delay, std::move(onComplete), late);
    return Register(gameObj.transform, Tween::Scale(gameObj.transform, ScaleTo, time, def),
                    Kind::Tweener, late);
}

Tween TweenControl::ChangeRectSize(RectTransform& gameObj, Vec2 endValue, float time,
                                   Action onComplete, EaseType easeType, float delay) {
    Transform& key = gameObj.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    def.target = &gameObj.Owner();
    WeakRef<RectTransform> ref(&gameObj);
    Tween tween = Tween::To<Vec2>([ref] { return ref ? ref->sizeDelta : Vec2{}; },
                                  [ref](Vec2 v) {
                                      if (RectTransform* r = ref.Get()) r->sizeDelta = v;
                                  },
                                  endValue, time, def);
    return Register(key, tween, Kind::Tweener, late);
}

// Pulses the scale between scaleBegin and scaleEnd, timePerScale for each leg. Without
// hasTimeHightLight it loops endlessly, and callback is not stored because there is no end to
// report. With it, the pulse stops after a set number of legs and the scale settles at
// scaleAfterHighLight.
Tween TweenControl::HightLight(SceneObject& go, float scaleBegin, float scaleEnd,
                               float timePerScale, bool hasTimeHightLight, float timeHightLight,
                               float scaleAfterHighLight, Action callback) {
    go.transform.SetLocalScale(Uniform(scaleBegin));
    Action onEnd;
    int loops = -1;
    if (hasTimeHightLight) {
        // Counts the whole legs that fit and drops the remainder: 2.0 / 0.5 gives 4, 1.9 / 0.5
        // gives 3.8 and so 3. At least one leg is played, and a timePerScale of zero or less also
        // gives 1, which avoids dividing by zero.
        loops = timePerScale > 0.0f ? std::max(1, int(timeHightLight / timePerScale)) : 1;
        // The closure runs later, when either the object or this control may be gone, so it keeps
        // weak references to both.
        WeakRef<SceneObject> target(&go);
        WeakRef<TweenControl> self(this);
        onEnd = [self, target, scaleAfterHighLight, callback = std::move(callback)] {
            SceneObject* object = target.Get();
            if (TweenControl* control = self.Get(); control && object) {
                // The kill precedes the scale write so that the value set here is the last one
                // this handler leaves. It acts on the Transform, so other tweeners registered for
                // the same object are affected too, not just the pulse.
                control->KillTweener(object->transform);
                object->transform.SetLocalScale(Uniform(scaleAfterHighLight));
            }
            // Outside the check above, so the caller is told of the end even when the object or
            // the control no longer exists.
            if (callback) callback();
        };
    }
    TweenDef def = Def(go.transform, EaseType::InOutSine, 0.0f, std::move(onEnd));
    def.loops = loops;
    // Yoyo reverses direction on each leg, so an odd count ends at scaleEnd and an even one at
    // scaleBegin; the handler's final write makes the resting scale independent of that.
    def.loopType = LoopType::Yoyo;
    return Register(go.transform, Tween::Scale(go.transform, Uniform(scaleEnd), timePerScale, def),
                    Kind::Tweener);
}

// --- toolkit: colours -------------------------------------------------------------------------

Tween TweenControl::FadeAnfa(Image& image, Color endColor, float duration, Action onComplete,
                             EaseType easeType, float delay) {
    return ColorTo(image, endColor, duration, std::move(onComplete), easeType, delay);
}

// Fades alpha by tweening the full colour, with red, green and blue taken from the image at the
// time of the call. An image at (1, 0.5, 0, 1) with endAlpha 0 heads for (1, 0.5, 0, 0). Because
// all channels are written on each step, a colour change made by other code during the fade is
// overwritten.
Tween TweenControl::FadeAnfa(Image& image, float endAlpha, float duration, Action onComplete,
                             EaseType easeType, float delay) {
    Color to = image.color;
    to.a = endAlpha;
    return ColorTo(image, to, duration, std::move(onComplete), easeType, delay);
}

// Tweens the group's single alpha value, so no colour is involved. It is registered as Kind::Fade,
// like the colour tweens, and not as Kind::Tweener, so code that selects by kind sees all of these
// together.
Tween TweenControl::FadeAnfa(CanvasGroup& group, float endAlpha, float duration, Action onComplete,
                             EaseType easeType, float delay) {
    Transform& key = group.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    def.target = &group.Owner();
    WeakRef<CanvasGroup> ref(&group);
    Tween tween = Tween::To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                                   [ref](float v) {
                                       if (CanvasGroup* g = ref.Get()) g->alpha = v;
                                   },
                                   endAlpha, duration, def);
    return Register(key, tween, Kind::Fade, late);
}

// Same approach as the Image alpha overload: the label's red, green and blue are fixed at the time
// of the call and only the alpha target differs.
Tween TweenControl::FadeAnfaText(Label& txt, float endAlpha, float duration, Action onComplete,
                                 EaseType easeType, float delay) {
    Color to = txt.color;
    to.a = endAlpha;
    return ColorTo(txt, to, duration, std::move(onComplete), easeType, delay);
}

// Worker behind the image and label fades, which reach it through their Graphic base. Once the
// graphic is gone, the getter returns a clear colour and the setter does nothing.
Tween TweenControl::ColorTo(Graphic& obj, Color endColor, float duration, Action onComplete,
                            EaseType easeType, float delay) {
    Transform& key = obj.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    def.target = &obj.Owner();
    WeakRef<Graphic> ref(&obj);
    Tween tween = Tween::To<Color>([ref] { return ref ? ref->color : Color::Clear(); },
                                   [ref](Color c) {
                                       if (Graphic* g = ref.Get()) g->color = c;
                                   },
                                   endColor, duration, def);
    return Register(key, tween, Kind::Fade, late);
}

// Repeats the Graphic version for SpriteRenderer, which is passed as its own type with its own
// weak reference.
Tween TweenControl::ColorTo(SpriteRenderer& obj, Color endColor, float duration, Action onComplete,
                            EaseType easeType, float delay) {
    Transform& key = obj.Owner().transform;
    auto late = std::make_shared<Action>();
    TweenDef def = Def(key, easeType, delay, std::move(onComplete), late);
    def.target = &obj.Owner();
    WeakRef<SpriteRenderer> ref(&obj);
    Tween tween = Tween::To<Color>([ref] { return ref ? ref->color : Color::Clear(); },
                                   [ref](Color c) {
                                       if (SpriteRenderer* r = ref.Get()) r->color = c;
                                   },
                                   endColor, duration, def);
    return Register(key, tween, Kind::Fade, late);
}

// --- toolkit: rotations -----------------------------------------------------------------------

Tween TweenControl::LocalRotateY(Transform& trans, float cycle, float duration, float dir,
                                 Action onComplete, EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, delay, std::move(onComplete), late);
    def.relative = true;
    return Register(
        trans, Tween::LocalRotate(trans, WithAxis({}, NameAxis::numY, cycle * dir), duration, def),
        Kind::Tweener, late);
}

Tween TweenControl::LocalRotateLoop(Transform& trans, float cycle, float duration, float dir,
                                    EaseType easeType, float delay) {
    return SpinAbout(trans, NameAxis::numZ, cycle * dir, duration, easeType, delay);
}

Tween TweenControl::LocalRotateLoopY(Transform& trans, float cycle, float duration, float dir,
                                     EaseType easeType, float delay) {
    return SpinAbout(trans, NameAxis::numY, cycle * dir, duration, easeType, delay);
}

// Endless spin behind LocalRotateLoop (z) and LocalRotateLoopY (y). Each round adds degrees to
// where the last one ended, so the speed is degrees / duration and a negative value spins the
// other way. It never completes, which is why no callback is accepted.
Tween TweenControl::SpinAbout(Transform& trans, NameAxis axis, float degrees, float duration,
                              EaseType easeType, float delay) {
    TweenDef def = Def(trans, easeType, delay, {});
    def.relative = true;
    def.loops = -1;
    def.loopType = LoopType::Incremental;
    return Register(trans, Tween::LocalRotate(trans, WithAxis({}, axis, degrees), duration, def),
                    Kind::Tweener);
}

// Rotates to the absolute local angle. It has no delay parameter and passes 0, whereas
// LocalRotateFast accepts one and also asks for the shortest rotation.
Tween TweenControl::LocalRotate(Transform& trans, Vec3 angle, float duration, Action onComplete,
                                EaseType easeType) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, 0.0f, std::move(onComplete), late);
    return Register(trans, Tween::LocalRotate(trans, angle, duration, def), Kind::Tweener, late);
}

Tween TweenControl::LocalRotateFast(Transform& trans, Vec3 angle, float duration, Action onComplete,
                                    EaseType easeType, float delay) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, delay, std::move(onComplete), late);
    return Register(trans, Tween::LocalRotate(trans, angle, duration, def, RotateMode::Shortest),
                    Kind::Tweener, late);
}

// --- toolkit: values, punches and arcs --------------------------------------------------------

Tween TweenControl::ValueTo(Transform& trans, float from, float to, float duration,
                            std::function<void(float)> setter, Action onComplete, EaseType easeType,
                            float delay) {
    // Without a setter there is nothing to drive, so an empty Tween is returned before anything is
    // registered, and onComplete isn't run.
    if (!setter) return {};
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, easeType, delay, std::move(onComplete), late);
    // The setter is arbitrary code with no object attached, so the target ties the tween to
    // trans's owner for kills by target.
    def.target = &trans.Owner();
    return Register(trans, Tween::FromTo<float>(std::move(setter), from, to, duration, def),
                    Kind::Tweener, late);
}

// For values that belong to no particular object: the tween is tied to this control's own
// Transform, so killing the tweens of that object stops these values too.
Tween TweenControl::ValueTo(float from, float to, float duration, std::function<void(float)> setter,
                            Action onComplete, EaseType easeType, float delay) {
    return ValueTo(Owner().transform, from, to, duration, std::move(setter), std::move(onComplete),
                   easeType, delay);
}

// Moves to target and back, each leg lasting duration, so 0.2 takes 0.4 in total. The return point
// is the position at the time of the call; calling this while another move is under way brings the
// object back to that in-between point.
Tween TweenControl::PunchPosition(Transform& trans, Vec3 target, float duration) {
    const Vec3 start = trans.Position();
    TweenDef def = Def(trans, EaseType::Unset, 0.0f, {});
    def.target = &trans.Owner();
    Sequence sequence = Sequence::Create(def);
    // The legs are appended, so the return starts only when the outward move is done. They aren't
    // registered on their own; the sequence stands for both.
    sequence.Append(Tween::Move(trans, target, duration));
    sequence.Append(Tween::Move(trans, start, duration));
    return Register(trans, sequence, Kind::Sequence);
}

Tween TweenControl::PunchScale(Transform& trans, Vec3 punch, float duration, int vibrato,
                               float elasticity, int loop, LoopType loopType, Action onComplete) {
    auto late = std::make_shared<Action>();
    TweenDef def = Def(trans, EaseType::Unset, 0.0f, std::move(onComplete), late);
    def.loops = loop;
    def.loopType = loopType;
    return Register(trans, Tween::PunchScale(trans, punch, duration, vibrato, elasticity, def),
                    Kind::Tweener, late);
}

// Makes an arc from separate x and y tweens instead of computing a curve. x runs evenly to
// endPos.x for the whole time, while y rises to mounthPos.y and then goes to endPos.y. With times
// 0.4 and 0.6, x takes 1.0 and y peaks at 0.4. mounthPos.x is not used.
Tween TweenControl::MoveFollowBenzier(RectTransform& go, Vec2 mounthPos, Vec2 endPos,
                                      float timeMoveUp, float timeMoveDown, Action callback) {
    Transform& key = go.Owner().transform;
    TweenDef def = Def(key, EaseType::Unset, 0.0f, std::move(callback));
    def.target = &go.Owner();
    Sequence arc = Sequence::Create(def);
    const float total = timeMoveUp + timeMoveDown;
    const TweenDef linear{.ease = EaseType::Linear};
    arc.Insert(0.0f, AnchoredTo(go, endPos, total, linear, true, false));
    // OutQuad slows to a halt at the peak and InQuad starts from rest, so the vertical speed
    // matches where the two parts meet.
    arc.Insert(0.0f,
               AnchoredTo(go, mounthPos, timeMoveUp, {.ease = EaseType::OutQuad}, false, true));
    // Inserted at exactly timeMoveUp so the two y tweens follow each other without overlapping; an
    // overlap would have both writing y at once.
    arc.Insert(timeMoveUp,
               AnchoredTo(go, endPos, timeMoveDown, {.ease = EaseType::InQuad}, false, true));
    return Register(key, arc, Kind::Sequence);
}

Tween TweenControl::MoveFollowBenzierHorizontal(RectTransform& go, Vec2 mounthPos, Vec2 endPos,
                                                float timeMoveUp, float timeMoveDown,
                                                Action callback) {
    Transform& key = go.Owner().transform;
    TweenDef def = Def(key, EaseType::Unset, 0.0f, std::move(callback));
    def.target = &go.Owner();
    Sequence arc = Sequence::Create(def);
    const float total = timeMoveUp + timeMoveDown;
    arc.Insert(0.0f, AnchoredTo(go, endPos, total, {.ease = EaseType::Linear}, false, true));
    arc.Insert(0.0f,
               AnchoredTo(go, mounthPos, timeMoveUp, {.ease = EaseType::OutQuad}, true, false));
    arc.Insert(timeMoveUp,
               AnchoredTo(go, endPos, timeMoveDown, {.ease = EaseType::InQuad}, true, false));
    return Register(key, arc, Kind::Sequence);
}

}  // namespace vyr
