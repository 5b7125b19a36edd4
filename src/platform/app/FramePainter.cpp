/*
 * Draws one frame between BeginFrame and EndFrame in a fixed back-to-front order, so each later
 * pass lands on top of the earlier ones.
 */
#include "platform/app/FramePainter.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UiRenderer.h"

namespace vyr {

void PaintFrame(const Scene& scene, Renderer& renderer, Color clearColor,
                const std::function<void()>& overlay) {
    renderer.BeginFrame(clearColor);
    renderer.DrawWorld(scene);
    UiRenderer::Draw(scene, renderer);
    renderer.DrawWorldOverUi(scene);
    if (overlay) overlay();
    renderer.EndFrame();
}

}  // namespace vyr
