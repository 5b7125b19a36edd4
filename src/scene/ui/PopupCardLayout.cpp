/*
 * Builds menu popups in code: a dim backdrop, a centred card picture with its title, buttons on
 * the card and rows of on/off switches. Build runs first, since the other functions hang their
 * objects on the card it returns. Pictures come from HomeSprites, and the finished pieces are
 * handed over through the fields of BasePopup and SettingButton.
 */
#include "scene/ui/PopupCardLayout.h"

#include <array>

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/BasePopup.h"
#include "ui/LocalizationWrapper.h"
#include "ui/SettingButton.h"

namespace vyr::popup_card {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

constexpr float TITLE_DROP = 6.0f;
constexpr float CLOSE_INSET = 36.0f;
constexpr float ICON_X = -270.0f;
constexpr float ROW_LABEL_X = -40.0f;
constexpr float ROW_FONT = 46.0f;
constexpr float SWITCH_X = 240.0f;
// Half of the track's free length less a margin of 4, so the knob stops short of the track's end
// on either side. A track 160 wide with a knob of 60 would give (160 - 60) * 0.5 - 4 = 46.
constexpr float KNOB_TRAVEL = (SWITCH_TRACK.x - SWITCH_KNOB) * 0.5f - 4.0f;
constexpr float SWITCH_TEXT_FONT = 26.0f;
constexpr float SWITCH_TEXT_X = 30.0f;

struct SettingRow {
    SettingType type;
    const char* name;
    const char* switchName;
    const char* caption;
    const Sprite* icon;
};

// The track object carries both the Button and the SettingButton. Both words and both handles are
// created here, so the SettingButton has a piece for either state by the time this returns.
void BuildSwitch(SceneObject& row, SettingType type, const char* name) {
    const HomeSprites& art = HomeSprites::Get();
    Image* track = NativeImage(row, name, CENTER, {SWITCH_X, 0.0f}, art.switchOff);
    auto* setting = track->Owner().AddComponent<SettingButton>();
    setting->settingType = type;
    setting->background = track;
    setting->backgroundOnSprite = art.switchOn;
    setting->backgroundOffSprite = art.switchOff;
    setting->button = track->Owner().AddComponent<Button>();
    setting->button->SetTargetGraphic(track);
    // Each word sits opposite its knob: ON at -30 while the on handle is at +KNOB_TRAVEL, OFF the
    // other way round.
    setting->onText =
        TextNode(track->Owner(), "OnText", CENTER, {-SWITCH_TEXT_X, 0.0f}, {80.0f, 40.0f},
                 LocalizationWrapper::Get("ON"), SWITCH_TEXT_FONT, Color::White());
    setting->offText =
        TextNode(track->Owner(), "OffText", CENTER, {SWITCH_TEXT_X, 0.0f}, {80.0f, 40.0f},
                 LocalizationWrapper::Get("OFF"), SWITCH_TEXT_FONT, palette::TEXT_SOFT);
    Image* on =
        NativeImage(track->Owner(), "OnHandle", CENTER, {KNOB_TRAVEL, 0.0f}, art.switchKnob);
    Image* off =
        NativeImage(track->Owner(), "OffHandle", CENTER, {-KNOB_TRAVEL, 0.0f}, art.switchKnob);
    // The handles lie over the track, which is the button's graphic, so they let touches through
    // to it.
    on->raycastTarget = off->raycastTarget = false;
    setting->onHandle = on->Owner().GetComponent<RectTransform>();
    setting->offHandle = off->Owner().GetComponent<RectTransform>();
}

}  // namespace

SceneObject& Build(SceneObject& root, BasePopup& popup, const Sprite& panel, Vec2 body,
                   const Sprite& title) {
    // The next line dereferences the component, so it must exist by then.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    // Created before the card so that the card draws over it.
    SceneObject* dim = Stretch(root, "BlackPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    popup.blackPanel = dim;
    Image* image = NativeImage(root, "MainPanel", CENTER, {}, panel);
    popup.mainPanel = &image->Owner();
    SceneObject& card = image->Owner();
    // Placed from `body`, because the sprite's own size includes the shadow. For a body 800 high
    // the title's centre is at 400 - 6 = 394.
    NativeImage(card, "Title", CENTER, {0.0f, body.y * 0.5f - TITLE_DROP}, title)->raycastTarget =
        false;
    return card;
}

Button* CardButton(SceneObject& card, const char* name, Vec2 position, const Sprite& sprite) {
    Image* image = NativeImage(card, name, CENTER, position, sprite);
    auto* button = image->Owner().AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
}

Button* CloseButton(SceneObject& card, const char* name, Vec2 body) {
    return CardButton(card, name, {body.x * 0.5f - CLOSE_INSET, body.y * 0.5f - CLOSE_INSET},
                      HomeSprites::Get().closeButton);
}

void BuildSettingRows(SceneObject& card, float firstRowY) {
    const HomeSprites& art = HomeSprites::Get();
    const std::array<SettingRow, 3> rows{{
        {SettingType::Music, "SettingMusic", "SwitchMusic", "Music", &art.musicIcon},
        {SettingType::Sound, "SettingSound", "SwitchSound", "Sound", &art.soundIcon},
        {SettingType::Vibrate, "SettingVibrate", "SwitchVibrate", "Vibration", &art.vibrateIcon},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With firstRowY = 120 the rows are centred at 120, 0 and -120; being 100 high, they leave
        // gaps of 20.
        const float y = firstRowY - float(i) * ROW_SPACING;
        SceneObject* row = Node(card, rows[i].name, CENTER, {0.0f, y}, {MENU_PANEL.x, 100.0f});
        NativeImage(*row, "Icon", CENTER, {ICON_X, 0.0f}, *rows[i].icon)->raycastTarget = false;
        // The box runs from -200 to 120 around its centre at -40, so the left-aligned captions all
        // start at -200.
        SceneObject* label = Node(*row, "Caption", CENTER, {ROW_LABEL_X, 0.0f}, {320.0f, 60.0f});
        Text(*label, LocalizationWrapper::Get(rows[i].caption), ROW_FONT, palette::TEXT_DARK, true,
             TextAnchor::MiddleLeft);
        BuildSwitch(*row, rows[i].type, rows[i].switchName);
    }
}

}  // namespace vyr::popup_card
