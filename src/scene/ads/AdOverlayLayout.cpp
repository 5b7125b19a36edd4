/*
 * Builds two root canvases in code: the overlay for simulated ads and the one for toasts. The ad
 * builders create the nodes and store pointers to them in the presenter, which later fills in
 * texts and shows or hides the parts. The nodes are left active here; the presenter's `Awake`
 * hides the panel and the strip. The templates wrap the builders so that a scene can create either
 * canvas on an object it supplies.
 */
#include "scene/ads/AdOverlayLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/ads/AdPresenter.h"
#include "scene/ui/UiNodes.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"

namespace vyr {

namespace {

using namespace ui_nodes;

constexpr Vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
// Above the UI canvas (10) and the toasts: an ad covers everything.
constexpr int AD_SORTING_ORDER = 1000;
// Must stay below AD_SORTING_ORDER, or a toast would be drawn over a full-screen ad.
constexpr int TOAST_SORTING_ORDER = 500;

constexpr Color PANEL_COLOR{0.07f, 0.08f, 0.13f, 0.97f};
constexpr Color CARD_COLOR{0.20f, 0.42f, 0.85f, 1.0f};
constexpr Color TEXT_LIGHT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color TEXT_SOFT{0.78f, 0.82f, 0.92f, 1.0f};
constexpr Color CLOSE_COLOR{0.92f, 0.30f, 0.30f, 1.0f};
constexpr Color BANNER_TEXT{0.25f, 0.25f, 0.30f, 1.0f};
constexpr Color TOAST_COLOR{0.10f, 0.10f, 0.12f, 0.85f};

// Both canvases share one reference resolution, so the sizes and offsets below are in units of a
// 1080 x 1920 portrait screen.
void MakeRootCanvas(SceneObject& root, int sortingOrder) {
    auto* canvas = root.AddComponent<Canvas>();
    canvas->referenceResolution = REFERENCE_RESOLUTION;
    canvas->sortingOrder = sortingOrder;
    root.AddComponent<RectTransform>()->StretchToParent();
}

// The texts given here for the kind and the network are placeholders that `AdPresenter::Present`
// replaces for each ad.
void BuildPanel(SceneObject& root, AdPresenter& presenter) {
    SceneObject* panel = Stretch(root, "AdPanel");
    // The backdrop is a raycast target: the game under the ad takes no touch.
    ColorImage(*panel, PANEL_COLOR);
    presenter.panel = panel;
    presenter.kindLabel = TextNode(*panel, "Kind", TOP, {0.0f, -220.0f}, {1000.0f, 120.0f},
                                   "Interstitial ad", 84.0f, TEXT_LIGHT);
    presenter.networkLabel = TextNode(*panel, "Network", TOP, {0.0f, -320.0f}, {1000.0f, 60.0f},
                                      "Simulated ad", 40.0f, TEXT_SOFT, false);
    SceneObject* card = Node(*panel, "Creative", CENTER, {0.0f, 40.0f}, {820.0f, 820.0f});
    ColorImage(*card, CARD_COLOR);
    TextNode(*card, "Text", CENTER, {}, {800.0f, 200.0f}, "YOUR AD HERE", 80.0f, TEXT_LIGHT);
    // Empty until `Present` runs, which writes the first countdown text as it shows the panel.
    presenter.countdownLabel = TextNode(*panel, "Countdown", BOTTOM, {0.0f, 300.0f},
                                        {1000.0f, 100.0f}, "", 64.0f, TEXT_LIGHT);
    SceneObject* close =
        Node(*panel, "BtnCloseAd", TOP_RIGHT, {-110.0f, -110.0f}, {140.0f, 140.0f});
    ColorImage(*close, CLOSE_COLOR);
    TextNode(*close, "Text", CENTER, {}, {140.0f, 140.0f}, "X", 72.0f, TEXT_LIGHT);
    // No listener is added here; the presenter connects this button to `Close` in its `Awake`,
    // through the pointer stored on this line.
    presenter.closeButton = close->AddComponent<Button>();
}

// The anchors span the bottom edge and the pivot sits on it, so the strip is as wide as the canvas
// and grows upwards. A width delta of 0 means no inset at the sides. The height of 100 lasts until
// `ShowBanner` sets the requested one.
void BuildBanner(SceneObject& root, AdPresenter& presenter) {
    SceneObject* strip = root.GetScene().CreateObject("BannerStrip", &root);
    auto* rect = strip->AddComponent<RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, 100.0f};
    ColorImage(*strip, Color::White());
    presenter.bannerStrip = strip;
    SceneObject* text = Stretch(*strip, "Text");
    presenter.bannerLabel = Text(*text, "Banner ad", 36.0f, BANNER_TEXT, false);
}

}  // namespace

AdPresenter* BuildAdOverlay(SceneObject& root) {
    MakeRootCanvas(root, AD_SORTING_ORDER);
    // The presenter has to exist before the two builders run, since they write their nodes into
    // it.
    auto* presenter = root.AddComponent<AdPresenter>();
    // The banner first: a full-screen ad covers it.
    BuildBanner(root, *presenter);
    BuildPanel(root, *presenter);
    return presenter;
}

Template AdOverlayTemplate() {
    // The template callback returns nothing, so the presenter pointer is dropped; callers that
    // need it use `BuildAdOverlay` directly.
    return {"AdOverlayCanvas", [](SceneObject& root) { BuildAdOverlay(root); }};
}

Template ToastCanvasTemplate() {
    return {"ToastCanvas", [](SceneObject& root) {
                MakeRootCanvas(root, TOAST_SORTING_ORDER);
                root.AddComponent<ToastGroup>();
                SceneObject* toast =
                    Node(root, "ToastNotify", CENTER, {0.0f, -360.0f}, {860.0f, 130.0f});
                // The image is taken out of raycasts itself, and the canvas group below does the
                // same for the toast as a whole, its text included.
                ColorImage(*toast, TOAST_COLOR)->raycastTarget = false;
                auto* group = toast->AddComponent<CanvasGroup>();
                group->blocksRaycasts = false;
                group->interactable = false;
                SceneObject* text = Stretch(*toast, "Text");
                Text(*text, "", 52.0f, TEXT_LIGHT);
                toast->AddComponent<ToastNotify>();
            }};
}

}  // namespace vyr
