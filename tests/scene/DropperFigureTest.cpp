/*
 * Builds the dropper figure from its art in a bare scene, with no game session, and checks its
 * structure and its two animations. `Part` finds a figure's objects by path, so the tests read the
 * transforms and renderers that the animation really moves. Time advances only through
 * `UpdateAndApply`, whose steps add up, which makes each checked pose a fixed point in the
 * animation. Resting values are taken before the first animation is set, and later poses are
 * compared with them.
 */
#include <gtest/gtest.h>

#include "art/DropperArt.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/DropperFigure.h"

namespace vyr {
namespace {

/// The largest fruit the player can hold (the tutorial hands out `T6`).
constexpr float LARGEST_HELD_RADIUS = 0.95f;

// Walks the path one name at a time, starting among the children of `root`, and returns null as
// soon as a name is not found. For "Body/Eyes" the first slash is at 4, so "Body" is looked up,
// then `start` becomes 5 and "Eyes" is looked up under it. The name of `root` itself is not part
// of the path.
SceneObject* Part(SceneObject& root, const std::string& path) {
    SceneObject* at = &root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        for (SceneObject* child : at->Children()) {
            // There is no break, so among children of the same name the last one wins.
            if (child->Name() == name) next = child;
        }
        at = next;
        // Without a slash this was the last name, so `at` is the result; stepping on from `npos`
        // would wrap `start` round to 0.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

TEST(DropperFigure, BuildsAFigureOfSeparatePartsAboveTheHeldFruit) {
    DropperArt art = DropperArt::Build();
    Scene scene;
    SceneObject* root = scene.CreateObject("SpawnDropper");
    SkeletonAnimation* figure = BuildDropperFigure(art, scene, *root, 20);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(root->GetComponent<SkeletonAnimation>(), figure);
    ASSERT_NE(figure->Data()->FindAnimation(DropperArt::IDLE), nullptr);
    ASSERT_NE(figure->Data()->FindAnimation(DropperArt::DROP), nullptr);
    EXPECT_NEAR(figure->Data()->FindAnimation(DropperArt::DROP)->duration, 0.5f, 1e-4f);
    for (std::string path : {"Body", "Body/Eyes", "HandLeft", "HandRight"}) {
        SceneObject* part = Part(*root, path);
        ASSERT_NE(part, nullptr) << path;
        auto* renderer = part->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << path;
        EXPECT_TRUE(renderer->sprite.IsValid()) << path;
        EXPECT_GE(renderer->sortingOrder, 20) << path;
        // Every part stays clear of the fruit held at the drop point.
        EXPECT_GT(renderer->WorldBounds().y, LARGEST_HELD_RADIUS) << path;
    }
    // Every animated part exists in the figure.
    EXPECT_EQ(figure->GetSkeleton().PartCount(), figure->Data()->PartNames().size());
    for (std::size_t i = 0; i < figure->GetSkeleton().PartCount(); ++i) {
        EXPECT_NE(figure->GetSkeleton().Part(i), nullptr) << figure->Data()->PartNames()[i];
    }
    // The eyes are drawn over the cloud.
    EXPECT_GT(Part(*root, "Body/Eyes")->GetComponent<SpriteRenderer>()->sortingOrder,
              Part(*root, "Body")->GetComponent<SpriteRenderer>()->sortingOrder);
}

TEST(DropperFigure, DropFlingsTheMittsOpenAndSettlesBackToRest) {
    DropperArt art = DropperArt::Build();
    Scene scene;
    SceneObject* root = scene.CreateObject("SpawnDropper");
    SkeletonAnimation* figure = BuildDropperFigure(art, scene, *root);
    SceneObject* left = Part(*root, "HandLeft");
    SceneObject* right = Part(*root, "HandRight");
    SceneObject* body = Part(*root, "Body");
    float restLeft = left->transform.LocalEulerAngles().z;
    Vec3 restBody = body->transform.LocalScale();

    figure->SetAnimation(0, DropperArt::DROP, false);
    // A zero step applies the pose at the start of the animation before time moves on.
    figure->UpdateAndApply(0.0f);
    figure->UpdateAndApply(0.12f);
    // The left mitt swings out to the left (clockwise), the right one to the right.
    EXPECT_LT(left->transform.LocalEulerAngles().z, restLeft - 20.0f);
    // The right mitt is measured against zero, while the left one is measured against its own
    // resting angle.
    EXPECT_GT(right->transform.LocalEulerAngles().z, 20.0f);
    EXPECT_NE(body->transform.LocalScale().y, restBody.y);
    // 0.12 plus 0.5 is 0.62 seconds, beyond the 0.5 second length of this animation, which does
    // not loop, so the pose must be back at rest.
    figure->UpdateAndApply(0.5f);
    EXPECT_NEAR(left->transform.LocalEulerAngles().z, restLeft, 0.5f);
    EXPECT_NEAR(body->transform.LocalScale().y, restBody.y, 0.01f);

    // Idle bobs the cloud and blinks.
    figure->SetAnimation(0, DropperArt::IDLE, true);
    figure->UpdateAndApply(0.0f);
    float restY = body->transform.LocalPosition().y;
    figure->UpdateAndApply(0.45f);
    EXPECT_GT(body->transform.LocalPosition().y, restY + 0.03f);
    // The step is the difference because the time already stands at 0.45: it lands on 1.52
    // seconds, where the eyes are squeezed to under 0.3 of their height.
    figure->UpdateAndApply(1.52f - 0.45f);
    EXPECT_LT(Part(*root, "Body/Eyes")->transform.LocalScale().y, 0.3f);
}

}  // namespace
}  // namespace vyr
