/*
 * Drops fruits until two merge, then checks the burst drawn over the new fruit, first by the size
 * of its sprites and then by a rendered pixel. No frame runs between the merge and the picture, so
 * the flash is seen at its start. Fifteen frames later it must be gone or transparent.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/app/FramePainter.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace vyr {
namespace {

using MergeBurstTest = GameSceneTest;

// Returns the first sprite whose owner has this name, or null when there is none.
SpriteRenderer* Part(Scene& scene, const std::string& name) {
    for (SpriteRenderer* sprite : scene.FindObjectsOfType<SpriteRenderer>()) {
        if (sprite->Owner().Name() == name) return sprite;
    }
    return nullptr;
}

// Rec. 709 luminance weights; they add up to 1, so white gives 1.0.
float Luma(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST_F(MergeBurstTest, AMergeFlashesOverTheNewFruitWithARingOnItsOutline) {
    ASSERT_TRUE(Start()) << error;
    auto* field = Pool::Get<GamePlayGroup>();
    // Frames run one at a time and both loops stop at the first merge, so the burst has not yet
    // begun to fade.
    for (int drop = 0; drop < 8 && field->numberMerger == 0; ++drop) {
        ASSERT_EQ(Play("drop 0"), "");
        for (int frame = 0; frame < 90 && field->numberMerger == 0; ++frame) runner->RunFrames(1);
    }
    ASSERT_GT(field->numberMerger, 0) << "no merge happened";
    const Fruit* made = field->allFruit.back();
    const float diameter = 2.0f * made->Radius();
    SpriteRenderer* flash = Part(*scene, "Flash");
    SpriteRenderer* ring = Part(*scene, "Ring");
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(ring, nullptr);
    // The flash covers the fruit; the ring's bright band starts about on its outline.
    EXPECT_GE(flash->Owner().transform.LossyScale().x, diameter);
    // For a fruit of diameter 1 this accepts a ring scale from about 1.13 to 2.10.
    EXPECT_NEAR(ring->Owner().transform.LossyScale().x * 0.62f, diameter, diameter * 0.3f);

    // In a still frame the middle of the new fruit is nearly white.
    auto renderer = OffscreenRenderer::Create(Screen::Width(), Screen::Height());
    ASSERT_NE(renderer, nullptr);
    PaintFrame(*scene, *renderer);
    EXPECT_TRUE(renderer->SavePng("merge_burst.png"));
    // The renderer has the size of the screen, so screen coordinates serve directly as pixel
    // coordinates.
    const Vec2 at = Camera::Main()->WorldToScreen(made->Owner().transform.Position().XY());
    const std::shared_ptr<Texture> pixels = renderer->ReadPixels();
    EXPECT_GT(Luma(pixels->PixelAt(int(at.x), int(at.y))), 0.8f);

    // A moment later the flash is gone and the fruit shows as itself.
    runner->RunFrames(15);
    if (SpriteRenderer* still = Part(*scene, "Flash")) {
        EXPECT_LT(still->color.a, 0.01f);
    }
}

}  // namespace
}  // namespace vyr
