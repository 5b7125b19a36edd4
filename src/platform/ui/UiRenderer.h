#pragma once

namespace vyr {

class Renderer;
class Scene;

/// Draws the scene's UI over whatever the renderer holds: root canvases in sorting order,
/// each tree parents first and later siblings on top, every enabled graphic with its group
/// alpha, for the renderer's output size. Invisible subtrees (group alpha 0) are skipped.
class UiRenderer {
public:
    /// Frame loop only (step 6, after the world is drawn and before `EndFrame`).
    static void Draw(const Scene& scene, Renderer& renderer);
};

}  // namespace vyr
