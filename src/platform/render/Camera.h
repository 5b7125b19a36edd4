#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace vyr {

class Scene;

/// What a camera clears its output with before drawing.
enum class CameraClear {
    SolidColor,  ///< fills the output with the camera's background colour
    Nothing,     ///< draws over what earlier cameras left (an overlay camera)
};

/// A camera's mapping between world units (y up) and output pixels (y down) for one output
/// size. Cheap to copy; made by `Camera::View`.
struct CameraView {
    Vec2 outputSize{};         ///< pixels
    Vec2 position{};           ///< world point at the centre of the output
    float rotationCos = 1.0f;  ///< the camera's turn about z
    float rotationSin = 0.0f;
    float pixelsPerUnit = 1.0f;  ///< output pixels per world unit (outputSize.y / (2 * size))

    /// A world point in output pixels.
    Vec2 WorldToScreen(Vec2 world) const;
    /// An output pixel position in world units.
    Vec2 ScreenToWorld(Vec2 screen) const;
};

/// An orthographic 2D camera component. Its object's position is the world point at the centre
/// of the output and its z turn rotates the view; scale is ignored. `orthographicSize` is half
/// the visible height in world units; the visible width follows from the output's aspect.
/// Cameras draw in order of `depth` (lower first; ties in hierarchy order), each drawing the
/// scene's drawables whose object layer is in its `cullingMask`.
class Camera final : public Component {
public:
    /// Tag that marks the main camera.
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Draws after the screen-space UI instead of before it, so what it sees lies over every
    /// screen (for lifting part of the world above a dimmed screen). Such cameras draw in
    /// their own depth order, after the UI (`Renderer::DrawWorldOverUi`).
    bool overUi = false;

    float OrthographicSize() const { return m_OrthographicSize; }
    /// World units, half the visible height. Zero, negative or non-finite sizes are refused
    /// with a warning (the size stays).
    void SetOrthographicSize(float size);

    /// Width over height of the output this camera shows: `Screen` size, or the size given.
    float Aspect() const;
    static float Aspect(Vec2 outputSize);

    /// The mapping for an output of `outputSize` pixels (default: the `Screen` size).
    CameraView View() const;
    CameraView View(Vec2 outputSize) const;

    /// A screen position (output pixels, y down, origin top-left) as a world point, and back.
    /// Both use the `Screen` size.
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    /// Viewport coordinates: (0, 0) bottom-left and (1, 1) top-right of the output; these map
    /// a point between two cameras independent of their outputs.
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;

    /// Visible world height (2 * size) and width (height * aspect) at the `Screen` size.
    float WorldHeight() const { return 2.0f * m_OrthographicSize; }
    float WorldWidth() const { return WorldHeight() * Aspect(); }

    /// The main camera of the current scene: the one marked with `SetMain` while it is active
    /// and enabled, otherwise the first active, enabled camera whose object is tagged
    /// "MainCamera" in hierarchy order; null when there is none.
    static Camera* Main();
    /// Marks a camera as the main one (null clears the mark). The mark reads null once the
    /// camera is destroyed.
    static void SetMain(Camera* camera);

private:
    float m_OrthographicSize = 5.0f;
};

}  // namespace vyr
