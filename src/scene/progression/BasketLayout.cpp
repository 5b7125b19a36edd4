/*
 * Builds two linked pieces of UI from scene nodes: the popup that opens a full reward basket, and
 * the gauge that shows progress towards it. The popup has to be built first, because the meter
 * takes a pointer to it. Both builders share one set of sprites. They place the nodes and store
 * pointers to them in the popup and meter components, which reach the finished tree through those
 * fields.
 */
#include "scene/progression/BasketLayout.h"

#include <array>
#include <string>

#include "art/BasketArt.h"
#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/BasketMeter.h"
#include "progression/PopupProgressRewardBasket.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/HudSprites.h"
#include "scene/ui/ResultLayoutParts.h"
#include "scene/ui/ResultMetrics.h"
#include "scene/ui/ResultSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/AutoRotate.h"

namespace vyr {

namespace {

using namespace result_parts;
using namespace ui_nodes;

constexpr float BASKET = 340.0f;
// Offsets from the card's centre, y upwards. The amount line is derived from SLOTS_Y and moves
// with it, while the flying copies cancel SLOTS_Y out and stay on the basket.
constexpr float BASKET_Y = 190.0f;
constexpr float PROMPT_Y = -30.0f;
constexpr float SLOTS_Y = -150.0f;
constexpr float SLOT = 132.0f;
constexpr float SLOT_SPACING = 150.0f;
constexpr float FACE = 104.0f;
constexpr float FRUIT_ICON = 96.0f;
constexpr float BUTTONS_Y = -330.0f;
constexpr float BUTTON_GAP = 380.0f;
constexpr float FADE_SECONDS = 0.25f;
constexpr float RAYS_TURN = 24.0f;
constexpr int FRUIT_TYPES = 11;
constexpr Vec2 GAUGE{44.0f, 420.0f};
constexpr float METER_X = 66.0f;
constexpr float METER_Y = 120.0f;
constexpr float METER_BASKET = 112.0f;
constexpr float CLOSE_INSET = 52.0f;

struct BasketSprites {
    Sprite card;
    Sprite ribbon;
    Sprite basket;
    Sprite smallBasket;
    Sprite slot;
    Sprite rainbow;
    Sprite gaugeTrack;
    Sprite gaugeFill;

