/*
 * Lays out the quit question on the shared popup card and wires its two picture buttons to
 * PopupQuitConfirm. The template wraps the same builder under a name, for code that creates the
 * popup from a Template.
 */
#include "scene/ui/QuitConfirmLayout.h"

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/PopupCardLayout.h"
#include "scene/ui/UiNodes.h"
#include "ui/PopupQuitConfirm.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

constexpr float QUESTION_Y = 50.0f;
constexpr float QUESTION_FONT = 64.0f;
constexpr float BUTTON_Y = -150.0f;
constexpr float BUTTON_X = 175.0f;

}  // namespace

PopupQuitConfirm* BuildQuitConfirm(SceneObject& root) {
    const HomeSprites& art = HomeSprites::Get();
    // Added before the card, because popup_card::Build writes the backdrop and card into it.
    auto* popup = root.AddComponent<PopupQuitConfirm>();
    SceneObject& card = popup_card::Build(root, *popup, art.quitPanel, QUIT_PANEL, art.quitTitle);
    TextNode(card, "Question", CENTER, {0.0f, QUESTION_Y}, {QUIT_PANEL.x, 100.0f}, "Quit the game?",
             QUESTION_FONT, palette::TEXT_DARK);
    popup->btnQuit = popup_card::CardButton(card, "QuitBtnYes", {-BUTTON_X, BUTTON_Y}, art.quitYes);
    // "No" doubles as the close button, so this card gets no round one.
    popup->btnClose = popup_card::CardButton(card, "QuitBtnNo", {BUTTON_X, BUTTON_Y}, art.quitNo);

    // Hidden last, once every piece is in place.
    root.SetActive(false);
    return popup;
}

Template QuitConfirmTemplate() {
    return {"PopupQuitConfirm", [](SceneObject& root) { BuildQuitConfirm(root); }};
}

}  // namespace vyr
