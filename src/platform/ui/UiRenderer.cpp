/*
 * Collects the visible UI nodes for the current output size and draws each node's enabled graphics
 * in list order, so later nodes cover earlier ones.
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
    for (const UiNode& node : nodes) {
        for (const Graphic* g : node.object->GetComponents<Graphic>()) {
            if (g->Enabled()) g->Draw(renderer, node.geometry, node.alpha);
        }
    }
}

}  // namespace vyr
