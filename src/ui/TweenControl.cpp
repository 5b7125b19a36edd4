/*
 * Keeps a registry of running tweens per scene object and uses it to kill, pause, resume or slow
 * them together. Register files single tweens and fades in tweenerDic and the other kinds in
 * tweenDic, both keyed by the owner object's address. Entries leave through Prune, which drops
 * dead handles, or through Take, which removes them before they are killed. Callbacks may start
 * new tweens while a kill or resume is under way, so those loops run over copies rather than over
 * the maps.
 */
#include "ui/TweenControl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

namespace {

WeakRef<TweenControl> s_Instance;

// Once this callback has emptied s_Instance, the next GetInstance call builds a new control.
const EngineState::Facility kInstance{[] { s_Instance = {}; }};

}  // namespace

// --- instance ---------------------------------------------------------------------------------

TweenControl* TweenControl::GetInstance() {
    if (TweenControl* live = s_Instance.Get()) {
        // A control waiting for destruction can still be reached through the weak reference, so it
        // is passed over and a replacement is created.
        if (!live->IsDestroyPending() && !live->Owner().IsDestroyPending()) return live;
    }
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("TweenControl used without a scene");
        return nullptr;
    }
    auto* control = scene->CreateObject(NAME)->AddComponent<TweenControl>();
    control->Init();
    s_Instance = control;
    return control;
}

void TweenControl::Init() {
    Owner().SetDontDestroyOnLoad();
    tweenerDic.clear();
    tweenDic.clear();
}

