/*
 * Checks how a camera converts between screen pixels, viewport fractions and world units, how the
 * main camera is chosen, and how the screen keeps its size and safe area. Cameras are components
 * on objects in the fixture's scene, while the output size is shared static state set through
 * Screen. A test therefore sets the size first and then converts, and the same camera answers for
 * each new size.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/FreshEngine.h"

namespace vyr {
namespace {

class CameraTest : public ::testing::Test {
protected:
    test::FreshEngine engine;

    // The camera lives with its scene object, so the returned pointer must not be used once that
    // object is destroyed.
    Camera* MakeCamera(const char* name, Vec3 position, float size) {
        SceneObject* o = scene.CreateObject(name);
        o->transform.SetPosition(position);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }

    Scene scene;
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CameraTest, ScreenToWorldAndBackIsTheIdentityForBothAspects) {
    Camera* camera = MakeCamera("cam", {1.5f, -2.0f, -10.0f}, 11.0f);
    const Vec2 outputs[] = {{540, 960}, {1920, 1080}};
    // The last point lies outside both outputs: the conversion must carry on past the edges and
    // not clamp.
    const Vec2 screenPoints[] = {{0, 0}, {270, 480}, {539, 959}, {12.5f, 900.25f}, {-40, 1200}};
    const Vec2 worldPoints[] = {{0, 0}, {1.5f, -2}, {-6.2f, 9.9f}, {100, -250}};
    for (Vec2 output : outputs) {
        Screen::SetSize(int(output.x), int(output.y));
        for (Vec2 s : screenPoints) {
            SCOPED_TRACE(testing::Message() << "output " << output.x << "x" << output.y
                                            << " screen " << s.x << "," << s.y);
            // The tolerance here is in pixels, while below it is in world units. At 960 pixels
            // high the view spans 22 units, about 43.6 pixels per unit.
            ExpectNear(camera->WorldToScreen(camera->ScreenToWorld(s)), s, 1e-3f);
        }
        for (Vec2 w : worldPoints) {
            SCOPED_TRACE(testing::Message() << "world " << w.x << "," << w.y);
            ExpectNear(camera->ScreenToWorld(camera->WorldToScreen(w)), w, 1e-3f);
        }
    }
}

TEST_F(CameraTest, MapsOutputEdgesToTheOrthographicExtent) {
    Camera* camera = MakeCamera("cam", {2, 3, 0}, 5.0f);
    struct Case {
        Vec2 output;
        Vec2 screen;
        Vec2 world;
    };
    // Portrait 540x960: half height 5 units, half width 5 * 540/960 = 2.8125.
    // Landscape 1920x1080: half width 5 * 16/9 = 8.888...
    const Case cases[] = {
        {{540, 960}, {270, 480}, {2, 3}},
        {{540, 960}, {0, 0}, {2 - 2.8125f, 8}},
        {{540, 960}, {540, 960}, {2 + 2.8125f, -2}},
        {{1920, 1080}, {1920, 540}, {2 + 80.0f / 9.0f, 3}},
        {{1920, 1080}, {960, 1080}, {2, -2}},
    };
    // Screen y grows downwards and world y upwards. On 540x960 the corner (0, 0) is 2.8125 left of
    // and 5 above the camera at (2, 3), giving (-0.8125, 8).
    for (const Case& c : cases) {
        Screen::SetSize(int(c.output.x), int(c.output.y));
        SCOPED_TRACE(testing::Message() << c.output.x << "x" << c.output.y << " at " << c.screen.x
                                        << "," << c.screen.y);
        ExpectNear(camera->ScreenToWorld(c.screen), c.world, 1e-4f);
    }
    Screen::SetSize(540, 960);
    // The aspect is 540 / 960. The world height is twice the orthographic size, 10, and the width
    // is 10 * 0.5625 = 5.625.
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(camera->WorldHeight(), 10.0f);
    EXPECT_FLOAT_EQ(camera->WorldWidth(), 5.625f);
}

TEST_F(CameraTest, RotatedCameraTurnsTheViewAndStillRoundTrips) {
    Camera* camera = MakeCamera("cam", {0, 0, 0}, 5.0f);
    camera->Owner().transform.SetEulerAngles({0, 0, 90});
    Screen::SetSize(500, 1000);
    // Turned a quarter anticlockwise, the camera's up is the world's -x: +x shows downwards.
    ExpectNear(camera->WorldToScreen({1, 0}), {250, 600}, 1e-3f);
    // 1000 pixels show 10 units, so one unit is 100 pixels. The camera's right is now the world's
    // +y, which puts (0, 1) 100 pixels right of the centre (250, 500).
    ExpectNear(camera->WorldToScreen({0, 1}), {350, 500}, 1e-3f);
    ExpectNear(camera->ScreenToWorld(camera->WorldToScreen({3, -4})), {3, -4}, 1e-4f);
}

TEST_F(CameraTest, ViewportMapsBetweenCamerasOfDifferentSizes) {
    Camera* near = MakeCamera("near", {0, 0, 0}, 5.0f);
    Camera* far = MakeCamera("far", {10, 0, 0}, 20.0f);
    // Viewport coordinates are fractions of the view with y upwards. (0, 5) is the middle of the
    // near camera's top edge, (0.5, 1); for the far camera that same place is 10 across and 0 + 20
    // up. At the horizontal centre the aspect plays no part.
    const Vec2 viewport = near->WorldToViewport({0, 5});
    ExpectNear(viewport, {0.5f, 1.0f}, 1e-5f);
    ExpectNear(far->ViewportToWorld(viewport), {10, 20}, 1e-4f);
    ExpectNear(near->WorldToViewport(near->ViewportToWorld({0.25f, 0.75f})), {0.25f, 0.75f}, 1e-5f);
}

TEST_F(CameraTest, RefusesBadOrthographicSizes) {
    Camera* camera = MakeCamera("cam", {}, 7.0f);
    // NaN fails every comparison and infinity is above zero, so a plain test for size <= 0 would
    // catch neither. The earlier size must survive each refusal.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        camera->SetOrthographicSize(bad);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.0f);
    }
}

TEST_F(CameraTest, MainCameraIsTheMarkedOneOrTheFirstActiveTaggedOne) {
    // Created first but without the tag, so being the oldest camera is not enough to become the
    // main one.
    Camera* untagged = MakeCamera("untagged", {}, 5.0f);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera("first", {}, 5.0f);
    Camera* second = MakeCamera("second", {}, 5.0f);
    first->Owner().SetTag("MainCamera");
    second->Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    // An inactive object and a disabled component both take a camera out of the choice; with both
    // tagged cameras out, there is no main camera.
    first->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    // An explicit mark wins without any tag.
    Camera::SetMain(untagged);
    EXPECT_EQ(Camera::Main(), untagged);
    scene.Destroy(&untagged->Owner());
    // Destroy is followed by the flush so that the marked camera is really gone before Main is
    // asked again. `second` is still disabled, which leaves only `first`.
    scene.FlushDestroyed();
    first->Owner().SetActive(true);
    EXPECT_EQ(Camera::Main(), first);  // the mark died with its camera
}

TEST_F(CameraTest, SafeAreaIsTheFullScreenUnlessOverridden) {
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
    // The rectangle's y counts from the top: it starts at 88 and is 1730 high, so it ends at 1818
    // and leaves 102 below.
    Screen::SetSafeArea({0, 88, 1080, 1920 - 88 - 102});
    const SafeAreaInsets insets = Screen::SafeInsets();
    EXPECT_FLOAT_EQ(insets.top, 88);
    EXPECT_FLOAT_EQ(insets.bottom, 102);
    EXPECT_FLOAT_EQ(insets.left, 0);
    EXPECT_FLOAT_EQ(insets.right, 0);
    // A smaller output keeps the safe area inside it.
    Screen::SetSize(540, 960);
    // The rectangle set for 1080x1920 reaches beyond this output on both axes, so it has to be cut
    // down.
    const Rect clipped = Screen::SafeArea();
    EXPECT_LE(clipped.XMax(), 540.0f);
    EXPECT_LE(clipped.YMax(), 960.0f);
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSize(0, 100);  // refused
    EXPECT_EQ(Screen::Width(), 540);
}

}  // namespace
}  // namespace vyr
