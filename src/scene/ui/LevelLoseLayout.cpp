/*
 * Builds two panels for a lost round: a game-over popup with the scores, and a screen offering to
 * continue or retry. Both use the same card picture and emblem, and both follow the same course:
 * stretch the root, add the component, build backdrop and card, store the changing parts in the
 * component, switch the root off. They differ in their transitions: the screen gets a fade on its
 * root, while the popup is handed its backdrop and card as separate objects.
 */
#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/HudSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/ResultSprites.h"
#include "ui/PopupLevelLose.h"
#include "ui/ScreenLevelLose.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

// The game-over popup, from the card's centre.
constexpr float EMBLEM_Y = 210.0f;
// The offsets below step down the card from its centre: caption 58, score -40, best score -150,
// button -292.
constexpr float SCORE_CAPTION_Y = 58.0f;
constexpr float SCORE_Y = -40.0f;
constexpr float SCORE_FONT = 128.0f;
constexpr float BEST_Y = -150.0f;
constexpr float BEST_FONT = 32.0f;
constexpr float NEXT_Y = -292.0f;
// The lose screen.
constexpr float PROMPT_Y = 40.0f;
constexpr float CONTINUE_Y = -112.0f;
constexpr float RETRY_Y = -290.0f;
constexpr float CAPTION_FONT = 42.0f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

// Texts and button are children of the card, so moving or scaling mainPanel carries them along
// while the backdrop stays put.
PopupLevelLose* BuildPopupLevelLose(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupLevelLose>();
    popup->blackPanel = Backdrop(root);
    SceneObject* card = Card(root, art.loseCard);
    popup->mainPanel = card;
    Ribbon(*card, art.titleGameOver, LOSE_CARD.y);
    Picture(*card, "Emblem", {0.0f, EMBLEM_Y}, art.heart);
    Caption(*card, "ScoreCaption", {0.0f, SCORE_CAPTION_Y}, {LOSE_CARD.x, 60.0f}, "SCORE", 44.0f,
            palette::TEXT_SOFT);
    popup->scoreText = Caption(*card, "Score", {0.0f, SCORE_Y}, {LOSE_CARD.x, 150.0f}, "0",
                               SCORE_FONT, palette::TEXT_DARK);
    // Uses the HUD's own pill picture, so the best score looks the same here as during play.
    Image* best = Picture(*card, "BestPill", {0.0f, BEST_Y}, HudSprites::Get().bestPill);
    best->raycastTarget = false;
    // Placed relative to the pill, not the card, so the text follows when BEST_Y changes.
    popup->bestScoreText = Caption(best->Owner(), "Best", {0.0f, 2.0f}, {300.0f, 56.0f}, "BEST: 0",
                                   BEST_FONT, Color::White());
    popup->nextButton = PictureButton(*card, "BtnNext", {0.0f, NEXT_Y}, art.nextButton);
    root.SetActive(false);
    return popup;
}

// Keeps pointers to the two buttons only; the prompt is fixed text that the component never
// receives.
ScreenLevelLose* BuildScreenLevelLose(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* screen = root.AddComponent<ScreenLevelLose>();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    SceneObject* card = Card(root, art.loseCard);
    Ribbon(*card, art.titleOutOfRoom, LOSE_CARD.y);
    Picture(*card, "Emblem", {0.0f, EMBLEM_Y}, art.heart);
    // The box is 80 units narrower than the card, which leaves a margin of 40 on each side.
    Caption(*card, "Prompt", {0.0f, PROMPT_Y}, {LOSE_CARD.x - 80.0f, 70.0f},
            "Keep your fruits with a video?", CAPTION_FONT, palette::TEXT_SOFT);
    screen->btnContinue =
        PictureButton(*card, "BtnContinue", {0.0f, CONTINUE_Y}, art.continueButton);
    screen->btnRetry = PictureButton(*card, "BtnRetry", {0.0f, RETRY_Y}, art.retryButton);
    root.SetActive(false);
    return screen;
}

}  // namespace vyr
