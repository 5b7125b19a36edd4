/*
 * Builds the popup that presents a new fruit, with one button to get another and a text button to
 * decline. The fruit is not known at build time, so the picture, the name and the offer line start
 * empty and are stored in PopupNewFruitPop for filling in. The light rays are created before the
 * icon and therefore lie behind it.
 */
#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/ResultSprites.h"
#include "ui/PopupNewFruitPop.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

// Shared by the rays and the icon, which keeps the fruit in the middle of the burst.
constexpr float ICON_Y = 200.0f;
constexpr float ICON_MAX = 300.0f;
constexpr float NAME_Y = -58.0f;
constexpr float NAME_FONT = 88.0f;
constexpr float ONE_MORE_Y = -158.0f;
constexpr float ONE_MORE_FONT = 42.0f;
constexpr float GET_Y = -296.0f;
constexpr float DECLINE_Y = -444.0f;
constexpr float DECLINE_FONT = 46.0f;
constexpr Vec2 DECLINE_SIZE{420.0f, 90.0f};
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

PopupNewFruitPop* BuildPopupNewFruitPop(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupNewFruitPop>();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    SceneObject* card = Card(root, art.fruitCard);
    Ribbon(*card, art.titleNewFruit, FRUIT_CARD.y);
    LightRays(*card, {0.0f, ICON_Y}, RAYS * 0.8f, RAYS_TINT);
    // With an empty sprite there is no picture size to go by, so the component is given ICON_MAX
    // as the limit for whichever fruit it shows later.
    popup->iconFruit = Picture(*card, "IconFruit", {0.0f, ICON_Y}, Sprite{});
    popup->iconFruit->raycastTarget = false;
    popup->iconMaxSize = ICON_MAX;
    popup->nameFruitTMP =
        Caption(*card, "FruitName", {0.0f, NAME_Y}, {FRUIT_CARD.x - 60.0f, 110.0f}, "", NAME_FONT,
                palette::TEXT_DARK);
    popup->onemoreTMP = Caption(*card, "OneMore", {0.0f, ONE_MORE_Y}, {FRUIT_CARD.x - 60.0f, 64.0f},
                                "", ONE_MORE_FONT, palette::TEXT_SOFT);
    // The decline button below is 148 units lower, at -444 against -296.
    popup->claimOneMore = PictureButton(*card, "BtnOneMore", {0.0f, GET_Y}, art.getButton);
    popup->nothanksButton = TextButton(*card, "BtnNoThanks", {0.0f, DECLINE_Y}, DECLINE_SIZE,
                                       "No thanks", DECLINE_FONT);
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
