// The hit test stops at the first hit from the top instead of listing the whole tree; it must
// name the same object as reading the drawing list backwards, whatever decides the order or
// lets a press through.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiTree.h"

namespace vyr::test {
namespace {

class UiTreeRaycastTest : public UiFixture {
protected:
    /// The top-most hit as the drawing list gives it: the last node that blocks raycasts,
    /// whose clip holds the point and which has an enabled raycast-target graphic under it.
    SceneObject* FromDrawingList(Vec2 point) {
        std::vector<UiNode> nodes;
        UiTree::Collect(scene, Screen::Size(), nodes);
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if (!it->blocksRaycasts || (it->clip && !it->clip->Contains(point))) continue;
            for (const Graphic* g : it->object->GetComponents<Graphic>()) {
                if (g->Enabled() && g->raycastTarget && it->geometry.HitsScreenPoint(point)) {
                    return it->object;
                }
            }
        }
        return nullptr;
    }

    SceneObject* ImageBox(SceneObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject* o = Box(parent, name, centre, size);
        o->AddComponent<Image>();
        return o;
    }

    /// Every output pixel on a 6-pixel grid: the hit test names the same object as the list.
    /// Returns the objects hit, so a case can check that the scene is not trivially empty.
    std::set<SceneObject*> ExpectSameHitsEverywhere() {
        std::set<SceneObject*> hit;
        for (float y = 0.0f; y <= 960.0f; y += 6.0f) {
            for (float x = 0.0f; x <= 540.0f; x += 6.0f) {
                SceneObject* expected = FromDrawingList({x, y});
                SceneObject* got = UiTree::Raycast(scene, {x, y}, Screen::Size());
                EXPECT_EQ(got, expected)
                    << "at " << x << ", " << y << ": got " << (got ? got->Name() : "none")
                    << ", the list gives " << (expected ? expected->Name() : "none");
                hit.insert(got);
            }
        }
        return hit;
    }
};

TEST_F(UiTreeRaycastTest, TheFirstHitFromTheTopIsTheLastHitOfTheDrawingList) {
    // The main canvas: overlapping siblings, a rotated and scaled child, a pressed-looking
    // button (feedback scale: drawn larger, hit at its size), a disabled image, an image that
    // is no raycast target, an inactive object and one about to be destroyed.
    SceneObject* back = ImageBox(canvasObject, "back", {540, 960}, {1000, 1800});
    SceneObject* panel = ImageBox(back, "panel", {500, 900}, {600, 600});
    SceneObject* turned = ImageBox(panel, "turned", {300, 300}, {300, 120});
    turned->transform.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    turned->transform.SetLocalScale({1.5f, 0.8f, 1.0f});
    ImageBox(turned, "turnedChild", {250, 60}, {100, 100});
    SceneObject* pressed = ImageBox(canvasObject, "pressed", {800, 1500}, {200, 200});
    pressed->GetComponent<RectTransform>()->feedbackScale = 1.4f;
    ImageBox(canvasObject, "disabled", {300, 1500}, {200, 200})
        ->GetComponent<Image>()
        ->SetEnabled(false);
    ImageBox(canvasObject, "noTarget", {500, 1500}, {200, 200})
        ->GetComponent<Image>()
        ->raycastTarget = false;
    ImageBox(canvasObject, "inactive", {540, 500}, {400, 400})->SetActive(false);
    scene.Destroy(ImageBox(canvasObject, "dying", {700, 700}, {300, 300}));

    // Groups: one that lets presses through, with a child that starts afresh and blocks
    // again; an invisible one whose fresh child stays out with it; a faded one still blocks.
    SceneObject* through = ImageBox(canvasObject, "through", {300, 400}, {400, 400});
    through->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    ImageBox(through, "throughChild", {100, 100}, {150, 150});
    SceneObject* fresh = ImageBox(through, "freshChild", {300, 300}, {150, 150});
    fresh->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    SceneObject* invisible = ImageBox(canvasObject, "invisible", {800, 400}, {300, 300});
    invisible->AddComponent<CanvasGroup>()->alpha = 0.0f;
    ImageBox(invisible, "invisibleFresh", {150, 150}, {200, 200})
        ->AddComponent<CanvasGroup>()
        ->ignoreParentGroups = true;
    ImageBox(canvasObject, "faded", {800, 1000}, {200, 200})->AddComponent<CanvasGroup>()->alpha =
        0.3f;

    // A mask: rows inside, partly outside and wholly outside it, and a nested mask.
    SceneObject* view = ImageBox(canvasObject, "view", {540, 1200}, {500, 200});
    view->AddComponent<RectMask>();
    for (int i = 0; i < 5; ++i) {
        ImageBox(view, "row" + std::to_string(i), {80.0f + 170.0f * i, 100.0f}, {160, 260});
    }
    SceneObject* inner = ImageBox(view, "innerView", {250, 100}, {120, 120});
    inner->AddComponent<RectMask>();
    ImageBox(inner, "innerRow", {100, 60}, {200, 60});

    // More root canvases: a higher sorting order above all, two of equal order (the later
    // in the hierarchy on top), a lower one below the main canvas, and a canvas nested inside
    // another (a plain node of its parent's tree). A disabled canvas takes nothing.
    auto rootCanvas = [&](const char* name, int order) {
        SceneObject* o = scene.CreateObject(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    };
    SceneObject* top = rootCanvas("topCanvas", 5);
    top->SetSiblingIndex(0);
    ImageBox(top, "popup", {540, 900}, {300, 300});
    ImageBox(rootCanvas("tieA", 2), "tieAImage", {200, 200}, {300, 300});
    ImageBox(rootCanvas("tieB", 2), "tieBImage", {300, 250}, {300, 300});
    ImageBox(rootCanvas("below", -3), "belowImage", {100, 1800}, {150, 150});
    SceneObject* nested = ImageBox(panel, "nestedCanvasNode", {500, 500}, {150, 150});
    nested->AddComponent<Canvas>()->sortingOrder = 9;
    ImageBox(nested, "nestedChild", {75, 75}, {60, 60});
    SceneObject* off = rootCanvas("offCanvas", 7);
    off->GetComponent<Canvas>()->SetEnabled(false);
    ImageBox(off, "offImage", {540, 960}, {1080, 1920});

    const std::set<SceneObject*> hit = ExpectSameHitsEverywhere();
    EXPECT_GE(hit.size(), 18u);  // most of the cases above do take some press
    EXPECT_TRUE(hit.count(nullptr));

    // The same after the orders change: siblings moved, a canvas lowered, a group switched.
    back->SetAsLastSibling();
    panel->SetSiblingIndex(0);
    top->GetComponent<Canvas>()->sortingOrder = -5;
    through->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    ExpectSameHitsEverywhere();
}

}  // namespace
}  // namespace vyr::test
