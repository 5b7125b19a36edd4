/*
 * Sets up the root canvas that the UI screens are built under, directly or through a scene
 * template.
 */
#include "scene/ui/UiCanvasLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// The result screens' sizes are written for this same resolution, so changing it alone alters
// their proportion to the screen.
constexpr Vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};
// Above the world, below overlays such as the simulated ads.
constexpr int CANVAS_SORTING_ORDER = 10;

}  // namespace

UIGroup* BuildUiCanvas(SceneObject& root) {
    auto* canvas = root.AddComponent<Canvas>();
    canvas->referenceResolution = REFERENCE_RESOLUTION;
    canvas->sortingOrder = CANVAS_SORTING_ORDER;
    root.AddComponent<RectTransform>()->StretchToParent();
    auto* group = root.AddComponent<UIGroup>();
    // One `Canvas` fills both roles, drawing and scaling.
    group->canvas = canvas;
    group->canvasScaler = canvas;
    return group;
}

Template UiCanvasTemplate() {
    return {"Canvas", [](SceneObject& root) { BuildUiCanvas(root); }};
}

}  // namespace vyr
