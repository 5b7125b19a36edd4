/*
 * Builds the home settings popup on the shared popup card: setting rows, a privacy button, the
 * version line and a close button. The shared helpers do most of the layout, and the popup keeps
 * the two buttons.
 */
#include "scene/ui/HomeSettingsLayout.h"

#include "art/PanelPalette.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/PopupCardLayout.h"
#include "scene/ui/UiNodes.h"
#include "ui/LocalizationWrapper.h"
#include "ui/PopupSettingHome.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

constexpr float FIRST_ROW_Y = 240.0f;
constexpr float PRIVACY_Y = -170.0f;
constexpr float VERSION_Y = -320.0f;
constexpr float VERSION_FONT = 30.0f;

}  // namespace

PopupSettingHome* BuildHomeSettings(SceneObject& root) {
    const HomeSprites& art = HomeSprites::Get();
    auto* popup = root.AddComponent<PopupSettingHome>();
    // Build takes the popup as well as the root, so the component has to be added before this
    // call.
    SceneObject& card =
        popup_card::Build(root, *popup, art.settingsPanel, SETTINGS_PANEL, art.settingsTitle);
    popup_card::BuildSettingRows(card, FIRST_ROW_Y);
    popup->privacyButton =
        popup_card::CardButton(card, "SettingBtnPrivacy", {0.0f, PRIVACY_Y}, art.privacyButton);
    // Support asks for it first.
    TextNode(card, "Version", CENTER, {0.0f, VERSION_Y}, {SETTINGS_PANEL.x, 50.0f},
             LocalizationWrapper::Format("Version {0}", {Application::Version()}), VERSION_FONT,
             palette::TEXT_SOFT, false);
    // CloseButton gets the same panel size as Build; the two must agree, or the button would be
    // placed for a different card.
    popup->btnClose = popup_card::CloseButton(card, "SettingBtnClose", SETTINGS_PANEL);

    root.SetActive(false);
    return popup;
}

Template HomeSettingsTemplate() {
    return {"PopupSettingHome", [](SceneObject& root) { BuildHomeSettings(root); }};
}

}  // namespace vyr
