/*
 * Caches the main camera's measures at registration, so a later change of its size or aspect shows
 * only after SetMainCam runs again. GetCamHeight and GetCamWidth read the given camera at each
 * call instead.
 */
#include "framework/CameraHelper.h"

#include "platform/core/EngineState.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace {

vyr::WeakRef<vyr::Camera> s_MainCam;

// Passing null drops the camera and zeroes the four measures in one step.
const vyr::EngineState::Facility kMainCam{[] { CameraHelper::SetMainCam(nullptr); }};

}  // namespace

float CameraHelper::s_MainCamHeight = 0.0f;
float CameraHelper::s_MainCamHalfHeight = 0.0f;
float CameraHelper::s_MainCamWidth = 0.0f;
float CameraHelper::s_MainCamHalfWidth = 0.0f;

void CameraHelper::SetMainCam(vyr::Camera* camera) {
    s_MainCam = camera;
    // Size 5 with aspect 1.6 gives half height 5, height 10, half width 8 and width 16.
    float size = camera ? camera->OrthographicSize() : 0.0f;
    float aspect = camera ? camera->Aspect() : 0.0f;
    s_MainCamHalfHeight = size;
    s_MainCamHeight = 2.0f * size;
    s_MainCamHalfWidth = size * aspect;
    s_MainCamWidth = 2.0f * size * aspect;
}

vyr::Camera* CameraHelper::MainCam() {
    return s_MainCam.Get();
}

float CameraHelper::GetCamHeight(const vyr::Camera* camera) {
    return camera ? 2.0f * camera->OrthographicSize() : 0.0f;
}

float CameraHelper::GetCamWidth(const vyr::Camera* camera) {
    return camera ? 2.0f * camera->OrthographicSize() * camera->Aspect() : 0.0f;
}
