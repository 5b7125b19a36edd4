/*
 * Builds the win screen: a fading card with a trophy in front of light rays, a line of praise and
 * a button to go on. The button is the one part stored in ScreenLevelWin, because the rest of the
 * card is fixed.
 */
#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/ResultSprites.h"
#include "ui/ScreenLevelWin.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

constexpr float EMBLEM_Y = 120.0f;
constexpr float CAPTION_Y = -90.0f;
constexpr float CAPTION_FONT = 48.0f;
constexpr float NEXT_Y = -262.0f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

ScreenLevelWin* BuildScreenLevelWin(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* screen = root.AddComponent<ScreenLevelWin>();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    SceneObject* card = Card(root, art.winCard);
    Ribbon(*card, art.titleWin, WIN_CARD.y);
    // Added before the trophy, so the rays lie behind it, and centred on the same EMBLEM_Y; move
    // both together. The alpha is written as a byte: 0xB0 is 176, and 176 / 255 is about 0.69.
    LightRays(*card, {0.0f, EMBLEM_Y}, WIN_CARD.x * 0.7f,
              palette::SUNSHINE.WithAlpha(0xB0 / 255.0f));
    Picture(*card, "Trophy", {0.0f, EMBLEM_Y}, art.trophy);
    Caption(*card, "Caption", {0.0f, CAPTION_Y}, {WIN_CARD.x - 80.0f, 70.0f}, "Well played!",
            CAPTION_FONT, palette::TEXT_DARK);
    screen->btnNext = PictureButton(*card, "BtnNext", {0.0f, NEXT_Y}, art.nextButton);
    root.SetActive(false);
    return screen;
}

}  // namespace vyr
