#include "scene/ui/InGameMenuLayout.h"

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
#include "ui/PopupSettingInGame.h"
#include "ui/SettingButton.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

constexpr float TITLE_Y = MENU_PANEL.y * 0.5f - 6.0f;
constexpr Vec2 CLOSE_POS{MENU_PANEL.x * 0.5f - 36.0f, MENU_PANEL.y * 0.5f - 36.0f};
constexpr float FIRST_ROW_Y = 370.0f;
constexpr float ROW_SPACING = 120.0f;
constexpr float ICON_X = -270.0f;
constexpr float ROW_LABEL_X = -40.0f;
constexpr float ROW_FONT = 46.0f;
constexpr float SWITCH_X = 240.0f;
constexpr float KNOB_TRAVEL = (SWITCH_TRACK.x - SWITCH_KNOB) * 0.5f - 4.0f;
constexpr float SWITCH_TEXT_FONT = 26.0f;
constexpr float SWITCH_TEXT_X = 30.0f;
constexpr float FIRST_BUTTON_Y = -50.0f;
constexpr float BUTTON_SPACING = 170.0f;

struct SettingRow {
    SettingType type;
    const char* name;
    const char* caption;
    const Sprite* icon;
};

Button* MenuButton(SceneObject& card, const char* name, float y, const Sprite& sprite) {
    Image* image = NativeImage(card, name, CENTER, {0.0f, y}, sprite);
    auto* button = image->Owner().AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
}

void BuildSwitch(SceneObject& row, SettingType type) {
    const HomeSprites& art = HomeSprites::Get();
    Image* track = NativeImage(row, "Switch", CENTER, {SWITCH_X, 0.0f}, art.switchOff);
    auto* setting = track->Owner().AddComponent<SettingButton>();
    setting->settingType = type;
    setting->background = track;
    setting->backgroundOnSprite = art.switchOn;
    setting->backgroundOffSprite = art.switchOff;
    setting->button = track->Owner().AddComponent<Button>();
    setting->button->SetTargetGraphic(track);
    setting->onText = TextNode(track->Owner(), "OnText", CENTER, {-SWITCH_TEXT_X, 0.0f},
                               {80.0f, 40.0f}, "ON", SWITCH_TEXT_FONT, Color::White());
    setting->offText = TextNode(track->Owner(), "OffText", CENTER, {SWITCH_TEXT_X, 0.0f},
                                {80.0f, 40.0f}, "OFF", SWITCH_TEXT_FONT, palette::TEXT_SOFT);
    Image* on =
        NativeImage(track->Owner(), "OnHandle", CENTER, {KNOB_TRAVEL, 0.0f}, art.switchKnob);
    Image* off =
        NativeImage(track->Owner(), "OffHandle", CENTER, {-KNOB_TRAVEL, 0.0f}, art.switchKnob);
    on->raycastTarget = off->raycastTarget = false;
    setting->onHandle = on->Owner().GetComponent<RectTransform>();
    setting->offHandle = off->Owner().GetComponent<RectTransform>();
}

void BuildSettings(SceneObject& card) {
    const HomeSprites& art = HomeSprites::Get();
    const std::array<SettingRow, 3> rows{{
        {SettingType::Music, "SettingMusic", "Music", &art.musicIcon},
        {SettingType::Sound, "SettingSound", "Sound", &art.soundIcon},
        {SettingType::Vibrate, "SettingVibrate", "Vibration", &art.vibrateIcon},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = FIRST_ROW_Y - float(i) * ROW_SPACING;
        SceneObject* row = Node(card, rows[i].name, CENTER, {0.0f, y}, {MENU_PANEL.x, 100.0f});
        NativeImage(*row, "Icon", CENTER, {ICON_X, 0.0f}, *rows[i].icon)->raycastTarget = false;
        SceneObject* label = Node(*row, "Caption", CENTER, {ROW_LABEL_X, 0.0f}, {320.0f, 60.0f});
        Text(*label, rows[i].caption, ROW_FONT, palette::TEXT_DARK, true, TextAnchor::MiddleLeft);
        BuildSwitch(*row, rows[i].type);
    }
}

}  // namespace

PopupSettingInGame* BuildInGameMenu(SceneObject& root) {
    const HomeSprites& art = HomeSprites::Get();
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* menu = root.AddComponent<PopupSettingInGame>();

    SceneObject* dim = Stretch(root, "BlackPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    menu->blackPanel = dim;
    Image* panel = NativeImage(root, "MainPanel", CENTER, {}, art.menuPanel);
    menu->mainPanel = &panel->Owner();
    SceneObject& card = panel->Owner();
    NativeImage(card, "Title", CENTER, {0.0f, TITLE_Y}, art.menuTitle)->raycastTarget = false;
    BuildSettings(card);
    menu->continueButton = MenuButton(card, "MenuBtnResume", FIRST_BUTTON_Y, art.resumeButton);
    menu->replayButton =
        MenuButton(card, "MenuBtnReplay", FIRST_BUTTON_Y - BUTTON_SPACING, art.replayButton);
    menu->homeBtn =
        MenuButton(card, "MenuBtnHome", FIRST_BUTTON_Y - 2.0f * BUTTON_SPACING, art.homeButton);
    menu->btnClose = MenuButton(card, "MenuBtnClose", CLOSE_POS.y, art.closeButton);
    menu->btnClose->Owner().GetComponent<RectTransform>()->anchoredPosition = CLOSE_POS;

    root.SetActive(false);
    return menu;
}

Template InGameMenuTemplate() {
    return {"PopupSettingInGame", [](SceneObject& root) { BuildInGameMenu(root); }};
}

}  // namespace vyr
