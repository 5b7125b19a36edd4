/*
 * Runs the transition that shows or hides an object. DoShowHide picks an effect and hands it the
 * callback; Play then either switches the object at once or starts a fade or slide whose
 * completion reaches Finish. The object is active while a tween runs, and a hide deactivates it
 * only at the end.
 */
#include "ui/EffectUI.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/InstanceId.h"

namespace vyr {

void EffectUI::DoShowHide(SceneObject& object, bool isShow, std::function<void(bool)> onDone) {
    const ActionType wanted = isShow ? ActionType::SHOW : ActionType::HIDE;
    EffectUI* chosen = nullptr;
    for (EffectUI* effect : object.GetComponents<EffectUI>()) {
        if (effect->action == wanted) chosen = effect;
    }
    if (!chosen) {
        object.SetActive(isShow);
        if (onDone) onDone(isShow);
        return;
    }
    chosen->onDone = std::move(onDone);
    chosen->Play(isShow);
}

std::string EffectUI::TweenId() const {
    const char* name = action == ActionType::SHOW ? "SHOW" : "HIDE";
    return std::string("EffectUI_") + name + std::to_string(InstanceIdOf(&Owner()));
}

void EffectUI::Play(bool isShow) {
    if (effect == EffectType::INSTANTLY) {
        Owner().SetActive(isShow);
        // Calls a copy, so the callback may replace onDone or start another transition without
        // destroying the function being run.
        if (auto done = onDone) done(isShow);
        return;
    }
    // Must come before the new sequence is created, since that one carries the same id and would
    // be killed with the old.
    TweenManager::KillById(TweenId());
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    if (effect == EffectType::GROUP_CANVAS_FADE) {
        PlayFade(isShow);
    } else {
        PlaySlide(isShow);
    }
}

void EffectUI::PlayFade(bool isShow) {
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    // A fade runs the full range whatever alpha was before: one interrupted at 0.4 starts again
    // from 0 or 1.
    const float from = isShow ? 0.0f : 1.0f;
    const float to = isShow ? 1.0f : 0.0f;
    group->alpha = from;
    // The setter holds a weak reference, so a group destroyed during the fade is skipped.
    WeakRef<CanvasGroup> target(group);
    Sequence sequence = Sequence::Create(
        {.id = TweenId(), .target = this, .onComplete = [this, isShow] { Finish(isShow); }});
    sequence.Append(Tween::FromTo<float>(
        [target](float a) {
            if (CanvasGroup* g = target.Get()) g->alpha = a;
        },
        from, to, time, {.ease = ease, .target = group}));
}

void EffectUI::PlaySlide(bool isShow) {
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) {
        // Nothing to slide: the transition ends at once, as an instant one would.
        Owner().SetActive(isShow);
        if (auto done = onDone) done(isShow);
        return;
    }
    // The size is read before the anchors collapse to the centre. With both anchors on one point
    // sizeDelta is the size itself, so a stretched rect 1080 wide stays 1080 wide.
    const Vec2 size = rect->Size();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = size;
    const float w = size.x;
    // Both ways move left: at width 1080 a show goes from x 1080 to 0 and a hide from 0 to -1080,
    // with y kept.
    const Vec2 from{isShow ? w : 0.0f, rect->anchoredPosition.y};
    const Vec2 to{isShow ? 0.0f : -w, rect->anchoredPosition.y};
    rect->anchoredPosition = from;
    WeakRef<RectTransform> target(rect);
    Sequence sequence = Sequence::Create(
        {.id = TweenId(), .target = this, .onComplete = [this, isShow] { Finish(isShow); }});
    sequence.Append(Tween::FromTo<Vec2>(
        [target](Vec2 p) {
            if (RectTransform* r = target.Get()) r->anchoredPosition = p;
        },
        from, to, time, {.ease = ease, .target = rect}));
}

void EffectUI::Finish(bool isShow) {
    // Deactivated before the callback, which therefore sees the final state.
    if (!isShow) Owner().SetActive(false);
    if (auto done = onDone) done(isShow);
}

}  // namespace vyr
