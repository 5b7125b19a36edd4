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

/// The live components of `object` that are Ts, in order, without collecting them first.
template <class T, class F>
void ForEachOwn(const SceneObject& object, F&& visit) {
    for (const auto& c : object.Components()) {
        if (T* t = SceneObject::As<T>(c.get()); t && !c->IsDestroyPending()) visit(*t);
    }
}

/// The state below `object` given the state above it.
GroupState ApplyGroups(const SceneObject& object, GroupState above) {
    bool fresh = false;
    ForEachOwn<CanvasGroup>(object, [&fresh](const CanvasGroup& g) {
        fresh = fresh || (g.Enabled() && g.ignoreParentGroups);
    });
    GroupState s = fresh ? GroupState{} : above;
    ForEachOwn<CanvasGroup>(object, [&s](const CanvasGroup& g) {
        if (!g.Enabled()) return;
        s.alpha *= g.ClampedAlpha();
        s.interactable = s.interactable && g.interactable;
        s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
    });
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

/// The clip of `object`'s children: its own, narrowed by the object's mask.
std::optional<Rect> ClipBelow(const SceneObject& object, const UiGeometry& geometry,
                              std::optional<Rect> clip) {
    if (!HasMask(object)) return clip;
    const Rect own = ScreenBounds(geometry);
    return clip ? Intersect(*clip, own) : own;
}

/// A masked child wholly outside the mask shows nothing (a scroll list's far rows).
bool ClippedAway(const std::optional<Rect>& clip, const UiGeometry& childGeometry) {
    return clip && !clip->Overlaps(ScreenBounds(childGeometry));
}

void CollectTree(SceneObject& object, Canvas* canvas, const UiGeometry& geometry, GroupState state,
                 std::optional<Rect> clip, std::vector<UiNode>& out) {
    if (state.alpha < CanvasGroup::INVISIBLE_ALPHA) return;
    out.push_back(
        {&object, canvas, geometry, state.alpha, state.interactable, state.blocksRaycasts, clip});
    clip = ClipBelow(object, geometry, clip);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!Visible(*child)) continue;
        UiGeometry childGeometry = UiLayout::ForChild(geometry, *child);
        if (ClippedAway(clip, childGeometry)) continue;
        CollectTree(*child, canvas, childGeometry, ApplyGroups(*child, state), clip, out);
    }
}

/// Whether the object itself takes a hit at `point`.
bool HitsItself(const SceneObject& object, const UiGeometry& geometry, GroupState state,
                const std::optional<Rect>& clip, Vec2 point) {
    if (!state.blocksRaycasts) return false;
    if (clip && !clip->Contains(point)) return false;
    bool target = false;
    ForEachOwn<Graphic>(object, [&target](const Graphic& g) {
        target = target || (g.Enabled() && g.raycastTarget);
    });
    return target && geometry.HitsScreenPoint(point);
}

/// The top-most object of the tree of `object` hit at `point`: the nodes `CollectTree` would
/// list, asked from the last one back (each child's subtree, last child first, then the
/// object itself), so the walk ends at the first hit.
SceneObject* HitInTree(SceneObject& object, const UiGeometry& geometry, GroupState state,
                       const std::optional<Rect>& clip, Vec2 point) {
    if (state.alpha < CanvasGroup::INVISIBLE_ALPHA) return nullptr;
    const std::optional<Rect> childClip = ClipBelow(object, geometry, clip);
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        SceneObject* child = object.GetChild(i);
        if (!Visible(*child)) continue;
        const UiGeometry childGeometry = UiLayout::ForChild(geometry, *child);
        if (ClippedAway(childClip, childGeometry)) continue;
        SceneObject* hit =
            HitInTree(*child, childGeometry, ApplyGroups(*child, state), childClip, point);
        if (hit) return hit;
    }
    return HitsItself(object, geometry, state, clip, point) ? &object : nullptr;
}

/// What the groups on and above a root canvas's object make of it.
GroupState StateAtRoot(const SceneObject& root) {
    // Groups above a canvas still count: a canvas may sit under a faded parent.
    return {CanvasGroup::EffectiveAlpha(root), CanvasGroup::EffectiveInteractable(root),
            CanvasGroup::EffectiveBlocksRaycasts(root)};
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
        CollectTree(root, canvas, UiLayout::ForCanvas(*canvas, outputSize), StateAtRoot(root),
                    std::nullopt, out);
    }
}

SceneObject* UiTree::Raycast(const Scene& scene, Vec2 screenPoint, Vec2 outputSize) {
    const std::vector<Canvas*> canvases = SortedCanvases(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        SceneObject& root = (*it)->Owner();
        SceneObject* hit = HitInTree(root, UiLayout::ForCanvas(**it, outputSize), StateAtRoot(root),
                                     std::nullopt, screenPoint);
        if (hit) return hit;
    }
    return nullptr;
}

}  // namespace vyr
