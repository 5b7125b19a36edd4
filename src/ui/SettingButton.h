#pragma once

#include <string>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;

/// Which player setting a switch holds.
enum class SettingType { Music = 0, Sound = 1, Vibrate = 2 };

/// An on/off switch of the settings popups, stored in player data (`isMusicOn`, `isSoundOn`,
/// `isVibrateOn`). A click flips the setting at once (and asks for a save) and slides the knob
/// across in 0.15 s; a click during the slide starts over from the knobs' resting places, so
/// the switch always ends showing the stored value. Its tween id is the instance id of its
/// object. Main thread only.
class SettingButton : public _BaseBehaviour {
public:
    static constexpr float SLIDE_TIME = 0.15f;

    Image* background = nullptr;
    Sprite backgroundOnSprite;
    Sprite backgroundOffSprite;
    SettingType settingType = SettingType::Music;
    Button* button = nullptr;
    /// The knob drawn in the on and in the off position.
    RectTransform* onHandle = nullptr;
    RectTransform* offHandle = nullptr;
    Label* onText = nullptr;
    Label* offText = nullptr;

    /// Binds the click, remembers where the knobs rest, shows the stored value.
    void Awake() override;
    void OnDestroy() override;

    /// The stored value (false for an unknown type or without player data).
    bool IsSettingOn() const;
    /// `UpdateButtonUI(IsSettingOn())`.
    void UpdateButton();
    /// The on knob and text exactly when on, the off ones otherwise, and the background.
    void UpdateButtonUI(bool isOn);
    /// `SetButton(!IsSettingOn())`.
    void HandleClick();
    /// Stores `isOn`, then slides the visible knob onto the other one's place and swaps them.
    void SetButton(bool isOn);
    /// Writes the player's setting and asks for a save; an unknown type logs an error and
    /// changes nothing.
    void ChangeSetting(bool isOn);

    std::string TweenId() const;

    /// `UpdateButton` on every switch under `root`, inactive ones included.
    static void UpdateAllUnder(SceneObject& root);

private:
    void RestKnobs();

    Vec2 m_OnRest{};
    Vec2 m_OffRest{};
    bool m_RestKnown = false;
};

}  // namespace vyr
