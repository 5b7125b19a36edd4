/*
 * Builds three popups about the helpers: one introducing the bomb, one introducing the shape
 * change, and a story card listing four helpers with a play button. The two introductions share
 * IntroCard, which does the layout and writes the OK button into the popup's field, so the popup
 * component has to exist before it is called. The story card is laid out on its own, with one
 * picture and one line of text per row. All three roots are left inactive.
 */
#include <array>

#include "art/PanelPalette.h"
#include "gameplay/HelperType.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/BoosterScreensLayout.h"
#include "scene/ui/BoosterSprites.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/HudSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultSprites.h"
#include "ui/PopupHelperBomb.h"
#include "ui/PopupHelperChange.h"
#include "ui/PopupStoryTutHelper.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

constexpr Vec2 INTRO_CARD = BoosterSprites::HELPER_INTRO_CARD;
constexpr float EMBLEM_Y = 130.0f;
constexpr float EMBLEM_SCALE = 1.3f;
constexpr float TEXT_Y = -110.0f;
constexpr float TEXT_FONT = 42.0f;
constexpr float OK_Y = -290.0f;
constexpr float FADE_SECONDS = 0.25f;

// The story card: one row per helper.
constexpr float ROW_TOP = 250.0f;
// Rows go downwards from ROW_TOP: 250, 120, -10 and -140 for the four helpers.
constexpr float ROW_SPACING = 130.0f;
constexpr float ROW_ICON_X = -300.0f;
constexpr float ROW_ICON_SCALE = 0.55f;
constexpr float ROW_TEXT_X = 60.0f;
constexpr float ROW_FONT = 38.0f;

/// The card every first-time helper screen shares: backdrop, card, ribbon, the helper's face in
/// a burst of light, the line on what it does and "GREAT!". Returns the card.
SceneObject* IntroCard(SceneObject& root, const Sprite& face, const char* text, Button** ok) {
    const BoosterSprites& art = BoosterSprites::Get();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    SceneObject* card = Card(root, art.helperIntroCard);
    Ribbon(*card, art.titleNewHelper, INTRO_CARD.y);
    // The rays are created before the face, so the face is drawn on top of them; both sit at
    // EMBLEM_Y and have to move together.
    LightRays(*card, {0.0f, EMBLEM_Y}, RAYS * 0.6f, RAYS_TINT);
    Image* icon = Picture(*card, "HelperFace", {0.0f, EMBLEM_Y}, face);
    icon->raycastTarget = false;
    // The face is a shared sprite, so it is enlarged through its transform; the picture itself
    // stays as painted.
    icon->Owner().transform.SetLocalScale({EMBLEM_SCALE, EMBLEM_SCALE, 1.0f});
    Caption(*card, "HelperText", {0.0f, TEXT_Y}, {INTRO_CARD.x - 100.0f, 140.0f}, text, TEXT_FONT,
            palette::TEXT_DARK);
    *ok = PictureButton(*card, "BtnOk", {0.0f, OK_Y}, ResultSprites::Get().okButton);
    return card;
}

}  // namespace

PopupHelperBomb* BuildPopupHelperBomb(SceneObject& root) {
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupHelperBomb>();
    // HudSprites fills helperAvailable for indices 0 to 3, so a type used as an index must have a
    // value in that range.
    const Sprite& bomb = HudSprites::Get().helperAvailable[std::size_t(HelperType::Bomb)];
    IntroCard(root, bomb, "The Bomb pops any fruit you pick!", &popup->okButton);
    // Above the card: it flies out of it to the in-game button.
    popup->flyingHelper = Picture(root, "FlyingHelper", {}, bomb);
    popup->flyingHelper->raycastTarget = false;
    // Hidden at first; the popup keeps the Image pointer, through which it can be shown for the
    // flight.
    popup->flyingHelper->Owner().SetActive(false);
    root.SetActive(false);
    return popup;
}

PopupHelperChange* BuildPopupHelperChange(SceneObject& root) {
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupHelperChange>();
    IntroCard(root, BoosterSprites::Get().changeShapeFace,
              "Change Shape gives your fruits a new box!", &popup->okButton);
    root.SetActive(false);
    return popup;
}

PopupStoryTutHelper* BuildPopupStoryTutHelper(SceneObject& root) {
    const BoosterSprites& art = BoosterSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupStoryTutHelper>();
    // Unlike the introductions, this popup keeps its backdrop and card in fields of its own.
    popup->blackPanel = Backdrop(root);
    SceneObject* card = Card(root, art.addHelperCard);
    popup->mainPanel = card;
    Ribbon(*card, art.titleHelpers, BoosterSprites::ADD_HELPER_CARD.y);
    // Half the card's size reaches its top right corner from the centre; taking 40 off each axis
    // puts the button just inside it.
    const Vec2 closeAt{BoosterSprites::ADD_HELPER_CARD.x * 0.5f - 40.0f,
                       BoosterSprites::ADD_HELPER_CARD.y * 0.5f - 40.0f};
    popup->btnClose = PictureButton(*card, "BtnClose", closeAt, HomeSprites::Get().closeButton);
    struct Row {
        HelperType type;
        const char* text;
    };
    const std::array<Row, 4> rows{{{HelperType::Bomb, "Bomb: pop a fruit you pick"},
                                   {HelperType::Clear, "Clear: sweep the small fruits away"},
                                   {HelperType::Upgrade, "Upgrade: a fruit becomes the next"},
                                   {HelperType::Shake, "Shake: tilt the box, fruits jump"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = ROW_TOP - float(i) * ROW_SPACING;
        // The picture is named after its helper, while the text beside it is named by row index,
        // "Text0" to "Text3".
        Image* icon = Picture(*card, std::string(HelperTypeName(rows[i].type)), {ROW_ICON_X, y},
                              HudSprites::Get().helperAvailable[std::size_t(rows[i].type)]);
        icon->raycastTarget = false;
        icon->Owner().transform.SetLocalScale({ROW_ICON_SCALE, ROW_ICON_SCALE, 1.0f});
        Caption(*card, "Text" + std::to_string(i), {ROW_TEXT_X, y}, {600.0f, 80.0f}, rows[i].text,
                ROW_FONT, palette::TEXT_DARK);
    }
    // Minus half the height is the card's bottom edge, so the button sits 140 units above it
    // whatever the card's height.
    popup->playButton =
        PictureButton(*card, "BtnPlay", {0.0f, -BoosterSprites::ADD_HELPER_CARD.y * 0.5f + 140.0f},
                      art.playButton);
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
