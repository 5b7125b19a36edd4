#pragma once

#include <functional>

#include "platform/core/Color.h"

namespace vyr {

class Renderer;
class Scene;

/// Draws a finished frame: the world through the scene's cameras, then the UI canvases on top,
/// then what the cameras marked `overUi` see.
/// `overlay` (may be empty) draws last, over everything, before the frame is shown.
/// The window runner calls it every frame; the headless runner only when a picture is wanted.
void PaintFrame(const Scene& scene, Renderer& renderer, Color clearColor = Color::Black(),
                const std::function<void()>& overlay = {});

}  // namespace vyr
