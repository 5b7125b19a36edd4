#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/EaseType.h"

namespace vyr {

class SceneObject;

/// A show or hide transition of a plain screen, placed on the screen's own object (several
/// may be present; the last one of an action wins). Its tween id is "EffectUI_SHOW42" or
/// "EffectUI_HIDE42" (the action's name and the object's instance id). Main thread only.
class EffectUI : public Component {
public:
    enum class ActionType { SHOW = 0, HIDE = 1 };
    enum class EffectType { INSTANTLY = 0, GROUP_CANVAS_FADE = 1, SLIDE_RIGHT_LEFT = 2 };

    ActionType action = ActionType::SHOW;
    EffectType effect = EffectType::INSTANTLY;
    /// Easing of the moving part.
    EaseType ease = EaseType::InQuad;
    /// Seconds of game time.
    float time = 0.3f;
    /// Called with isShow when the transition ends; set at run time.
    std::function<void(bool isShow)> onDone;

    /// Plays the transition of `object`: the last effect on it for that action, or, when
    /// there is none, the object switched at once and onDone called at once. A hide ends
    /// with the object inactive.
    static void DoShowHide(SceneObject& object, bool isShow, std::function<void(bool)> onDone);

    /// "EffectUI_" + SHOW or HIDE + the instance id of the object.
    std::string TweenId() const;
    /// Plays this effect (see DoShowHide).
    void Play(bool isShow);

private:
    void PlayFade(bool isShow);
    void PlaySlide(bool isShow);
    void Finish(bool isShow);
};

}  // namespace vyr
