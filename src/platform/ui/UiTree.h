#pragma once

#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/ui/UiLayout.h"

namespace vyr {

class Canvas;
class Scene;
class SceneObject;

/// One visible UI object with what its groups and parents make of it.
struct UiNode {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    UiGeometry geometry;
    float alpha = 1.0f;          ///< effective group alpha (> 0: invisible subtrees are left out)
    bool interactable = true;    ///< effective group switch
    bool blocksRaycasts = true;  ///< effective group switch
    /// The rectangle (output pixels, y down) that masks above allow; none: the whole output.
    std::optional<Rect> clip;
};

/// The UI of a scene in drawing order: root canvases by sorting order (ties in hierarchy
/// order), each tree depth first with parents before children and later siblings after
/// earlier ones, so the last node is the top-most. Hit testing walks it backwards and drawing
/// forwards, so what is on top is what is hit. Objects under a `RectMask` carry its rectangle
/// as their clip; those wholly outside it are left out.
class UiTree {
public:
    /// Active, enabled root canvases in drawing order.
    static std::vector<Canvas*> SortedCanvases(const Scene& scene);
    /// Every active object under those canvases whose group alpha is above zero.
    static void Collect(const Scene& scene, Vec2 outputSize, std::vector<UiNode>& out);
    /// The top-most object with an enabled raycast-target graphic under `screenPoint` (output
    /// pixels), skipping subtrees whose groups do not block raycasts; null when none.
    static SceneObject* Raycast(const Scene& scene, Vec2 screenPoint, Vec2 outputSize);
};

}  // namespace vyr
