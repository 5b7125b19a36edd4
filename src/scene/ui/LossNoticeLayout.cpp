/*
 * Builds the notice shown when the box is full: a dimmed backdrop and a panel with a title, the
 * score and a restart button. It works directly with the `ui_nodes` helpers and `HudSprites`, and
 * stores the backdrop, panel, score label and button in `LossNotice`. The root is left inactive.
 */
#include "scene/ui/LossNoticeLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HudMetrics.h"
#include "scene/ui/HudSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/LossNotice.h"
#include "ui/art/HudPalette.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace hud_metrics;

constexpr float TITLE_Y = 190.0f;
constexpr float TITLE_FONT = 76.0f;
constexpr float CAPTION_Y = 70.0f;
constexpr float SCORE_Y = -20.0f;
constexpr float SCORE_FONT = 104.0f;
constexpr float BUTTON_Y = -190.0f;
constexpr float BUTTON_FONT = 56.0f;

}  // namespace

LossNotice* BuildLossNotice(SceneObject& root) {
    const HudSprites& art = HudSprites::Get();
    // The root may come with a `RectTransform` already, so one is added just when it is absent;
    // the next line relies on it.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* notice = root.AddComponent<LossNotice>();

    // Created before the panel, so that the dimming lies behind the card.
    SceneObject* dim = Stretch(root, "BlackPanel");
    ColorImage(*dim, hud::DIM_OVERLAY);
    notice->blackPanel = dim;

    Image* panel = NativeImage(root, "MainPanel", CENTER, {}, art.noticePanel);
    notice->mainPanel = &panel->Owner();
    // The texts and the button become children of the panel, so their offsets count from its
    // centre and they follow it when it moves or is hidden.
    SceneObject& card = panel->Owner();
    TextNode(card, "Title", CENTER, {0.0f, TITLE_Y}, {NOTICE_PANEL.x, 100.0f}, "Out of room!",
             TITLE_FONT, hud::TEXT_DARK);
    TextNode(card, "Caption", CENTER, {0.0f, CAPTION_Y}, {NOTICE_PANEL.x, 60.0f}, "SCORE", 40.0f,
             hud::TEXT_SOFT);
    notice->scoreText = TextNode(card, "Score", CENTER, {0.0f, SCORE_Y}, {NOTICE_PANEL.x, 120.0f},
                                 "0", SCORE_FONT, hud::TEXT_DARK);
    Image* restart = NativeImage(card, "BtnRestart", CENTER, {0.0f, BUTTON_Y}, art.noticeButton);
    TextNode(restart->Owner(), "Text", CENTER, {0.0f, 4.0f}, NOTICE_BUTTON, "RESTART", BUTTON_FONT,
             hud::TEXT_LIGHT);
    notice->btnRestart = restart->Owner().AddComponent<Button>();

    root.SetActive(false);
    return notice;
}

// The template's build has no use for the returned pointer, so it is dropped.
Template LossNoticeTemplate() {
    return {"LossNotice", [](SceneObject& root) { BuildLossNotice(root); }};
}

}  // namespace vyr
