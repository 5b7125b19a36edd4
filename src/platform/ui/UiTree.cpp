/*
 * Flattens the scene's canvases into one list of nodes in drawing order and answers pointer hits
 * from the same kind of list, read from its end. Group settings travel down the recursion by
 * value, and each child combines them with its own groups, so siblings do not influence each
 * other. The list is built afresh on each call.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace vyr {
namespace {

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// The state below `object` given the state above it.
GroupState ApplyGroups(const SceneObject& object, GroupState above) {
    auto groups = object.GetComponents<CanvasGroup>();
    bool fresh = std::any_of(groups.begin(), groups.end(), [](const CanvasGroup* g) {
        return g->Enabled() && g->ignoreParentGroups;
    });
    // One enabled group that ignores its parents resets the start for all groups on the object.
    // Otherwise alphas multiply, so 0.5 under 0.5 gives 0.25.
    GroupState s = fresh ? GroupState{} : above;
    for (const CanvasGroup* g : groups) {
        if (!g->Enabled()) continue;
        s.alpha *= g->ClampedAlpha();
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    return s;
}

bool Visible(const SceneObject& o) {
    return o.ActiveInHierarchy() && !o.IsDestroyPending();
}

void CollectTree(SceneObject& object, Canvas* canvas, const UiGeometry& geometry, GroupState state,
                 std::vector<UiNode>& out) {
    // The state already includes this object's own groups. Returning here drops the whole subtree,
    // including any group below that ignores its parents.
    if (state.alpha < CanvasGroup::INVISIBLE_ALPHA) return;
    out.push_back(
        {&object, canvas, geometry, state.alpha, state.interactable, state.blocksRaycasts});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!Visible(*child)) continue;
        CollectTree(*child, canvas, UiLayout::ForChild(geometry, *child),
                    ApplyGroups(*child, state), out);
    }
}

}  // namespace

std::vector<Canvas*> UiTree::SortedCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
        if (c->Enabled() && c->IsRootCanvas()) canvases.push_back(c);
    }
    // A stable sort keeps ties in the order found: A, B, C with orders 1, 0, 1 become B, A, C.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

void UiTree::Collect(const Scene& scene, Vec2 outputSize, std::vector<UiNode>& out) {
    out.clear();
    for (Canvas* canvas : SortedCanvases(scene)) {
        SceneObject& root = canvas->Owner();
        // Groups above a canvas still count: a canvas may sit under a faded parent.
        GroupState above{CanvasGroup::EffectiveAlpha(root),
                         CanvasGroup::EffectiveInteractable(root),
                         CanvasGroup::EffectiveBlocksRaycasts(root)};
        // ApplyGroups is not run for the root, so groups on it count only through the three calls
        // above.
        CollectTree(root, canvas, UiLayout::ForCanvas(*canvas, outputSize), above, out);
    }
}

SceneObject* UiTree::Raycast(const Scene& scene, Vec2 screenPoint, Vec2 outputSize) {
    std::vector<UiNode> nodes;
    Collect(scene, outputSize, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // Skips this node alone, as its parent may still block. A node that is not interactable
        // can still be returned, and so covers what lies under it.
        if (!it->blocksRaycasts) continue;
        for (const Graphic* g : it->object->GetComponents<Graphic>()) {
            if (g->Enabled() && g->raycastTarget && it->geometry.HitsScreenPoint(screenPoint)) {
                return it->object;
            }
        }
    }
    return nullptr;
}

}  // namespace vyr
