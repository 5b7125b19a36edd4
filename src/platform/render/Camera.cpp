/*
 * Maps points between world units and output pixels for an orthographic camera, and finds the
 * scene's main camera. Camera::View captures the owner's position, its z turn and the output size
 * in a CameraView, and the point conversions then work from that snapshot, so a kept view goes on
 * using the old pose after the camera moves. The main-camera mark is one weak reference for the
 * whole program, written by SetMain and read by Main.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <string>

#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

constexpr float DEG_TO_RAD = 0.017453292519943295f;

WeakRef<Camera>& MarkedMain() {
    static WeakRef<Camera> marked;
    return marked;
}

const EngineState::Facility kMainCamera{[] { MarkedMain() = {}; }};

Vec2 SaneOutput(Vec2 size) {
    // A minimised window reports zero pixels; a 1-pixel output keeps the maths finite.
    return {size.x >= 1.0f ? size.x : 1.0f, size.y >= 1.0f ? size.y : 1.0f};
}

}  // namespace

// With a 540x960 output, size 5 gives 96 pixels per unit, so an unturned camera at the origin puts
// world (1, 2) at (270 + 96, 480 - 192) = (366, 288).
Vec2 CameraView::WorldToScreen(Vec2 world) const {
    const Vec2 d = world - position;
    // Into the camera's frame: turn by minus the camera's rotation.
    const Vec2 local{d.x * rotationCos + d.y * rotationSin, -d.x * rotationSin + d.y * rotationCos};
    return {outputSize.x * 0.5f + local.x * pixelsPerUnit,
            outputSize.y * 0.5f - local.y * pixelsPerUnit};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    const Vec2 local{(screen.x - outputSize.x * 0.5f) / pixelsPerUnit,
                     (outputSize.y * 0.5f - screen.y) / pixelsPerUnit};
    return position + Vec2{local.x * rotationCos - local.y * rotationSin,
                           local.x * rotationSin + local.y * rotationCos};
}

void Camera::SetOrthographicSize(float size) {
    // NaN compares false with everything, so the sign test alone would let it through. View
    // divides by this size, which is why zero is refused.
    if (!std::isfinite(size) || size <= 0.0f) {
        Log::Warning("Camera: refused the orthographic size " + std::to_string(size));
        return;
    }
    m_OrthographicSize = size;
}

float Camera::Aspect(Vec2 outputSize) {
    const Vec2 size = SaneOutput(outputSize);
    return size.x / size.y;
}

float Camera::Aspect() const {
    return Aspect(Screen::Size());
}

CameraView Camera::View() const {
    return View(Screen::Size());
}

CameraView Camera::View(Vec2 outputSize) const {
    CameraView view;
    view.outputSize = SaneOutput(outputSize);
    view.position = Owner().transform.Position().XY();
    const float turn = Owner().transform.EulerAngles().z * DEG_TO_RAD;
    view.rotationCos = std::cos(turn);
    view.rotationSin = std::sin(turn);
    view.pixelsPerUnit = view.outputSize.y / (2.0f * m_OrthographicSize);
    return view;
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const CameraView view = View();
    const Vec2 screen = view.WorldToScreen(world);
    return {screen.x / view.outputSize.x, 1.0f - screen.y / view.outputSize.y};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const CameraView view = View();
    return view.ScreenToWorld(
        {viewport.x * view.outputSize.x, (1.0f - viewport.y) * view.outputSize.y});
}

Camera* Camera::Main() {
    // A disabled mark is passed over but not cleared, so it wins again once enabled.
    if (Camera* marked = MarkedMain().Get(); marked && marked->IsActiveAndEnabled()) {
        return marked;
    }
    Scene* scene = Scene::Current();
    if (scene == nullptr) return nullptr;
    for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->Owner().CompareTag(MAIN_CAMERA_TAG)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::SetMain(Camera* camera) {
    MarkedMain() = WeakRef<Camera>(camera);
}

}  // namespace vyr