    static const BasketSprites& Get() {
        // A function-local static draws the textures on the first call and keeps them for the rest
        // of the run, so later calls cost no drawing.
        static const BasketSprites sprites = [] {
            auto ui = [](std::shared_ptr<Texture> t) {
                return Sprite::FromTexture(std::move(t), Image::REFERENCE_PIXELS_PER_UNIT);
            };
            BasketSprites s;
            s.card = ResultSprites::Get().rewardCard;
            s.ribbon = ui(result_art::DrawRibbonTitle("REWARD BASKET", {600.0f, 130.0f}));
            s.basket = ui(basket_art::DrawBasket(BASKET));
            s.smallBasket = ui(basket_art::DrawBasket(METER_BASKET));
            s.slot = ui(basket_art::DrawRewardSlot(SLOT));
            s.rainbow = ui(basket_art::DrawRainbowFace(FACE));
            s.gaugeTrack = ui(basket_art::DrawGaugeTrack(GAUGE));
            s.gaugeFill = ui(basket_art::DrawGaugeFill(GAUGE));
            return s;
        }();
        return sprites;
    }
};

/// A reward's face: a helper's own face, or the rainbow's.
Image* Face(SceneObject& parent, TypeProgressReward kind) {
    // helperAvailable is indexed clear, bomb, swap, which is not the order of the slots in the
    // row, so a face is picked by kind and not by position.
    const HudSprites& hud = HudSprites::Get();
    switch (kind) {
        case TypeProgressReward::CLEAR_HELPER:
            return Picture(parent, "Face", {}, hud.helperAvailable[0]);
        case TypeProgressReward::BOMB_HELPER:
            return Picture(parent, "Face", {}, hud.helperAvailable[1]);
        case TypeProgressReward::SWAP_HELPER:
            return Picture(parent, "Face", {}, hud.helperAvailable[2]);
        // TOP_FRUIT would land here too and get the rainbow, which is why Slot and Copy test for
        // it before calling.
        default:
            return Picture(parent, "Face", {}, BasketSprites::Get().rainbow);
    }
}

// Scales a node evenly so that a picture `native` wide appears `side` wide: 130 shown at 104 gets
// 104 / 130 = 0.8. `native` must not be zero.
void Scale(SceneObject& node, float side, float native) {
    node.transform.SetLocalScale({side / native, side / native, 1.0f});
}

/// One image per fruit type, all hidden; the popup fills in the theme's pictures.
std::vector<Image*> FruitImages(SceneObject& parent) {
    std::vector<Image*> images;
    // Types count from 1 but the list from 0, so "Fruit3" sits at index 2. Both callers get lists
    // of the same length and order, so one index fits the slot and its copy.
    for (int type = 1; type <= FRUIT_TYPES; ++type) {
        SceneObject* node =
            Node(parent, "Fruit" + std::to_string(type), CENTER, {}, {FRUIT_ICON, FRUIT_ICON});
        auto* image = node->AddComponent<Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        node->SetActive(false);
        images.push_back(image);
    }
    return images;
}

// A slot frame with the helper's face on it. The top fruit's slot gets no face here, because
// BuildRewards fills it with FruitImages.
SceneObject* Slot(SceneObject& row, const char* name, float x, TypeProgressReward kind) {
    Image* slot = Picture(row, name, {x, 0.0f}, BasketSprites::Get().slot);
    slot->raycastTarget = false;
    if (kind != TypeProgressReward::TOP_FRUIT) {
        Image* face = Face(slot->Owner(), kind);
        // World width times 100 is the width in pixels of a sprite at 100 pixels per unit. The
        // face ends up 104 wide, 14 short of the 132 frame on each side.
        Scale(face->Owner(), FACE, face->sprite.WorldSize().x * 100.0f);
    }
    return &slot->Owner();
}

SceneObject* Copy(SceneObject& row, const char* name, TypeProgressReward kind) {
    // The row's centre lies at SLOTS_Y on the card, so the offset 190 - (-150) = 340 puts each
    // copy on the basket's centre, whichever slot it belongs to.
    SceneObject* copy = Node(row, name, CENTER, {0.0f, BASKET_Y - SLOTS_Y}, {SLOT, SLOT});
    if (kind != TypeProgressReward::TOP_FRUIT) {
        Image* face = Face(*copy, kind);
        Scale(face->Owner(), FACE * 1.2f, face->sprite.WorldSize().x * 100.0f);
    }
    copy->SetActive(false);
    return copy;
}

void BuildRewards(SceneObject& card, PopupProgressRewardBasket& basket) {
    // Five slots 150 apart run from x -300 to 300, and at 132 wide they leave gaps of 18.
    SceneObject* row =
        Node(card, "Rewards", CENTER, {0.0f, SLOTS_Y}, {result_metrics::REWARD_CARD.x, SLOT});
    basket.nextFruitObj =
        Slot(*row, "NextFruit", -2.0f * SLOT_SPACING, TypeProgressReward::TOP_FRUIT);
    basket.listImgNextFruit = FruitImages(*basket.nextFruitObj);
    basket.clearHelper = Slot(*row, "ClearHelper", -SLOT_SPACING, TypeProgressReward::CLEAR_HELPER);
    basket.updateHelper = Slot(*row, "UpdateHelper", 0.0f, TypeProgressReward::SWAP_HELPER);
    basket.bombHelper = Slot(*row, "BombHelper", SLOT_SPACING, TypeProgressReward::BOMB_HELPER);
    basket.rainbownHelper =
        Slot(*row, "RainbowHelper", 2.0f * SLOT_SPACING, TypeProgressReward::RAINBOWN_HELPER);
    basket.nextFruitGet = Copy(*row, "NextFruitGet", TypeProgressReward::TOP_FRUIT);
    basket.listImgNextFruitGet = FruitImages(*basket.nextFruitGet);
    // The icons are laid out at 96, so 1.3 makes them 124.8, the same as the helper copies' 104 *
    // 1.2. A native size of 1 makes the first number a plain factor.
    for (Image* image : basket.listImgNextFruitGet) Scale(image->Owner(), 1.3f, 1.0f);
    basket.clearHelperGet = Copy(*row, "ClearHelperGet", TypeProgressReward::CLEAR_HELPER);
    basket.updateHelperGet = Copy(*row, "UpdateHelperGet", TypeProgressReward::SWAP_HELPER);
    basket.bombHelperGet = Copy(*row, "BombHelperGet", TypeProgressReward::BOMB_HELPER);
    basket.rainbownHelperGet = Copy(*row, "RainbowHelperGet", TypeProgressReward::RAINBOWN_HELPER);
    // The line's centre is at -150 - 66 - 34 = -250, between the slots' lower edge at -216 and the
    // buttons at -330.
    basket.amountGetText =
        Caption(card, "AmountGet", {0.0f, SLOTS_Y - SLOT * 0.5f - 34.0f},
                {result_metrics::REWARD_CARD.x, 64.0f}, "", 48.0f, palette::TEXT_DARK);
}

}  // namespace

PopupProgressRewardBasket* BuildPopupProgressRewardBasket(SceneObject& root) {
    const BasketSprites& art = BasketSprites::Get();
    StretchRoot(root);
    auto* basket = root.AddComponent<PopupProgressRewardBasket>();
    FadeTransitions(root, FADE_SECONDS);
    Backdrop(root);
    SceneObject* card = Card(root, art.card);
    Ribbon(*card, art.ribbon, result_metrics::REWARD_CARD.y);
    // Added before the basket picture and centred on the same point, so that the light forms a
    // halo round it. Turning about z alone keeps the rays flat to the screen.
    Image* rays = Picture(*card, "EffectAura", {0.0f, BASKET_Y}, HudSprites::Get().lightRays);
    rays->raycastTarget = false;
    rays->Owner().AddComponent<AutoRotate>()->rotateVector = {0.0f, 0.0f, RAYS_TURN};
    basket->effectAura = rays;
    Picture(*card, "Basket", {0.0f, BASKET_Y}, art.basket)->raycastTarget = false;
    Caption(*card, "Prompt", {0.0f, PROMPT_Y}, {result_metrics::REWARD_CARD.x - 80.0f, 70.0f},
            "Your basket is full!", 48.0f, palette::TEXT_SOFT);
    BuildRewards(*card, *basket);
    const ResultSprites& buttons = ResultSprites::Get();
    basket->collectButton =
        PictureButton(*card, "BtnOpenBasket", {-BUTTON_GAP * 0.5f, BUTTONS_Y}, buttons.claimButton);
    basket->claimX2Button = PictureButton(*card, "BtnOpenBasketX2", {BUTTON_GAP * 0.5f, BUTTONS_Y},
                                          buttons.claimDoubleButton);
    const Vec2 card_size = result_metrics::REWARD_CARD;
    basket->btnClose =
        PictureButton(*card, "BtnCloseBasket",
                      {card_size.x * 0.5f - CLOSE_INSET, card_size.y * 0.5f - CLOSE_INSET},
                      HomeSprites::Get().closeButton);
    // Hidden last, once every field is set. The caller receives an inactive popup and has to
    // activate it to show it.
    root.SetActive(false);
    return basket;
}

BasketMeter* BuildBasketMeter(SceneObject& safeArea, PopupProgressRewardBasket* basket) {
    const BasketSprites& art = BasketSprites::Get();
    SceneObject* meter =
        Node(safeArea, "BasketMeter", LEFT, {METER_X, METER_Y}, {GAUGE.x, GAUGE.y});
    auto* component = meter->AddComponent<BasketMeter>();
    component->basket = basket;
    SceneObject* content = Stretch(*meter, "Content");
    component->content = content;
    // The whole meter is the button that opens a full basket.
    Image* track = Picture(*content, "BtnBasketMeter", {}, art.gaugeTrack);
    auto* tap = track->Owner().AddComponent<Button>();
    // The button sits on the track alone, with the fill as its sibling. Shrinking on press would
    // pull the track away from the fill, so the pressed scale stays at 1.
    tap->pressedScale = 1.0f;
    tap->onClick.AddListener([component] { component->OnTap(); });
    Image* fill = Picture(*content, "Fill", {}, art.gaugeFill);
    fill->raycastTarget = false;
    // The fill is revealed from the bottom up in proportion to fillAmount: 0.5 shows the lower 210
    // of its 420 height. It starts empty.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Vertical;
    fill->fillOrigin = static_cast<int>(OriginVertical::Bottom);
    fill->fillAmount = 0.0f;
    component->fill = fill;
    // -210 - 39.2 = -249.2, less than half a basket below the gauge's end, so the 112 basket
    // overlaps the gauge by 16.8. The text is centred half a basket lower, at -305.2.
    const float below = -GAUGE.y * 0.5f - METER_BASKET * 0.35f;
    Picture(*content, "Basket", {0.0f, below}, art.smallBasket)->raycastTarget = false;
    component->progressText = Caption(*content, "Progress", {0.0f, below - METER_BASKET * 0.5f},
                                      {150.0f, 44.0f}, "0/80", 30.0f, palette::TEXT_DARK);
    return component;
}

}  // namespace vyr