void TweenControl::OnDestroy() {
    tweenerDic.clear();
    tweenDic.clear();
    // GetInstance may already have stored a replacement while this one was waiting to be
    // destroyed, so the reference is reset only if it still points here.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

// --- registry ---------------------------------------------------------------------------------

TweenControl::Dic& TweenControl::DicOf(Kind kind, Dic& tweener, Dic& tween) {
    return IsSingle(kind) ? tweener : tween;
}

TweenDef TweenControl::Def(Transform& key, EaseType easeType, float delay, Action onComplete,
                           const std::shared_ptr<Action>& late) {
    TweenDef def;
    def.delay = delay;
    def.ease = easeType;
    // The late slot is read when the tween completes, not when it is set up. That is how
    // PlayTweener can add a callback to a tween that is already running.
    def.onComplete = [onComplete = std::move(onComplete), late] {
        if (onComplete) onComplete();
        if (late && *late) (*late)();
    };
    // Whatever ends the tween, its registry entry goes with it.
    def.onKill = [self = WeakRef<TweenControl>(this), owner = &key.Owner()] {
        if (TweenControl* control = self.Get()) control->Prune(owner);
    };
    return def;
}

Tween TweenControl::Register(Transform& trans, Tween tween, Kind kind,
                             std::shared_ptr<Action> late) {
    if (!tween.IsAlive()) return tween;
    const SceneObject* key = &trans.Owner();
    // Tweens handed in through the Add methods need not carry the kill listener from Def, so dead
    // ones are also cleared here. This comes before the insertion because Prune may erase the
    // whole list, which the index operator then creates anew.
    Prune(key);
    DicOf(kind, tweenerDic, tweenDic)[key].push_back({tween, kind, std::move(late)});
    return tween;
}

void TweenControl::AddTweener(Transform& tr, Tween tweener) {
    Register(tr, tweener, Kind::Tweener);
}

void TweenControl::AddTween(Transform& tr, Tween tween) {
    Register(tr, tween, Kind::General);
}

void TweenControl::AddSequence(Transform& tr, Sequence sequen) {
    Register(tr, sequen, Kind::Sequence);
}

void TweenControl::Prune(const SceneObject* key) {
    for (Dic* dic : {&tweenerDic, &tweenDic}) {
        auto it = dic->find(key);
        if (it == dic->end()) continue;
        std::erase_if(it->second, [](const Entry& e) { return !e.tween.IsAlive(); });
        // An emptied list goes with its key, so a later object at the same address does not
        // inherit it.
        if (it->second.empty()) dic->erase(it);
    }
}

// Delayed calls are filed in tweenDic too, so they appear in this list and are paused or resumed
// with it.
TweenControl::TweenList TweenControl::GetTween(const Transform& trans) const {
    TweenList list;
    if (auto it = tweenDic.find(&trans.Owner()); it != tweenDic.end()) {
        for (const Entry& e : it->second) {
            if (e.tween.IsAlive()) list.push_back(e.tween);
        }
    }
    return list;
}

TweenControl::TweenList TweenControl::GetTweener(const Transform& trans) const {
    TweenList list;
    if (auto it = tweenerDic.find(&trans.Owner()); it != tweenerDic.end()) {
        for (const Entry& e : it->second) {
            if (e.tween.IsAlive()) list.push_back(e.tween);
        }
    }
    return list;
}

// Splits the object's list in two, returning the matching entries and keeping the others in their
// order. From Tweener, Fade, Tweener with a match on Fade, one entry is returned and two stay.
std::vector<TweenControl::Entry> TweenControl::Take(Dic& dic, const SceneObject* key,
                                                    bool (*match)(Kind)) {
    std::vector<Entry> taken;
    auto it = dic.find(key);
    if (it == dic.end()) return taken;
    std::vector<Entry> kept;
    for (Entry& e : it->second) (match(e.kind) ? taken : kept).push_back(std::move(e));
    if (kept.empty()) {
        dic.erase(it);
    } else {
        it->second = std::move(kept);
    }
    return taken;
}

void TweenControl::KillEntries(std::vector<Entry> entries, bool complete) {
    // Taken out of the registry first: a completion may start and register new tweens.
    for (Entry& e : entries) {
        // Liveness is checked at each step because the completion of an earlier entry may have
        // ended this one. A tween inside a sequence is left to that sequence.
        if (e.tween.IsAlive() && !e.tween.IsInSequence()) e.tween.Kill(complete);
    }
}

void TweenControl::KillTweener(Transform& trans, bool complete) {
    KillEntries(Take(tweenerDic, &trans.Owner(), [](Kind k) { return IsSingle(k); }), complete);
    // This reaches unregistered tweens as well. It does not look at the kind, so a general tween
    // whose target is this object ends here too.
    TweenManager::KillByTarget(&trans.Owner(), complete);
}

void TweenControl::KillTween(Transform& trans, bool complete) {
    // Delayed calls are not taken here and keep their entries, though the kill by target below
    // still ends one that has this object as its target.
    KillEntries(Take(tweenDic, &trans.Owner(),
                     [](Kind k) { return k == Kind::General || k == Kind::Sequence; }),
                complete);
    TweenManager::KillByTarget(&trans.Owner(), complete);
}

void TweenControl::KillDelayCall(Transform& trans, bool complete) {
    KillEntries(Take(tweenDic, &trans.Owner(), [](Kind k) { return k == Kind::DelayCall; }),
                complete);
}

void TweenControl::KillFadeAnfa(Transform& trans, bool complete) {
    KillEntries(Take(tweenerDic, &trans.Owner(), [](Kind k) { return k == Kind::Fade; }), complete);
}

void TweenControl::KillSequence(Transform& trans) {
    KillEntries(Take(tweenDic, &trans.Owner(), [](Kind k) { return k == Kind::Sequence; }), false);
}

// Completions run in one step may register new tweens on the object, and the later steps can then
// kill those as well.
void TweenControl::KillAllTweenTrans(Transform& trans, bool complete) {
    KillTween(trans, complete);
    KillTweener(trans, complete);
    KillDelayCall(trans, complete);
}

void TweenControl::KillAll(bool onComplete) {
    // Cleared first, so tweens that completions start stay registered.
    ClearDic();
    TweenManager::KillAll(onComplete);
}

void TweenControl::KillAll(const std::vector<TweenKey>& listIdExclude, bool onComplete) {
    TweenManager::KillAllExcept(listIdExclude, onComplete);
    // Keys are collected first because Prune erases map entries, which would break a loop over the
    // maps. An object present in both maps is listed twice, and the second Prune finds nothing
    // more to drop.
    std::vector<const SceneObject*> keys;
    for (Dic* dic : {&tweenerDic, &tweenDic}) {
        for (const auto& [key, list] : *dic) keys.push_back(key);
    }
    for (const SceneObject* key : keys) Prune(key);
}

void TweenControl::PauseAll() {
    TweenManager::PauseAll();
}

void TweenControl::PlayAll() {
    TweenManager::PlayAll();
}

void TweenControl::PlayTween(Transform& trans) {
    for (Tween t : GetTween(trans)) t.Play();
}

void TweenControl::PauseTween(Transform& trans) {
    for (Tween t : GetTween(trans)) t.Pause();
}

void TweenControl::PauseTweener(Transform& trans) {
    for (Tween t : GetTweener(trans)) t.Pause();
}

void TweenControl::PlayTweener(Transform& trans, Action onComplete) {
    auto it = tweenerDic.find(&trans.Owner());
    if (it == tweenerDic.end()) return;
    // The copied entries still share their lateComplete slots with the running tweens, so a
    // callback written through the copy takes effect.
    std::vector<Entry> entries = it->second;
    for (Entry& e : entries) {
        if (!e.tween.IsAlive()) continue;
        // Replaces a callback left by an earlier PlayTweener call. Tweens added through AddTweener
        // have no slot and are just resumed.
        if (onComplete && e.lateComplete) *e.lateComplete = onComplete;
        e.tween.Play();
    }
}

void TweenControl::SetTimeScaleTrans(Transform& trans, float value) {
    for (Tween t : GetTween(trans)) t.SetTimeScale(value);
    for (Tween t : GetTweener(trans)) t.SetTimeScale(value);
}

// Afterwards the pause, resume and speed methods for one object no longer find these tweens, while
// KillTween and KillTweener still reach those that have the object as their target.
void TweenControl::ClearDic() {
    tweenerDic.clear();
    tweenDic.clear();
}

}  // namespace vyr
