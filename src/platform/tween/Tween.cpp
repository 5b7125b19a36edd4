/*
 * Turns handle calls and factory arguments into work on nodes held by the tween registry. A handle
 * carries just a serial, so each call looks its node up afresh and does nothing, or returns a
 * neutral value, once the node is gone. The factories check their input, bind getters and setters
 * into a ValueTweenNode or closures into a CustomTweenNode, and pass through Add, which registers
 * the node and returns its handle. Input refused here is logged and gives an empty handle, so
 * callers can go on using the result without a check.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/CustomTweenNode.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShapes.h"
#include "platform/tween/ValueTweenNode.h"

namespace vyr {

namespace {

constexpr const char* NESTED_WARNING =
    "Tween: a tween inside a sequence is controlled through its sequence";

// Serial 0 is the empty handle and never reaches the registry.
TweenNode* Lookup(uint64_t serial) {
    return serial ? TweenRegistry::Get().Find(serial) : nullptr;
}

/// The node behind a handle when it may be controlled on its own.
TweenNode* Controllable(uint64_t serial) {
    TweenNode* node = Lookup(serial);
    // A missing node stays silent, since handles may outlive their tweens; a nested one warns,
    // because its clock belongs to the sequence.
    if (node && node->IsNested()) {
        Log::Warning(NESTED_WARNING);
        return nullptr;
    }
    return node;
}

// Works on a copy, so the caller's def stays as it was; a target set there gives way to the
// transform's owner.
TweenDef OnTransform(Transform& transform, const TweenDef& def) {
    TweenDef bound = def;
    bound.target = &transform.Owner();
    return bound;
}

Vec3 Snap(Vec3 v, bool snapping) {
    return snapping ? tween_math::Round(v) : v;
}

/// A transform value as getter and setter through the transform's member functions.
struct TransformAccess {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    // The closure keeps the address of t, not a copy, so it may only run while the transform
    // exists; OnTransform names the owner as target for that reason. The member pointer is copied
    // in, so the closure does not depend on this TransformAccess object.
    std::function<Vec3()> Getter(Transform& t) const {
        return [tr = &t, get = get] { return (tr->*get)(); };
    }
    std::function<void(Vec3)> Setter(Transform& t) const {
        return [tr = &t, set = set](Vec3 v) { (tr->*set)(v); };
    }
};

constexpr TransformAccess POSITION{&Transform::Position, &Transform::SetPosition};
constexpr TransformAccess LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr TransformAccess LOCAL_SCALE{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr TransformAccess ROTATION{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr TransformAccess LOCAL_ROTATION{&Transform::LocalEulerAngles,
                                         &Transform::SetLocalEulerAngles};

/// Hands a new node to the engine and returns its handle.
template <class Node, class... Args>
Tween Add(const TweenDef& def, float duration, Args&&... args) {
    TweenRegistry& registry = TweenRegistry::Get();
    // The serial is kept in a local because the node is moved into the registry and the handle
    // needs it afterwards. A Node type must take the serial, the def and the duration first, then
    // the extra arguments in the order given here.
    const uint64_t serial = registry.NextSerial();
    registry.AddRoot(std::make_unique<Node>(serial, TweenRegistry::Checked(def),
                                            TweenRegistry::CheckedDuration(duration),
                                            std::forward<Args>(args)...));
    return Tween(serial);
}

// Calling an empty std::function throws, so a missing setter is refused at creation rather than
// met during a later advance.
bool HasSetter(const std::function<void(Vec3)>& setter, const char* what) {
    if (setter) return true;
    Log::Error(std::string("Tween: a ") + what + " needs a setter; none was made");
    return false;
}

}  // namespace

// --- handle -----------------------------------------------------------------------------------

bool Tween::IsAlive() const {
    // The queries use Lookup instead of Controllable: asking about a nested tween is allowed and
    // gives no warning.
    return Lookup(m_Serial) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenNode* node = Lookup(m_Serial);
    // A nested node may have its own playing flag set, yet it reads as not playing because the
    // sequence drives it.
    return node && node->playing && !node->IsNested();
}

bool Tween::IsInSequence() const {
    const TweenNode* node = Lookup(m_Serial);
    return node && node->IsNested();
}

void Tween::Pause() {
    if (TweenNode* node = Controllable(m_Serial)) node->playing = false;
}

void Tween::Play() {
    if (TweenNode* node = Controllable(m_Serial)) node->playing = true;
}

// Both branches end in the registry, which needs the node itself; the handle keeps its serial and
// simply stops finding a node.
void Tween::Kill(bool complete) {
    TweenNode* node = Controllable(m_Serial);
    if (!node) return;
    if (complete) {
        TweenRegistry::Get().Complete(*node);
    } else {
        TweenRegistry::Get().Kill(*node);
    }
}

void Tween::SetTimeScale(float scale) {
    TweenNode* node = Controllable(m_Serial);
    if (!node) return;
    // The finite test is needed beside the sign test, because NaN < 0 is false and would pass. 0
    // is accepted; a refused value leaves the old scale in force.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("Tween: time scale " + std::to_string(scale) +
                     " is not a finite number >= 0; kept " + std::to_string(node->timeScale));
        return;
    }
    node->timeScale = scale;
}

// The node counts in double; the narrowing to float happens only for the caller. A dead handle
// reads 0, the same as a tween that has just been made, so use IsAlive() to tell them apart.
float Tween::Elapsed() const {
    const TweenNode* node = Lookup(m_Serial);
    return node ? static_cast<float>(node->Elapsed()) : 0.0f;
}

int Tween::CompletedLoops() const {
    const TweenNode* node = Lookup(m_Serial);
    return node ? node->CompletedLoops() : 0;
}

// --- values -----------------------------------------------------------------------------------

template <class T>
Tween Tween::MakeValue(std::function<T()> getter, std::function<void(T)> setter,
                       std::optional<T> from, T to, float duration, const TweenDef& def) {
    // Only the setter is required here: an empty getter is valid and occurs in every FromTo call.
    if (!setter) {
        Log::Error("Tween: a value tween needs a setter; none was made");
        return {};
    }
    // A start value can be checked only when it is given; one that comes from the getter is not
    // known yet.
    if (!tween_math::IsFinite(to) || (from && !tween_math::IsFinite(*from))) {
        Log::Error("Tween: the start or end value is not a finite number; no tween was made");
        return {};
    }
    return Add<ValueTweenNode<T>>(
        def, duration,
        typename ValueTweenNode<T>::Binding{std::move(getter), std::move(setter), from, to});
}

// The template's body is in this source file while To and FromTo call it from the header, so each
// value type needs an instantiation here to link. A new type needs one more of these as well as an
// entry in IS_TWEEN_VALUE_TYPE.
template Tween Tween::MakeValue<float>(std::function<float()>, std::function<void(float)>,
                                       std::optional<float>, float, float, const TweenDef&);
template Tween Tween::MakeValue<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>,
                                      std::optional<Vec2>, Vec2, float, const TweenDef&);
template Tween Tween::MakeValue<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>,
                                      std::optional<Vec3>, Vec3, float, const TweenDef&);
template Tween Tween::MakeValue<Color>(std::function<Color()>, std::function<void(Color)>,
                                       std::optional<Color>, Color, float, const TweenDef&);

Tween Tween::Alpha(std::function<Color()> getter, std::function<void(Color)> setter, float toAlpha,
                   float duration, const TweenDef& def) {
    // Unlike other value tweens this one cannot do without a getter, since the setter takes a
    // whole colour and the other channels must come from somewhere.
    if (!getter || !setter) {
        Log::Error("Tween: an alpha tween needs a getter and a setter; none was made");
        return {};
    }
    // Tweens the alpha as a float. Each write reads the colour again, so changes made to red,
    // green or blue while the tween runs are kept. Both closures need the getter, hence the copies
    // instead of a move.
    return MakeValue<float>([getter] { return getter().a; },
                            [getter, setter](float a) { setter(getter().WithAlpha(a)); },
                            std::nullopt, toAlpha, duration, def);
}

// --- transforms -------------------------------------------------------------------------------

namespace {

// Common path of the move, scale and rotate factories. Without shortest it goes through To, which
// brings the setter and finite checks of MakeValue.
Tween TransformTween(Transform& t, const TransformAccess& access, Vec3 to, float duration,
                     const TweenDef& def, bool shortest) {
    if (!shortest) {
        return Tween::To<Vec3>(access.Getter(t), access.Setter(t), to, duration,
                               OnTransform(t, def));
    }
    // Only rotations take the short way, so they bypass the generic factory.
    if (!to.IsFinite()) {
        Log::Error("Tween: the end value is not a finite number; no tween was made");
        return {};
    }
    // nullopt leaves the start to the getter, and the trailing true asks for the short way.
    return Add<ValueTweenNode<Vec3>>(
        OnTransform(t, def), duration,
        ValueTweenNode<Vec3>::Binding{access.Getter(t), access.Setter(t), std::nullopt, to, true});
}

}  // namespace

Tween Tween::Move(Transform& transform, Vec3 to, float duration, const TweenDef& def) {
    return TransformTween(transform, POSITION, to, duration, def, false);
}

Tween Tween::LocalMove(Transform& transform, Vec3 to, float duration, const TweenDef& def) {
    return TransformTween(transform, LOCAL_POSITION, to, duration, def, false);
}

Tween Tween::Scale(Transform& transform, Vec3 to, float duration, const TweenDef& def) {
    return TransformTween(transform, LOCAL_SCALE, to, duration, def, false);
}

// Uniform scale: 2 becomes (2, 2, 2), so all three axes end equal even if they start apart.
Tween Tween::Scale(Transform& transform, float to, float duration, const TweenDef& def) {
    return Scale(transform, Vec3{to, to, to}, duration, def);
}

// Only RotateMode::Shortest takes the short way. Otherwise the angles are plain numbers: from 350
// to 10 is a change of -340, not +20.
Tween Tween::Rotate(Transform& transform, Vec3 toDegrees, float duration, const TweenDef& def,
                    RotateMode mode) {
    return TransformTween(transform, ROTATION, toDegrees, duration, def,
                          mode == RotateMode::Shortest);
}

Tween Tween::LocalRotate(Transform& transform, Vec3 toDegrees, float duration, const TweenDef& def,
                         RotateMode mode) {
    return TransformTween(transform, LOCAL_ROTATION, toDegrees, duration, def,
                          mode == RotateMode::Shortest);
}

// --- shaped tweens ----------------------------------------------------------------------------

Tween Tween::Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                   float duration, int vibrato, float elasticity, const TweenDef& def) {
    if (!HasSetter(setter, "punch")) return {};
    // The startup closure writes the start value and the apply closure reads it. They are stored
    // separately, so they share it through a pointer that lives as long as either of them.
    auto start = std::make_shared<Vec3>();
    auto startup = [start, getter = std::move(getter)] { *start = getter ? getter() : Vec3{}; };
    // The unnamed int is the loop index; ignoring it makes each loop swing around the same start,
    // even with incremental loops.
    auto apply = [start, setter = std::move(setter), punch, vibrato, elasticity,
                  snapping = def.snapping](float eased, int) {
        // The offset is added to the stored start, never to the current value, so rounding does
        // not build up from call to call. Snapping comes last and acts on the final value, not on
        // the offset.
        setter(Snap(*start + TweenShapes::Punch(punch, eased, vibrato, elasticity), snapping));
    };
    return Add<CustomTweenNode>(def, duration, EaseType::Linear, std::move(startup),
                                std::move(apply));
}

// Works on the local position, so the object keeps following a moving parent while it swings.
Tween Tween::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                           float elasticity, const TweenDef& def) {
    return Punch(LOCAL_POSITION.Getter(transform), LOCAL_POSITION.Setter(transform), punch,
                 duration, vibrato, elasticity, OnTransform(transform, def));
}

Tween Tween::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                        float elasticity, const TweenDef& def) {
    return Punch(LOCAL_SCALE.Getter(transform), LOCAL_SCALE.Setter(transform), punch, duration,
                 vibrato, elasticity, OnTransform(transform, def));
}

Tween Tween::PunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato,
                           float elasticity, const TweenDef& def) {
    return Punch(LOCAL_ROTATION.Getter(transform), LOCAL_ROTATION.Setter(transform), punch,
                 duration, vibrato, elasticity, OnTransform(transform, def));
}

Tween Tween::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                   Vec3 strength, int vibrato, float randomness, bool fadeOut,
                   const TweenDef& def) {
    if (!HasSetter(setter, "shake")) return {};
    if (!strength.IsFinite()) {
        Log::Error("Tween: the shake strength is not a finite number; no tween was made");
        return {};
    }
    // The path is made once and shared read-only, so each loop repeats the same shake. It is built
    // for the checked duration, the same one that Add gives the node, and not for the raw
    // argument.
    auto path = std::make_shared<const std::vector<Vec3>>(
        TweenShapes::ShakePath(static_cast<float>(TweenRegistry::CheckedDuration(duration)),
                               strength, vibrato, randomness, fadeOut));
    auto start = std::make_shared<Vec3>();
    // The start value waits for startup although the path already exists: the path holds offsets
    // only, so the shake can begin wherever the value is by then.
    auto startup = [start, getter = std::move(getter)] { *start = getter ? getter() : Vec3{}; };
    auto apply = [start, path, setter = std::move(setter), snapping = def.snapping](float eased,
                                                                                    int) {
        setter(Snap(*start + TweenShapes::OnPath(*path, eased), snapping));
    };
    return Add<CustomTweenNode>(def, duration, EaseType::Linear, std::move(startup),
                                std::move(apply));
}

Tween Tween::ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut, const TweenDef& def) {
    return Shake(LOCAL_POSITION.Getter(transform), LOCAL_POSITION.Setter(transform), duration,
                 strength, vibrato, randomness, fadeOut, OnTransform(transform, def));
}

Tween Tween::ShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato,
                        float randomness, bool fadeOut, const TweenDef& def) {
    return Shake(LOCAL_SCALE.Getter(transform), LOCAL_SCALE.Setter(transform), duration, strength,
                 vibrato, randomness, fadeOut, OnTransform(transform, def));
}

Tween Tween::ShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato,
                           float randomness, bool fadeOut, const TweenDef& def) {
    // The offsets are added to Euler angles in degrees, axis by axis, so strength is in degrees
    // here.
    return Shake(LOCAL_ROTATION.Getter(transform), LOCAL_ROTATION.Setter(transform), duration,
                 strength, vibrato, randomness, fadeOut, OnTransform(transform, def));
}

Tween Tween::Jump(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                  float jumpPower, int numJumps, float duration, const TweenDef& def) {
    if (!HasSetter(setter, "jump")) return {};
    if (!to.IsFinite() || !std::isfinite(jumpPower)) {
        Log::Error("Tween: the jump end or power is not a finite number; no tween was made");
        return {};
    }
    // Filled in by startup, because the change depends on where the value is when the tween
    // begins.
    struct Path {
        Vec3 start, change;
    };
    auto path = std::make_shared<Path>();
    auto startup = [path, getter = std::move(getter), to, relative = def.relative] {
        path->start = getter ? getter() : Vec3{};
        // From x = 2 to x = 5 the change is 3; with relative set, 5 is itself the change and the
        // jump ends at 7.
        path->change = relative ? to : to - path->start;
    };
    auto apply = [path, setter = std::move(setter), jumpPower, numJumps,
                  incremental = def.loopType == LoopType::Incremental,
                  snapping = def.snapping](float eased, int loop) {
        // Incremental loops go on from where the last one ended: with a change of 3, loop 1 at 0.5
        // gives 1.5, which is 4.5 from the start. Other loop types begin again at the start.
        const float along = eased + (incremental ? static_cast<float>(loop) : 0.0f);
        const Vec3 ground = path->start + path->change * along;
        // The hop uses eased alone, not along, so each loop repeats the same arcs while the ground
        // point moves on. The height is added to y on top of any change in y between start and
        // end.
        setter(Snap(ground + Vec3{0.0f, jumpPower * TweenShapes::Hop(eased, numJumps), 0.0f},
                    snapping));
    };
    return Add<CustomTweenNode>(def, duration, EaseType::Linear, std::move(startup),
                                std::move(apply));
}

// Uses the world position, unlike the punch and shake helpers, so to is a world point even for a
// child object.
Tween Tween::Jump(Transform& transform, Vec3 to, float jumpPower, int numJumps, float duration,
                  const TweenDef& def) {
    return Jump(POSITION.Getter(transform), POSITION.Setter(transform), to, jumpPower, numJumps,
                duration, OnTransform(transform, def));
}

// --- anything else ----------------------------------------------------------------------------

Tween Tween::Custom(std::function<void(float progress)> apply, float duration,
                    const TweenDef& def) {
    if (!apply) {
        Log::Error("Tween: a custom tween needs a function to apply; none was made");
        return {};
    }
    // In loop 2 at 0.25 an incremental tween passes 2.25 to apply, any other 0.25. The loop type
    // is copied now because the closure outlives the def reference.
    auto run = [apply = std::move(apply), incremental = def.loopType == LoopType::Incremental](
                   float eased, int loop) {
        apply(eased + (incremental ? static_cast<float>(loop) : 0.0f));
    };
    // There is no start value to read, so the startup function is empty; the ease passed is
    // Ease::DEFAULT where the shaped tweens pass linear.
    return Add<CustomTweenNode>(def, duration, Ease::DEFAULT, std::function<void()>{},
                                std::move(run));
}

// A tween that changes nothing: the delay is its duration and the action rides on its completion
// callback. The caller's own onComplete is copied into the wrapper and runs after the action;
// either may be empty.
Tween Tween::DelayedCall(float delay, std::function<void()> action, const TweenDef& def) {
    TweenDef withAction = def;
    withAction.onComplete = [action = std::move(action), then = def.onComplete] {
        if (action) action();
        if (then) then();
    };
    return Add<CustomTweenNode>(withAction, delay, EaseType::Linear, std::function<void()>{},
                                CustomTweenNode::Apply{});
}

}  // namespace vyr
