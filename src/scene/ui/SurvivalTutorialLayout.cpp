/*
 * Builds the how-to-play popup and paints the few pictures that belong to it alone. The builder
 * sets up root, transitions and popup component, then the backdrop, the card and one numbered row
 * for each entry of LINES. Card and close button are borrowed from the booster and home sprites,
 * while the ribbon, number discs and "?" button are painted together on first use.
 */
#include "scene/ui/SurvivalTutorialLayout.h"

#include <array>
#include <string>

#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "art/TutorialArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/BoosterSprites.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/UiNodes.h"
#include "ui/PopupSurvivalTutorial.h"

namespace vyr {

namespace {

using namespace result_parts;

constexpr Vec2 CARD = BoosterSprites::ADD_HELPER_CARD;
constexpr float ROW_TOP = 230.0f;
constexpr float ROW_SPACING = 175.0f;
constexpr float ROW_DISC_X = -315.0f;
constexpr float ROW_DISC = 92.0f;
// The text box spans 75 - 315 = -240 to 390. The disc's right edge is at -315 + 46 = -269, which
// leaves 29 between them.
constexpr float ROW_TEXT_X = 75.0f;
constexpr Vec2 ROW_TEXT{630.0f, 140.0f};
constexpr float ROW_FONT = 38.0f;
constexpr float HOW_TO_PLAY_BUTTON = 96.0f;
constexpr float FADE_SECONDS = 0.25f;

// The length of this array sets the number of discs and rows. A fifth line would be centred at 230
// - 4 * 175 = -470, so check it against the card's height before adding one.
constexpr std::array<const char*, 4> LINES{{
    "Slide along the top and let go to drop a fruit.",
    "Two fruits alike merge into the next, bigger one.",
    "Merges in a row make combos worth extra points.",
    "A fruit that stays above the red line ends the game.",
}};

struct SurvivalTutorialSprites {
    Sprite title;
    std::array<Sprite, LINES.size()> numbers;
    Sprite howToPlay;

    static const SurvivalTutorialSprites& Get() {
        // Painted on the first call and kept, so the references handed out stay valid while the
        // program runs.
        static const SurvivalTutorialSprites sprites = [] {
            SurvivalTutorialSprites s;
            s.title = ui_nodes::SpriteOf(
                result_art::DrawRibbonTitle("HOW TO PLAY", result_metrics::RIBBON));
            for (std::size_t i = 0; i < LINES.size(); ++i) {
                // The index counts from 0 and the discs from 1, so numbers[0] shows "1".
                s.numbers[i] = ui_nodes::SpriteOf(
                    tutorial_art::DrawSymbolDisc(std::to_string(i + 1), ROW_DISC, palette::BLUE));
            }
            s.howToPlay = ui_nodes::SpriteOf(
                tutorial_art::DrawSymbolDisc("?", HOW_TO_PLAY_BUTTON, palette::BLUE));
            return s;
        }();
        return sprites;
    }
};

}  // namespace

const Sprite& HowToPlayButtonSprite() {
    // Asking for this sprite first paints the title and number discs too, since they share one
    // set.
    return SurvivalTutorialSprites::Get().howToPlay;
}

PopupSurvivalTutorial* BuildPopupSurvivalTutorial(SceneObject& root) {
    const SurvivalTutorialSprites& art = SurvivalTutorialSprites::Get();
    StretchRoot(root);
    FadeTransitions(root, FADE_SECONDS);
    auto* popup = root.AddComponent<PopupSurvivalTutorial>();
    // The backdrop fills the screen behind the card, so giving it a Button makes a touch beside
    // the card count as a press.
    popup->backgroundButton = Backdrop(root)->AddComponent<Button>();
    SceneObject* card = Card(root, BoosterSprites::Get().addHelperCard);
    Ribbon(*card, art.title, CARD.y);
    popup->closeButton =
        PictureButton(*card, "BtnClose", {CARD.x * 0.5f - 40.0f, CARD.y * 0.5f - 40.0f},
                      HomeSprites::Get().closeButton);
    for (std::size_t i = 0; i < LINES.size(); ++i) {
        // The rows fall at 230, 55, -120 and -295. Text boxes are 140 high, so 35 stays free
        // between neighbours.
        const float y = ROW_TOP - float(i) * ROW_SPACING;
        Picture(*card, "Number" + std::to_string(i + 1), {ROW_DISC_X, y}, art.numbers[i])
            ->raycastTarget = false;
        Label* line = Caption(*card, "Line" + std::to_string(i + 1), {ROW_TEXT_X, y}, ROW_TEXT,
                              LINES[i], ROW_FONT, palette::TEXT_DARK);
        // Lets a long sentence break inside its 630-wide box instead of running past the card.
        line->horizontalOverflow = HorizontalWrapMode::Wrap;
        line->alignment = TextAnchor::MiddleLeft;
    }
    // Left inactive until something opens it.
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
