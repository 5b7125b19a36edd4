/*
 * Builds the two tutorial overlays over the in-game screen and hands them to the
 * TutorialController. Each step is a full-size object that starts inactive, holding pictures and a
 * caption pill; activating that object is enough to show the whole step. The pictures are painted
 * once and shared, and they ignore touches so that the game below can still be played.
 */
#include "scene/ui/TutorialOverlayLayout.h"

#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TutorialArt.h"
#include "gameplay/tutorial/TutorialController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/UiNodes.h"
#include "ui/HintMotion.h"

namespace vyr {

namespace {

using namespace ui_nodes;

// Canvas units from the centre of the 1080 x 1920 reference, y up: the held fruit hangs at
// about y = 360, the container's rim at about y = 300.
constexpr float HAND_Y = 110.0f;
constexpr float HAND_HEIGHT = 230.0f;
constexpr float HAND_SWING = 210.0f;
constexpr float ARROWS_Y = 150.0f;
constexpr float ARROWS_WIDTH = 620.0f;
constexpr float CAPTION_Y = -90.0f;
// Also the size of the label inside the pill, so the caption is centred on the panel.
constexpr Vec2 CAPTION_PANEL{840.0f, 112.0f};
constexpr float CAPTION_FONT = 46.0f;
constexpr float WORD_Y = 80.0f;
constexpr float WORD_HEIGHT = 190.0f;
constexpr float RAYS_SIZE = 620.0f;
// Used here in place of result_parts::RAYS_TINT, and a little more opaque: alpha 0xB0 against
// 0xA0.
constexpr Color RAYS_TINT = Color::Rgba8(0xFF, 0xD8, 0x5A, 0xB0);

struct TutorialSprites {
    Sprite hand;
    Sprite arrows;
    Sprite word;
    Sprite captionPanel;

    static const TutorialSprites& Get() {
        static const TutorialSprites sprites = [] {
            TutorialSprites s;
            s.hand = SpriteOf(tutorial_art::DrawPointingHand(HAND_HEIGHT));
            s.arrows = SpriteOf(tutorial_art::DrawSlideArrows(ARROWS_WIDTH));
            s.word = SpriteOf(tutorial_art::DrawCheerWord("MERGE!", WORD_HEIGHT));
            hud::PanelStyle pill;
            pill.size = CAPTION_PANEL;
            // Half the height, 112 * 0.5 = 56, turns the short ends into full half circles.
            pill.radius = CAPTION_PANEL.y * 0.5f;
            pill.top = palette::PANEL_FILL;
            pill.bottom = palette::PANEL_FILL_LOW;
            pill.edge = palette::PANEL_EDGE;
            pill.edgeWidth = 4.0f;
            pill.shadow = palette::PANEL_SHADOW;
            pill.gloss = 0.4f;
            s.captionPanel = SpriteOf(hud::DrawPanel(pill));
            return s;
        }();
        return sprites;
    }
};

// The overlays lie above the playing field, and a picture that caught touches would block the very
// drag the player is being shown.
Image* Piece(SceneObject& parent, const char* name, Vec2 position, const Sprite& sprite) {
    Image* image = result_parts::Picture(parent, name, position, sprite);
    image->raycastTarget = false;
    return image;
}

void CaptionPill(SceneObject& parent, float y, const char* text) {
    Image* panel = Piece(parent, "CaptionPanel", {0.0f, y}, TutorialSprites::Get().captionPanel);
    result_parts::Caption(panel->Owner(), "Caption", {}, CAPTION_PANEL, text, CAPTION_FONT,
                          palette::TEXT_DARK);
}

// Switched off before its children are added, so a step under construction is not shown. The
// controller's pointer is then what turns it on.
SceneObject* Overlay(SceneObject& parent, const char* name) {
    SceneObject* overlay = Stretch(parent, name);
    overlay->SetActive(false);
    return overlay;
}

// The arrows are added before the hand, so the hand passes in front of them.
SceneObject* BuildStep1(SceneObject& parent) {
    const TutorialSprites& art = TutorialSprites::Get();
    SceneObject* step = Overlay(parent, "TutorialStep1");
    Piece(*step, "Arrows", {0.0f, ARROWS_Y}, art.arrows);
    Image* hand = Piece(*step, "Hand", {0.0f, HAND_Y}, art.hand);
    auto* motion = hand->Owner().AddComponent<HintMotion>();
    motion->swing = HAND_SWING;
    motion->bob = 18.0f;
    CaptionPill(*step, CAPTION_Y, "Slide to aim, let go to drop!");
    return step;
}

SceneObject* BuildStep2(SceneObject& parent) {
    const TutorialSprites& art = TutorialSprites::Get();
    SceneObject* step = Overlay(parent, "TutorialStep2");
    // Shares the word's centre and comes first, so the burst lies behind the letters.
    result_parts::LightRays(*step, {0.0f, WORD_Y}, RAYS_SIZE, RAYS_TINT);
    Image* word = Piece(*step, "Word", {0.0f, WORD_Y}, art.word);
    // Keeps the motion's default values, unlike the hand in step 1, which sets its own swing and
    // bob.
    word->Owner().AddComponent<HintMotion>();
    // Derived from the word so that the pill follows it when it moves or grows: 80 - 95 - 110 =
    // -125. The pill's top is then at -69, 54 below the word's lower edge at -15.
    CaptionPill(*step, WORD_Y - WORD_HEIGHT * 0.5f - 110.0f, "Two alike make a bigger fruit!");
    return step;
}

}  // namespace

void BuildTutorialOverlays(SceneObject& inGameScreen, TutorialController& tutorial) {
    // This parent stays active, so each step's visibility depends on its own flag and on the
    // in-game screen. Calling the function again would add a second set and repoint the controller
    // to it.
    SceneObject* overlays = Stretch(inGameScreen, "TutorialOverlays");
    tutorial.tutorialStep1 = BuildStep1(*overlays);
    tutorial.tutorialStep2 = BuildStep2(*overlays);
}

}  // namespace vyr
