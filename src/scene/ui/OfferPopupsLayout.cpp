/*
 * Builds two offer popups on one shared card: a rapid start with a fixed cloud picture, and a
 * lucky gift whose fruit is filled in later. Each builder stretches the root and adds its own
 * component, then lets OfferCard add the fade, the backdrop and the common parts. OfferCard knows
 * nothing of the popup types, so it returns its two buttons in OfferParts and the builder stores
 * them. The picture and the accepting button are added last, on top of the shared rays.
 */
#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/BoosterScreensLayout.h"
#include "scene/ui/BoosterSprites.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "ui/PopupLuckyGift.h"
#include "ui/PopupRapidBoost.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

constexpr Vec2 CARD = BoosterSprites::OFFER_CARD;
// 40 units in from the right and top edges of the card, derived from its size so that the button
// keeps to the corner.
constexpr Vec2 CLOSE_AT{CARD.x * 0.5f - 40.0f, CARD.y * 0.5f - 40.0f};
constexpr float EMBLEM_Y = 170.0f;
constexpr float ICON_MAX = 260.0f;
constexpr float TEXT_Y = -70.0f;
constexpr float TEXT_FONT = 46.0f;
constexpr float GET_Y = -230.0f;
constexpr float DECLINE_Y = -375.0f;
constexpr float DECLINE_FONT = 46.0f;
constexpr Vec2 DECLINE_SIZE{420.0f, 90.0f};
constexpr float FADE_SECONDS = 0.25f;

// Carries the shared card's parts back to the builder. The pointers do not own anything: the
// objects belong to the tree under the root.
struct OfferParts {
    SceneObject* card = nullptr;
    Button* close = nullptr;
    Button* decline = nullptr;
};

/// The card both offers share: backdrop, card with its ribbon and close button, light rays
/// behind the emblem, the line on what is offered and "No thanks".
OfferParts OfferCard(SceneObject& root, const Sprite& title, const char* text) {
    const BoosterSprites& art = BoosterSprites::Get();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    OfferParts parts;
    parts.card = Card(root, art.offerCard);
    Ribbon(*parts.card, title, CARD.y);
    parts.close = PictureButton(*parts.card, "BtnClose", CLOSE_AT, HomeSprites::Get().closeButton);
    LightRays(*parts.card, {0.0f, EMBLEM_Y}, RAYS * 0.7f, RAYS_TINT);
    Caption(*parts.card, "OfferText", {0.0f, TEXT_Y}, {CARD.x - 100.0f, 130.0f}, text, TEXT_FONT,
            palette::TEXT_DARK);
    parts.decline = TextButton(*parts.card, "BtnNoThanks", {0.0f, DECLINE_Y}, DECLINE_SIZE,
                               "No thanks", DECLINE_FONT);
    return parts;
}

}  // namespace

// The cloud never changes, so the component gets no pointer to it, only the three buttons.
PopupRapidBoost* BuildPopupRapidBoost(SceneObject& root) {
    const BoosterSprites& art = BoosterSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupRapidBoost>();
    // The root must be stretched before this, since OfferCard does not do it.
    OfferParts parts = OfferCard(root, art.titleRapidStart, "Start with a box full of fruits!");
    Picture(*parts.card, "Cloud", {0.0f, EMBLEM_Y}, art.rainCloud)->raycastTarget = false;
    popup->getRapidStartBtn =
        PictureButton(*parts.card, "BtnGetRapid", {0.0f, GET_Y}, art.rapidButton);
    popup->closeButton = parts.close;
    popup->noThanksButton = parts.decline;
    root.SetActive(false);
    return popup;
}

// Differs from the rapid start in its picture: the fruit icon is empty at first and is stored in
// the component together with its size limit of 260 units.
PopupLuckyGift* BuildPopupLuckyGift(SceneObject& root) {
    const BoosterSprites& art = BoosterSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupLuckyGift>();
    OfferParts parts = OfferCard(root, art.titleLuckyGift, "Drop this fruit next!");
    popup->iconFruit = Picture(*parts.card, "IconFruit", {0.0f, EMBLEM_Y}, Sprite{});
    popup->iconFruit->raycastTarget = false;
    popup->iconMaxSize = ICON_MAX;
    popup->claimOneMore =
        PictureButton(*parts.card, "BtnClaimGift", {0.0f, GET_Y}, art.claimGiftButton);
    // Closing and declining stay two separate buttons, and both fields need setting in each
    // builder.
    popup->closeButton = parts.close;
    popup->noThanksButton = parts.decline;
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
