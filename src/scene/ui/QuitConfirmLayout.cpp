#include "scene/ui/QuitConfirmLayout.h"

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/PopupQuitConfirm.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

constexpr float TITLE_Y = QUIT_PANEL.y * 0.5f - 6.0f;
constexpr float QUESTION_Y = 50.0f;
constexpr float QUESTION_FONT = 64.0f;
constexpr float BUTTON_Y = -150.0f;
constexpr float BUTTON_X = 175.0f;

Button* CardButton(SceneObject& card, const char* name, float x, const Sprite& sprite) {
    Image* image = NativeImage(card, name, CENTER, {x, BUTTON_Y}, sprite);
    auto* button = image->Owner().AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
}

}  // namespace

PopupQuitConfirm* BuildQuitConfirm(SceneObject& root) {
    const HomeSprites& art = HomeSprites::Get();
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* popup = root.AddComponent<PopupQuitConfirm>();

    SceneObject* dim = Stretch(root, "BlackPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    popup->blackPanel = dim;
    Image* panel = NativeImage(root, "MainPanel", CENTER, {}, art.quitPanel);
    popup->mainPanel = &panel->Owner();
    SceneObject& card = panel->Owner();
    NativeImage(card, "Title", CENTER, {0.0f, TITLE_Y}, art.quitTitle)->raycastTarget = false;
    TextNode(card, "Question", CENTER, {0.0f, QUESTION_Y}, {QUIT_PANEL.x, 100.0f}, "Quit the game?",
             QUESTION_FONT, palette::TEXT_DARK);
    popup->btnQuit = CardButton(card, "QuitBtnYes", -BUTTON_X, art.quitYes);
    popup->btnClose = CardButton(card, "QuitBtnNo", BUTTON_X, art.quitNo);

    root.SetActive(false);
    return popup;
}

Template QuitConfirmTemplate() {
    return {"PopupQuitConfirm", [](SceneObject& root) { BuildQuitConfirm(root); }};
}

}  // namespace vyr
