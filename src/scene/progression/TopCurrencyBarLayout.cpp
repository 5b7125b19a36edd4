/*
 * Builds currency counters and the bar that lines three of them up along the top edge. A counter
 * is laid out from its pill size: the icon position follows from the pill, and the text box from
 * the icon and the right-hand margin. Each counter also gets a hidden pool of icons for the
 * fly-in. The bar reuses the same counter builder and adds empty slot nodes that mark the home
 * positions.
 */
#include "scene/progression/TopCurrencyBarLayout.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/CurrencyGroup.h"
#include "progression/EffectCurrencyClaim.h"
#include "progression/TopCurrencyBar.h"
#include "scene/progression/CurrencySprites.h"
#include "scene/progression/ProgressionMetrics.h"
#include "scene/ui/UiNodes.h"
#include "ui/SafeAreaPanel.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace progression_metrics;

// The slots along the top edge, from the top of the safe area.
constexpr float SLOT_Y = -96.0f;
// Distance between slot centres. Pills 290 wide leave 50 between them, and the outer ones end at
// 340 + 145 = 485, inside the 540 half-width of the canvas.
constexpr float SLOT_SPACING = 340.0f;
constexpr float COUNT_FONT = 46.0f;
constexpr float COUNT_FONT_SMALL = 36.0f;

// Creates the icons up front and inactive, so a fly-in has no nodes to build. The list holds them
// in creation order; a style with zero icons leaves it empty.
void BuildFlyIn(SceneObject& group, CurrencyType type, const CurrencyCounterStyle& style) {
    // Centred on the counter with a centred pivot: the fly-in's points are measured from it.
    SceneObject* container = Node(group, "EffectCurrency", CENTER, {}, {1.0f, 1.0f});
    auto* effect = container->AddComponent<EffectCurrencyClaim>();
    effect->EffectCurrency = container;
    for (int i = 0; i < style.flyingIcons; ++i) {
        SceneObject* icon = Node(*container, "Icon" + std::to_string(i + 1), CENTER, {},
                                 {FLYING_ICON, FLYING_ICON});
        auto* image = icon->AddComponent<Image>();
        image->sprite = CurrencySprites::Get().Icon(type);
        // The icons pass over other controls and must not block presses.
        image->raycastTarget = false;
        effect->effectCurrency.push_back(icon->GetComponent<RectTransform>());
        icon->SetActive(false);
    }
    // The container is switched off as well, so both it and an icon must be activated before that
    // icon shows.
    container->SetActive(false);
}

}  // namespace

CurrencyGroup* BuildCurrencyCounter(SceneObject& parent, CurrencyType type, Vec2 anchor,
                                    Vec2 position, const CurrencyCounterStyle& style) {
    const CurrencySprites& art = CurrencySprites::Get();
    const Vec2 pill = style.compact ? COUNTER_PILL_SMALL : COUNTER_PILL;
    SceneObject* node = Node(parent, std::string(CurrencyTypeName(type)), anchor, position, pill);
    auto* group = node->AddComponent<CurrencyGroup>();
    group->currencyType = type;
    group->currencyIconSprite = art.Icon(type);

    NativeImage(*node, "Pill", CENTER, {}, style.compact ? art.counterPillSmall : art.counterPill)
        ->raycastTarget = false;
    // The full pill gives -145 + 84 * 0.3 = -119.8, which lets an icon 112 wide stick out past the
    // left end. The compact pill gives -78 + 64 * 0.5 = -46.
    const float iconX = -pill.x * 0.5f + pill.y * (style.compact ? 0.5f : 0.3f);
    Image* icon = NativeImage(*node, "Icon", CENTER, {iconX, 2.0f}, art.Icon(type));
    icon->raycastTarget = false;
    if (style.compact) Scale(icon->Owner(), 0.72f);
    group->transCurrencyIcon = icon->Owner().GetComponent<RectTransform>();

    // The count gets the space between the icon and the right margin, centred in it. On the full
    // pill with a plus button that is -72.8 to 83, a box about 156 wide; on the compact pill
    // without one it is -12.4 to 55.6, 68 wide.
    const float textLeft = iconX + ICON * (style.compact ? 0.3f : 0.42f);
    const float textRight = pill.x * 0.5f - (style.addButton ? PLUS_DIAMETER : pill.y * 0.35f);
    group->currencyCountTMP =
        TextNode(*node, "Count", CENTER, {(textLeft + textRight) * 0.5f, 1.0f},
                 {textRight - textLeft, pill.y}, "0", style.compact ? COUNT_FONT_SMALL : COUNT_FONT,
                 Color::White());

    if (style.addButton) {
        // Centred at 145 - 27.9 = 117.1, so the round button reaches about 3 units past the end of
        // the pill.
        Image* plus = NativeImage(*node, "Add", CENTER,
                                  {pill.x * 0.5f - PLUS_DIAMETER * 0.45f, 0.0f}, art.plus);
        group->addButton = plus->Owner().AddComponent<Button>();
    }
    BuildFlyIn(*node, type, style);
    return group;
}

TopCurrencyBar* BuildTopCurrencyBar(SceneObject& root) {
    // The root may already have a RectTransform, so one is added only when it is absent.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    root.GetComponent<RectTransform>()->StretchToParent();
    root.AddComponent<SafeAreaPanel>();
    auto* bar = root.AddComponent<TopCurrencyBar>();
    SceneObject* slots = Stretch(root, "Slots");
    // The slots carry no picture; they are position marks at x = -340, 0 and 340, the same places
    // the counters get below.
    for (int i = 0; i < 3; ++i) {
        SceneObject* slot = Node(*slots, "Slot" + std::to_string(i), TOP,
                                 {SLOT_SPACING * float(i - 1), SLOT_Y}, COUNTER_PILL);
        bar->animPositions.push_back(slot->GetComponent<RectTransform>());
    }
    for (CurrencyType type : ALL_CURRENCY_TYPES) {
        // The enum value picks the place, so the currency types must be numbered 0 to 2 to land on
        // the slots. The counters hang under the root, not under the slots.
        const int slot = int(type);
        bar->currencyGroups.push_back(
            BuildCurrencyCounter(root, type, TOP, {SLOT_SPACING * float(slot - 1), SLOT_Y},
                                 {.addButton = type == CurrencyType::Hammer}));
    }
    return bar;
}

// Drops the returned bar; a caller gets it from the instantiated object with GetComponent, as
// InstallProgressionUi does.
Template TopCurrencyBarTemplate() {
    return {"TopCurrencyBar", [](SceneObject& root) { BuildTopCurrencyBar(root); }};
}

}  // namespace vyr
