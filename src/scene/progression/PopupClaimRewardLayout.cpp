/*
 * Assembles the reward popup in layers and stores the parts in the PopupClaimReward component. The
 * dimming layer comes first, then the panel with its rays, chest, reward and ribbon, and finally
 * an invisible button over everything. Chest, reward and tap line start inactive and the button
 * starts disabled, so the component can bring them in step by step. Chest and reward share the
 * middle of the panel.
 */
#include "scene/progression/PopupClaimRewardLayout.h"

#include "art/PanelPalette.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/PopupClaimReward.h"
#include "progression/RewardItem.h"
#include "scene/progression/ChestFigure.h"
#include "scene/progression/CurrencySprites.h"
#include "scene/progression/ProgressionMetrics.h"
#include "scene/ui/UiNodes.h"
#include "ui/AutoRotate.h"
#include "ui/BoneAnimOT.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace progression_metrics;

// The ribbon's centre lies 10 below the panel's top edge, so the ribbon straddles that edge.
constexpr float RIBBON_Y = POPUP_PANEL.y * 0.5f - 10.0f;
constexpr float REWARD_Y = 70.0f;
constexpr float AMOUNT_Y = -150.0f;
constexpr float AMOUNT_FONT = 84.0f;
constexpr float CHEST_Y = -40.0f;
constexpr float TAP_Y = -360.0f;
constexpr float TAP_FONT = 56.0f;
constexpr float RAYS_TURN = 24.0f;  // degrees per second

// Node names are taken from chest_figure, which also supplies the animation data, so the names and
// the skeleton have to change together. The three parts are created before the animation
// components that move them.
void BuildChest(SceneObject& panel, PopupClaimReward& popup) {
    const CurrencySprites& art = CurrencySprites::Get();
    SceneObject* chest = Node(panel, "Chest", CENTER, {0.0f, CHEST_Y}, {CHEST_WIDTH, CHEST_WIDTH});
    NativeImage(*chest, chest_figure::GLOW, CENTER, {0.0f, 40.0f}, art.chestGlow)->raycastTarget =
        false;
    NativeImage(*chest, chest_figure::BOX, CENTER, {0.0f, -60.0f}, art.chestBox)->raycastTarget =
        false;
    NativeImage(*chest, chest_figure::LID, CENTER, {0.0f, 100.0f}, art.chestLid)->raycastTarget =
        false;
    chest->AddComponent<SkeletonAnimation>(chest_figure::Data());
    popup.chestAnim = chest->AddComponent<BoneAnimOT>();
    chest->SetActive(false);
}

// The ticket picture and "x0" are placeholders until a reward is set. The amount is a child of the
// item, so both appear and move together.
void BuildReward(SceneObject& panel, PopupClaimReward& popup) {
    SceneObject* item =
        Node(panel, "RewardItem", CENTER, {0.0f, REWARD_Y}, {REWARD_ICON, REWARD_ICON});
    auto* reward = item->AddComponent<RewardItem>();
    reward->rewardIcon =
        NativeImage(*item, "RewardIcon", CENTER, {}, CurrencySprites::Get().rewardTicket);
    reward->rewardIcon->raycastTarget = false;
    reward->rewardText = TextNode(*item, "RewardText", CENTER, {0.0f, AMOUNT_Y}, {600.0f, 110.0f},
                                  "x0", AMOUNT_FONT, palette::TEXT_DARK);
    popup.rewardItem = reward;
    item->SetActive(false);
}

}  // namespace

PopupClaimReward* BuildPopupClaimReward(SceneObject& root) {
    const CurrencySprites& art = CurrencySprites::Get();
    // The root may arrive with a RectTransform or without one, so one is added only when needed.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* popup = root.AddComponent<PopupClaimReward>();
    // The component carries the large picture of each possible reward, so it can swap the icon
    // without reaching for the sprite set.
    popup->ticketSprite = art.rewardTicket;
    popup->hammerSprite = art.rewardHammer;
    popup->shardSprite = art.rewardShard;
    popup->themeAnimalSprite = art.themeAnimal;
    popup->themeCakeSprite = art.themeCake;
    popup->themePlanetSprite = art.themePlanet;
    popup->themeToySprite = art.themeToy;

    SceneObject* dim = Stretch(root, "BlackPanel");
    ColorImage(*dim, palette::DIM_OVERLAY);
    popup->blackPanel = dim;

    SceneObject* panel = Node(root, "MainPanel", CENTER, {}, POPUP_PANEL);
    popup->mainPanel = panel;
    NativeImage(*panel, "Panel", CENTER, {}, art.popupPanel);
    Image* rays = NativeImage(*panel, "Rays", CENTER, {0.0f, REWARD_Y}, art.rays);
    rays->raycastTarget = false;
    // Rotation is about the z axis, in the plane of the screen; at 24 degrees per second a full
    // turn takes 15 seconds.
    rays->Owner().AddComponent<AutoRotate>()->rotateVector = {0.0f, 0.0f, RAYS_TURN};
    BuildChest(*panel, *popup);
    BuildReward(*panel, *popup);
    NativeImage(*panel, "Title", CENTER, {0.0f, RIBBON_Y}, art.titleRibbon)->raycastTarget = false;
    popup->tapToClaimText = TextNode(*panel, "TapToClaimText", CENTER, {0.0f, TAP_Y},
                                     {700.0f, 90.0f}, "TAP TO CLAIM", TAP_FONT, palette::TEXT_SOFT);
    popup->tapToClaimText->Owner().SetActive(false);

    // A tap anywhere claims: the button is a clear surface over the whole popup.
    SceneObject* tap = Stretch(root, "TapToClaimButton");
    ColorImage(*tap, Color::Clear());
    popup->tapToClaimButton = tap->AddComponent<Button>();
    // A scale of 1 keeps the full-screen surface from shrinking while it is pressed.
    popup->tapToClaimButton->pressedScale = 1.0f;
    // Taps must not claim anything before the reward is on show, so the button waits to be
    // enabled.
    popup->tapToClaimButton->SetInteractable(false);

    root.SetActive(false);
    return popup;
}

Template PopupClaimRewardTemplate() {
    return {"PopupClaimReward", [](SceneObject& root) { BuildPopupClaimReward(root); }};
}

}  // namespace vyr
