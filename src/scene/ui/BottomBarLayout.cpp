/*
 * Lays out a bottom navigation bar with two tabs, one for home and one for the collection.
 * BuildBottomBar anchors the root to the bottom edge, adds the band first and then the tabs, and
 * returns the rect and the tab buttons to the caller. BuildTab wires each NavigateButton to its
 * page and to both sets of pictures, and starts it in the unselected look. The root is left
 * inactive, so the caller has to show it.
 */
#include "scene/ui/BottomBarLayout.h"

#include <array>

#include "art/PanelPalette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ui/HomeMetrics.h"
#include "scene/ui/HomeSprites.h"
#include "scene/ui/UiNodes.h"
#include "ui/NavigateButton.h"
#include "ui/ScreenUI.h"

namespace vyr {

namespace {

using namespace ui_nodes;
using namespace home_metrics;

constexpr float BAR_WIDTH = 1080.0f;
constexpr Vec2 TAB_SIZE{440.0f, 240.0f};
constexpr float TAB_Y = 130.0f;
// Distance of each tab's centre from the middle. With 440 wide tabs they span 50 to 490 on either
// side, leaving 100 between them and 50 to the edge of the 1080 bar.
constexpr float TAB_X = 270.0f;
constexpr float ICON_Y = 20.0f;
constexpr float CAPTION_Y = -58.0f;
constexpr float CAPTION_FONT = 36.0f;
constexpr Vec2 LOCK_OFFSET{40.0f, -34.0f};

// Holds pointers only: the sprites belong to HomeSprites, and BuildTab reads through both
// pointers, so neither may be null.
struct TabArt {
    const char* name;
    const char* caption;
    const Sprite* selected;
    const Sprite* unselected;
};

// A null page is allowed and marks the tab as locked.
NavigateButton* BuildTab(SceneObject& bar, const TabArt& tab, float x, ScreenUI* page) {
    const HomeSprites& art = HomeSprites::Get();
    SceneObject* node = Node(bar, tab.name, BOTTOM, {x, TAB_Y}, TAB_SIZE);
    // The whole tab takes the press, whatever its pictures.
    ColorImage(*node, Color::Clear());
    auto* navigate = node->AddComponent<NavigateButton>();
    navigate->screen = page;
    navigate->button = node->AddComponent<Button>();
    navigate->button->pressedScale = 0.95f;

    SceneObject* content = Node(*node, "ButtonContent", CENTER, {}, TAB_SIZE);
    navigate->buttonContent = content->GetComponent<RectTransform>();
    navigate->bgSprite = NativeImage(*content, "Background", CENTER, {}, art.tabOff);
    // The pictures lie over the tab node; taking no raycasts themselves, they leave the press to
    // the node that holds the Button.
    navigate->bgSprite->raycastTarget = false;
    navigate->onBgSprite = art.tabOn;
    navigate->offBgSprite = art.tabOff;
    navigate->showImage = NativeImage(*content, "ShowImage", CENTER, {0.0f, ICON_Y}, *tab.selected);
    navigate->hideImage =
        NativeImage(*content, "HideImage", CENTER, {0.0f, ICON_Y}, *tab.unselected);
    for (Image* icon : {navigate->showImage, navigate->hideImage}) icon->raycastTarget = false;
    navigate->screenTxt =
        TextNode(*content, "ScreenTxt", CENTER, {0.0f, CAPTION_Y}, {TAB_SIZE.x, 50.0f}, tab.caption,
                 CAPTION_FONT, palette::TEXT_DARK);
    // Matches the tabOff background set above: the unselected icon shows alone, without its
    // caption.
    navigate->showImage->Owner().SetActive(false);
    navigate->screenTxt->Owner().SetActive(false);
    // The badge is a child of the unselected icon, so it shows and hides together with it.
    if (!page) {
        NativeImage(navigate->hideImage->Owner(), "Lock", CENTER, LOCK_OFFSET, art.lockBadge)
            ->raycastTarget = false;
    }
    return navigate;
}

}  // namespace

BottomBarParts BuildBottomBar(SceneObject& root, ScreenUI* home, ScreenUI* collection) {
    const HomeSprites& art = HomeSprites::Get();
    // The root may come with or without a RectTransform; adding one only when it is missing avoids
    // a second.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    auto* rect = root.GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = BOTTOM;
    // With the pivot at the bottom centre and a zero position, the bar grows upward from the
    // screen's edge.
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {};
    rect->sizeDelta = {BAR_WIDTH, BAR_HEIGHT};
    // The band reaches past the bottom edge, so no gap shows on tall screens.
    Image* band = NativeImage(root, "Band", BOTTOM, {}, art.bottomBar);
    band->Owner().GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};

    BottomBarParts parts;
    parts.bar = rect;
    // The collection tab gets the disabled icon when it has no page, in step with the lock that
    // BuildTab adds.
    const std::array<TabArt, 2> tabs{{
        {"TabHome", "Home", &art.homeSelected, &art.homeUnselected},
        {"TabCollection", "Collection", &art.collectionSelected,
         collection ? &art.collectionUnselected : &art.collectionDisabled},
    }};
    parts.tabs.push_back(BuildTab(root, tabs[0], -TAB_X, home));
    parts.tabs.push_back(BuildTab(root, tabs[1], TAB_X, collection));
    root.SetActive(false);
    return parts;
}

}  // namespace vyr
