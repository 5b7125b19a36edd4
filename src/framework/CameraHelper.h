#pragma once

namespace vyr {
class Camera;
}

/// Cached measures of the main camera, in world units. The event bus registers the main camera
/// when it initialises; until then (or without a camera) every measure is 0. Main thread only.
class CameraHelper {
public:
    /// Stores the camera and its measures: half height = orthographic size s, height = 2s,
    /// half width = s * aspect, width = 2s * aspect. Null stores null and zero measures.
    static void SetMainCam(vyr::Camera* camera);

    /// The registered main camera; null once it has been destroyed.
    static vyr::Camera* MainCam();
    static float MainCamHeight() { return s_MainCamHeight; }
    static float MainCamHalfHeight() { return s_MainCamHalfHeight; }
    static float MainCamWidth() { return s_MainCamWidth; }
    static float MainCamHalfWidth() { return s_MainCamHalfWidth; }

    /// 2s for any camera (0 for null).
    static float GetCamHeight(const vyr::Camera* camera);
    /// 2s * aspect for any camera (0 for null).
    static float GetCamWidth(const vyr::Camera* camera);

private:
    static float s_MainCamHeight;
    static float s_MainCamHalfHeight;
    static float s_MainCamWidth;
    static float s_MainCamHalfWidth;
};
