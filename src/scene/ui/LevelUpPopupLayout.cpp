/*
 * Builds the level-up popup: a faded-in card with a star that carries the new level's number, a
 * fixed caption and one button to close it. The component receives only the number's label and the
 * button, since nothing else on the card changes.
 */
#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/ResultSprites.h"
#include "ui/PopupLevelUp.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

// Offsets run from the card's centre, positive upwards.
constexpr float STAR_Y = 96.0f;
constexpr float LEVEL_FONT = 96.0f;
constexpr float CAPTION_Y = -112.0f;
constexpr float CAPTION_FONT = 44.0f;
constexpr float CLOSE_Y = -244.0f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

PopupLevelUp* BuildPopupLevelUp(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupLevelUp>();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    SceneObject* card = Card(root, art.levelUpCard);
    Ribbon(*card, art.titleLevelUp, LEVEL_UP_CARD.y);
    Image* star = Picture(*card, "Star", {0.0f, STAR_Y}, art.star);
    // Decoration, so it takes no presses.
    star->raycastTarget = false;
    // A child of the star, so the two stay together: 8 units below the star's centre is y = 88 on
    // the card. The "2" is a starting text, replaced through levelupTmp.
    popup->levelupTmp = Caption(star->Owner(), "Level", {0.0f, -8.0f}, {EMBLEM, EMBLEM}, "2",
                                LEVEL_FONT, palette::TEXT_DARK);
    Caption(*card, "Caption", {0.0f, CAPTION_Y}, {LEVEL_UP_CARD.x - 80.0f, 70.0f},
            "A new level is yours!", CAPTION_FONT, palette::TEXT_SOFT);
    popup->closeButton = PictureButton(*card, "BtnClose", {0.0f, CLOSE_Y}, art.okButton);
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
