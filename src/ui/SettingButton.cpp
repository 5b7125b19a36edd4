/*
 * Flips a stored on/off setting and animates a switch to match. A click reads the stored value,
 * writes its opposite and requests a save before the slide begins, so the data does not wait for
 * the animation. Tweens carry an id made from the owner object, which lets a new click or the
 * destruction of the switch stop a running slide.
 */
#include "ui/SettingButton.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/InstanceId.h"

namespace vyr {

namespace {

// Returns a pointer into the player data, so one look-up serves both reading and writing. Null
// stands for missing player data as well as for a value outside the enum.
bool* SettingField(PlayerSecret* player, SettingType type) {
    if (!player) return nullptr;
    switch (type) {
        case SettingType::Music:
            return &player->isMusicOn;
        case SettingType::Sound:
            return &player->isSoundOn;
        case SettingType::Vibrate:
            return &player->isVibrateOn;
    }
    return nullptr;
}

template <class T>
void Show(T* part, bool visible) {
    if (part) part->Owner().SetActive(visible);
}

}  // namespace

std::string SettingButton::TweenId() const {
    return std::to_string(InstanceIdOf(&Owner()));
}

void SettingButton::Awake() {
    if (button) {
        // Earlier listeners are dropped first, so one click flips the setting once even if a
        // handler was already bound.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { HandleClick(); });
    }
    // Each knob slides to the other's place, so both are needed. With one missing, m_RestKnown
    // stays false and SetButton switches without a slide.
    if (onHandle && offHandle) {
        m_OnRest = onHandle->anchoredPosition;
        m_OffRest = offHandle->anchoredPosition;
        m_RestKnown = true;
    }
    UpdateButtonUI(IsSettingOn());
}

void SettingButton::OnDestroy() {
    TweenManager::KillById(TweenId());
}

bool SettingButton::IsSettingOn() const {
    const bool* field =
        SettingField(Pool::Has<PlayerSecret>() ? PlayerData() : nullptr, settingType);
    return field && *field;
}

void SettingButton::ChangeSetting(bool isOn) {
    bool* field = SettingField(PlayerData(), settingType);
    if (!field) {
        Log::Error("SettingButton: unknown setting type " + std::to_string(int(settingType)));
        return;
    }
    *field = isOn;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void SettingButton::UpdateAllUnder(SceneObject& root) {
    for (SettingButton* setting : root.GetComponentsInChildren<SettingButton>(true)) {
        setting->UpdateButton();
    }
}

void SettingButton::UpdateButton() {
    UpdateButtonUI(IsSettingOn());
}

void SettingButton::UpdateButtonUI(bool isOn) {
    Show(onHandle, isOn);
    Show(onText, isOn);
    Show(offHandle, !isOn);
    Show(offText, !isOn);
    if (background) background->sprite = isOn ? backgroundOnSprite : backgroundOffSprite;
}

void SettingButton::HandleClick() {
    SetButton(!IsSettingOn());
}

void SettingButton::RestKnobs() {
    if (!m_RestKnown) return;
    onHandle->anchoredPosition = m_OnRest;
    offHandle->anchoredPosition = m_OffRest;
}

void SettingButton::SetButton(bool isOn) {
    ChangeSetting(isOn);
    TweenManager::KillById(TweenId());
    // A click during the slide starts from the resting knobs of the state being left, so the
    // switch never ends with a knob stranded halfway.
    RestKnobs();
    // Knob and background keep the old look during the slide while the two texts below change at
    // once. Turning on, for example, shows the off knob, which then travels to m_OnRest.
    UpdateButtonUI(!isOn);
    Show(onText, isOn);
    Show(offText, !isOn);
    RectTransform* moving = isOn ? offHandle : onHandle;
    if (!moving || !m_RestKnown) {
        UpdateButtonUI(isOn);
        return;
    }
    const Vec2 to = isOn ? m_OnRest : m_OffRest;
    // Held weakly, so a tween step after the knob is gone reads a zero vector and writes nothing.
    WeakRef<RectTransform> knob(moving);
    Tween::To<Vec2>(
        [knob] { return knob ? knob->anchoredPosition : Vec2{}; },
        [knob](Vec2 p) {
            if (RectTransform* r = knob.Get()) r->anchoredPosition = p;
        },
        to, SLIDE_TIME,
        {.ease = EaseType::OutBack, .id = TweenId(), .target = this, .onComplete = [this, isOn] {
             // The knob that slid returns to its own place before it is hidden, ready for the next
             // flip, and the other knob appears where the slide ended.
             RestKnobs();
             UpdateButtonUI(isOn);
         }});
}

}  // namespace vyr
