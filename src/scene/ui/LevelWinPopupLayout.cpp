/*
 * Builds the reward popup shown with a plain claim and a doubled claim side by side. The pictures
 * for all three rewards are stored in the component up front, along with the icon and amount
 * label, so it can present a reward without reaching for the sprite set. Backdrop and card are
 * also handed over as separate objects, and no fade is added to the root.
 */
#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/PopupLevelWin.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultScreensLayout.h"
#include "scene/ui/ResultSprites.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace result_metrics;

constexpr float ICON_Y = 150.0f;
constexpr float AMOUNT_Y = -60.0f;
constexpr float AMOUNT_FONT = 96.0f;
constexpr float CAPTION_Y = -150.0f;
constexpr float CAPTION_FONT = 40.0f;
constexpr float BUTTONS_Y = -300.0f;
// Used with both signs, so the buttons mirror each other at -200 and +200, with 400 units between
// their centres.
constexpr float BUTTONS_X = 200.0f;

}  // namespace

PopupLevelWin* BuildPopupLevelWin(SceneObject& root) {
    const ResultSprites& art = ResultSprites::Get();
    StretchRoot(root);
    auto* popup = root.AddComponent<PopupLevelWin>();
    popup->rewardTicketSprite = art.ticket;
    popup->rewardHammerSprite = art.hammer;
    popup->rewardShardSprite = art.shard;
    popup->blackPanel = Backdrop(root);
    SceneObject* card = Card(root, art.rewardCard);
    popup->mainPanel = card;
    Ribbon(*card, art.titleChallenge, REWARD_CARD.y);
    LightRays(*card, {0.0f, ICON_Y}, RAYS * 0.7f, RAYS_TINT);
    // Starts with the ticket so the icon is never blank; the component can swap in another of the
    // sprites stored above.
    popup->rewardIcon = Picture(*card, "RewardIcon", {0.0f, ICON_Y}, art.ticket);
    popup->rewardIcon->raycastTarget = false;
    // "x0" is a starting text that shows the format until the real amount is set.
    popup->rewardAmountText = Caption(*card, "Amount", {0.0f, AMOUNT_Y}, {REWARD_CARD.x, 120.0f},
                                      "x0", AMOUNT_FONT, palette::TEXT_DARK);
    Caption(*card, "Caption", {0.0f, CAPTION_Y}, {REWARD_CARD.x - 80.0f, 64.0f},
            "Double it with a video!", CAPTION_FONT, palette::TEXT_SOFT);
    popup->claimButton = PictureButton(*card, "BtnClaim", {-BUTTONS_X, BUTTONS_Y}, art.claimButton);
    popup->claimx2Button =
        PictureButton(*card, "BtnClaimX2", {BUTTONS_X, BUTTONS_Y}, art.claimDoubleButton);
    root.SetActive(false);
    return popup;
}

}  // namespace vyr
