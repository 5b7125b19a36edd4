/*
 * Exercises copy pooling in TemplateHelper and the camera measures in CameraHelper on small scenes
 * built inside each test. Copies go out through Clone and return through Destroy, which switches
 * them off and keeps them for the next Clone of the same template; identity, Awake counts and
 * scene root counts show whether a copy was reused. The camera test fixes the screen size first,
 * since widths depend on it, and then follows the main camera from its registration until its
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include "BusProbes.h"
#include "FrameworkFixture.h"
#include "framework/CameraHelper.h"
#include "framework/TemplateHelper.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace vyr::test {
namespace {

class TemplateAndCameraTest : public FrameworkTest {};

class Coin : public Component {
public:
    // Counts Awake calls on this instance. It still reads 1 after the copy has gone through the
    // pool and out again, which shows that reuse neither rebuilds the component nor wakes it a
    // second time.
    int awakes = 0;
    void Awake() override { ++awakes; }
};

const Template COIN{"Coin", [](SceneObject& root) { root.AddComponent<Coin>(); }};

TEST_F(TemplateAndCameraTest, ClonesComeBackFromThePoolInsteadOfBeingRebuilt) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("Effects");
    SceneObject* first = TemplateHelper::Clone(&COIN, parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_TRUE(first->ActiveInHierarchy());

    TemplateHelper::Destroy(first);
    TemplateHelper::Destroy(first);  // a copy already returned is not pooled twice
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(first->IsDestroyPending());
    EXPECT_EQ(TemplateHelper::PooledCount(&COIN), 1u);

    SceneObject* again = TemplateHelper::Clone(&COIN);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->GetComponent<Coin>()->awakes, 1);
    EXPECT_NE(TemplateHelper::Clone(&COIN), first);  // the pool is empty: a new copy
}

TEST_F(TemplateAndCameraTest, PoolsMadeInAdvanceAndTheirFailures) {
    Scene scene;
    TemplateHelper::SetUpPool(&COIN, 3);
    EXPECT_EQ(TemplateHelper::PooledCount(&COIN), 3u);
    // The three copies made ahead sit at the root of the scene. The count stays at 3 after the
    // next Clone, so that copy came from the pool and was not built anew.
    EXPECT_EQ(scene.Roots().size(), 3u);
    SceneObject* copy = TemplateHelper::Clone(&COIN);
    EXPECT_EQ(scene.Roots().size(), 3u);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(TemplateHelper::PooledCount(&COIN), 2u);

    TemplateHelper::SetUpPool(nullptr, 2);
    EXPECT_EQ(TemplateHelper::Clone(nullptr), nullptr);
    EXPECT_EQ(LogCount(LogLevel::Error, "TemplateHelper: pool set up without a template"), 1);
    EXPECT_EQ(LogCount(LogLevel::Error, "TemplateHelper: clone without a template"), 1);

    // An object the pool did not make is destroyed as usual.
    SceneObject* stranger = scene.CreateObject("Stranger");
    TemplateHelper::Destroy(stranger);
    EXPECT_TRUE(stranger->IsDestroyPending());
    TemplateHelper::Destroy(nullptr);

    // Pooled copies that die with their parent drop out of the pool.
    SceneObject* holder = scene.CreateObject("Holder");
    SceneObject* held = TemplateHelper::Clone(&COIN, holder);
    TemplateHelper::Destroy(held);
    // The pool held 2, gave one to the holder and got it back, so it counts 2 again while that
    // copy still hangs under its parent. Destroying the holder takes the copy along and leaves 1.
    EXPECT_EQ(TemplateHelper::PooledCount(&COIN), 2u);
    scene.Destroy(holder);
    scene.FlushDestroyed();
    EXPECT_EQ(TemplateHelper::PooledCount(&COIN), 1u);
}

TEST_F(TemplateAndCameraTest, CameraMeasuresAndTheBusRegistersTheMainCamera) {
    Screen::SetSize(1000, 500);
    Scene scene;
    SceneObject* cameraObject = scene.CreateObject("Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(4.0f);

    // The orthographic size is half the visible height, so 4 gives a height of 8. The 1000 by 500
    // screen has an aspect of 2, which makes the width 16.
    EXPECT_FLOAT_EQ(CameraHelper::GetCamHeight(camera), 8.0f);
    EXPECT_FLOAT_EQ(CameraHelper::GetCamWidth(camera), 16.0f);
    EXPECT_EQ(CameraHelper::GetCamHeight(nullptr), 0.0f);
    EXPECT_EQ(CameraHelper::MainCam(), nullptr);
    EXPECT_EQ(CameraHelper::MainCamHeight(), 0.0f);

    // The tagged camera has existed since the top of the test, yet MainCam was null until now. Tag
    // and component alone do not register it; bringing the bus into the scene does.
    scene.Instantiate(BusTemplate({}));
    EXPECT_EQ(CameraHelper::MainCam(), camera);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHalfHeight(), 4.0f);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHeight(), 8.0f);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHalfWidth(), 8.0f);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamWidth(), 16.0f);

    scene.Destroy(cameraObject);
    scene.FlushDestroyed();
    EXPECT_EQ(CameraHelper::MainCam(), nullptr);  // never a dangling camera
}

}  // namespace
}  // namespace vyr::test
