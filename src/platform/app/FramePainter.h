#pragma once

#include "platform/core/Color.h"

namespace vyr {

class Renderer;
class Scene;

/// Draws a finished frame: the world through the scene's cameras, then the UI canvases on top,
/// then what the cameras marked `overUi` see.
/// The window runner calls it every frame; the headless runner only when a picture is wanted.
void PaintFrame(const Scene& scene, Renderer& renderer, Color clearColor = Color::Black());

}  // namespace vyr
