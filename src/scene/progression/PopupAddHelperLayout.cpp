/*
 * Assembles the popup that offers one more helper and connects its parts to the PopupAddHelper
 * component. Positions are measured from the card's centre, and the pictures come from shared
 * sprite sets. BuildPopupAddHelper returns the component to direct callers, while the template
 * wraps the same build and drops the result. The root is switched off once everything is in place.
 */
#include "scene/progression/PopupAddHelperLayout.h"

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/PopupAddHelper.h"
#include "scene/progression/TopCurrencyBarLayout.h"
#include "scene/ui/BoosterSprites.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/UiNodes.h"

namespace vyr {

namespace {

using namespace result_parts;

constexpr Vec2 CARD = BoosterSprites::ADD_HELPER_CARD;
// Follows the card's size: the button's centre stays 40 units in from the right and top edges.
constexpr Vec2 CLOSE_AT{CARD.x * 0.5f - 40.0f, CARD.y * 0.5f - 40.0f};
constexpr float TICKETS_Y = 290.0f;
constexpr float ICON_Y = 90.0f;
constexpr float ICON_SCALE = 1.35f;
constexpr float TEXT_Y = -120.0f;
constexpr float TEXT_FONT = 42.0f;
constexpr float BUTTONS_Y = -300.0f;
constexpr float BUTTON_X = 200.0f;

}  // namespace

PopupAddHelper* BuildPopupAddHelper(SceneObject& root) {
    const BoosterSprites& art = BoosterSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupAddHelper>();
    popup->blackPanel = Backdrop(root);
    SceneObject* card = Card(root, art.addHelperCard);
    popup->mainPanel = card;
    Ribbon(*card, art.titleAddHelper, CARD.y);
    popup->btnClose = PictureButton(*card, "BtnClose", CLOSE_AT, HomeSprites::Get().closeButton);
    popup->ticketGroup = BuildCurrencyCounter(*card, CurrencyType::Ticket, ui_nodes::CENTER,
                                              {0.0f, TICKETS_Y}, {.compact = true});
    // Icon and text start empty because the helper on offer is not known while building. The scale
    // sits on the node, so it applies to whichever sprite is set later.
    popup->helperIcon = Picture(*card, "HelperIcon", {0.0f, ICON_Y}, Sprite{});
    popup->helperIcon->raycastTarget = false;
    popup->helperIcon->Owner().transform.SetLocalScale({ICON_SCALE, ICON_SCALE, 1.0f});
    popup->helperTutText = Caption(*card, "HelperText", {0.0f, TEXT_Y}, {CARD.x - 100.0f, 130.0f},
                                   "", TEXT_FONT, palette::TEXT_DARK);
    popup->btnBuyWithTicket =
        PictureButton(*card, "BtnBuyWithTicket", {-BUTTON_X, BUTTONS_Y}, art.ticketButton);
    // A disabled ticket button reads as greyed out.
    popup->btnBuyWithTicket->disabledColor = {0.7f, 0.7f, 0.7f, 0.6f};
    popup->btnBuyWithAd = PictureButton(*card, "BtnBuyWithAd", {BUTTON_X, BUTTONS_Y}, art.adButton);
    root.SetActive(false);
    return popup;
}

// The lambda captures nothing, so the template can be copied and run at any time.
Template PopupAddHelperTemplate() {
    return {"PopupAddHelper", [](SceneObject& root) { BuildPopupAddHelper(root); }};
}

}  // namespace vyr
