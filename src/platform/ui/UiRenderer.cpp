/*
 * Draws a scene's UI by walking the nodes UiTree collects, in the order given, and drawing the
 * enabled graphics of each with its node's geometry and alpha.
 */
#include "platform/ui/UiRenderer.h"

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace vyr {

void UiRenderer::Draw(const Scene& scene, Renderer& renderer) {
    std::vector<UiNode> nodes;
    UiTree::Collect(scene, renderer.OutputSize(), nodes);
    std::optional<Rect> clip;
    for (const UiNode& node : nodes) {
        // At most one clip is pushed here at a time, so the old one is popped before its
        // replacement.
        if (node.clip != clip) {
            if (clip) renderer.PopClip();
            clip = node.clip;
            if (clip) renderer.PushClip(*clip);
        }
        for (const Graphic* g : node.object->GetComponents<Graphic>()) {
            if (g->Enabled()) g->Draw(renderer, node.geometry, node.alpha);
        }
    }
    if (clip) renderer.PopClip();
}

}  // namespace vyr
