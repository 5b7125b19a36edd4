/*
 * Assembles the pause card below a given root and stores its buttons in the PopupSettingInGame it
 * adds there. The card is built first because the setting rows and all the buttons become its
 * children, and the root is switched off once everything is in place.
 */
#include "scene/ui/InGameMenuLayout.h"

#include "platform/scene/SceneObject.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/PopupCardLayout.h"
#include "scene/ui/SurvivalTutorialLayout.h"
#include "ui/PopupSettingInGame.h"

namespace vyr {

namespace {

using namespace home_metrics;
using popup_card::CardButton;

constexpr float FIRST_ROW_Y = 370.0f;
constexpr float FIRST_BUTTON_Y = -50.0f;
constexpr float BUTTON_SPACING = 170.0f;

}  // namespace

PopupSettingInGame* BuildInGameMenu(SceneObject& root) {
    const HomeSprites& art = HomeSprites::Get();
    auto* menu = root.AddComponent<PopupSettingInGame>();
    SceneObject& card = popup_card::Build(root, *menu, art.menuPanel, MENU_PANEL, art.menuTitle);
    popup_card::BuildSettingRows(card, FIRST_ROW_Y);
    // Button centres step down from the card's centre by BUTTON_SPACING: -50, then -220, then
    // -390.
    menu->continueButton =
        CardButton(card, "MenuBtnResume", {0.0f, FIRST_BUTTON_Y}, art.resumeButton);
    menu->replayButton = CardButton(card, "MenuBtnReplay", {0.0f, FIRST_BUTTON_Y - BUTTON_SPACING},
                                    art.replayButton);
    menu->homeBtn = CardButton(card, "MenuBtnHome", {0.0f, FIRST_BUTTON_Y - 2.0f * BUTTON_SPACING},
                               art.homeButton);
    menu->btnClose = popup_card::CloseButton(card, "MenuBtnClose", MENU_PANEL);
    // Placed 36 units in from the left and top edges, so it follows the corner if MENU_PANEL
    // changes size.
    menu->howToPlayButton = CardButton(card, "MenuBtnHowToPlay",
                                       {-MENU_PANEL.x * 0.5f + 36.0f, MENU_PANEL.y * 0.5f - 36.0f},
                                       HowToPlayButtonSprite());

    root.SetActive(false);
    return menu;
}

// The template needs only the effect on the root, so the returned pointer is dropped here.
Template InGameMenuTemplate() {
    return {"PopupSettingInGame", [](SceneObject& root) { BuildInGameMenu(root); }};
}

}  // namespace vyr
