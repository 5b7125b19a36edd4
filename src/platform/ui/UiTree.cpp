#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cstdint>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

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

/// The axis-aligned output rectangle around an object's drawn rectangle.
Rect ScreenBounds(const UiGeometry& geometry) {
    const Rect& r = geometry.rect;
    const Vec2 corners[4] = {geometry.ToScreen({r.x, r.y}), geometry.ToScreen({r.XMax(), r.y}),
                             geometry.ToScreen({r.XMax(), r.YMax()}),
                             geometry.ToScreen({r.x, r.YMax()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x),
            std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

bool HasMask(const SceneObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->Enabled();
}

void CollectTree(SceneObject& object, Canvas* canvas, const UiGeometry& geometry, GroupState state,
                 std::optional<Rect> clip, std::vector<UiNode>& out) {
    if (state.alpha < CanvasGroup::INVISIBLE_ALPHA) return;
    out.push_back(
        {&object, canvas, geometry, state.alpha, state.interactable, state.blocksRaycasts, clip});
    if (HasMask(object)) {
        const Rect own = ScreenBounds(geometry);
        clip = clip ? Intersect(*clip, own) : own;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!Visible(*child)) continue;
        UiGeometry childGeometry = UiLayout::ForChild(geometry, *child);
        // A masked child wholly outside the mask shows nothing (a scroll list's far rows).
        if (clip && !clip->Overlaps(ScreenBounds(childGeometry))) continue;
        CollectTree(*child, canvas, childGeometry, ApplyGroups(*child, state), clip, out);
    }
}

}  // namespace

std::vector<Canvas*> UiTree::SortedCanvases(const Scene& scene) {
    // Walking the whole scene for its root canvases is the costly part, and what it finds (and
    // in which order) changes only with the structure; the sorting orders are read every time.
    struct Found {
        const Scene* scene = nullptr;
        std::uint64_t version = 0;
        std::vector<Canvas*> roots;
    };
    static Found found;
    if (found.scene != &scene || found.version != SceneObject::StructureVersion()) {
        found.roots.clear();
        for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
            if (c->Enabled() && c->IsRootCanvas()) found.roots.push_back(c);
        }
        found.scene = &scene;
        found.version = SceneObject::StructureVersion();
    }
    std::vector<Canvas*> canvases = found.roots;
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
        CollectTree(root, canvas, UiLayout::ForCanvas(*canvas, outputSize), above, std::nullopt,
                    out);
    }
}

SceneObject* UiTree::Raycast(const Scene& scene, Vec2 screenPoint, Vec2 outputSize) {
    std::vector<UiNode> nodes;
    Collect(scene, outputSize, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        for (const Graphic* g : it->object->GetComponents<Graphic>()) {
            if (g->Enabled() && g->raycastTarget && it->geometry.HitsScreenPoint(screenPoint)) {
                return it->object;
            }
        }
    }
    return nullptr;
}

}  // namespace vyr
