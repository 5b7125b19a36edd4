/*
 * Builds the container's pictures and checks them against the geometry they stand for, then
 * samples single pixels to see which places are solid, dashed or see-through. Sizes are compared
 * in world units, since the pixel size of a texture depends on the scale it was built with.
 */
#include <gtest/gtest.h>

#include "art/ContainerArt.h"

namespace vyr {
namespace {

// The tolerance follows the scale: 0.01 units at 100 pixels per unit, about 0.027 at 37. A failed
// ASSERT leaves only this helper, so the caller still goes on to the next part.
void ExpectWorldSize(const Sprite& sprite, Vec2 size, const char* what) {
    ASSERT_TRUE(sprite.IsValid()) << what;
    // Within one texture pixel of the collider it stands for.
    EXPECT_NEAR(sprite.WorldSize().x, size.x, 1.0f / sprite.pixelsPerUnit) << what;
    EXPECT_NEAR(sprite.WorldSize().y, size.y, 1.0f / sprite.pixelsPerUnit) << what;
    EXPECT_EQ(sprite.pivot, Vec2(0.5f, 0.5f)) << what;
}

TEST(ContainerArt, EveryPartCoversTheWorldSizeOfItsCollider) {
    // The second scale forces rounding to whole pixels: 7.9 units are 790 pixels at 100 but 292.3
    // at 37.
    for (float ppu : {100.0f, 37.0f}) {
        ContainerGeometry g;
        g.innerWidth = 7.9f;
        g.innerHeight = 10.3f;
        ContainerArt art = ContainerArt::Build(g, {}, ppu, {14.0f, 25.0f});
        ExpectWorldSize(art.leftWall, {g.wallThickness, g.WallHeight()}, "left wall");
        ExpectWorldSize(art.rightWall, {g.wallThickness, g.WallHeight()}, "right wall");
        ExpectWorldSize(art.gateLeft, {g.GateWidth(), g.floorThickness}, "left gate");
        ExpectWorldSize(art.gateRight, {g.GateWidth(), g.floorThickness}, "right gate");
        ExpectWorldSize(art.backPanel, {g.innerWidth, g.innerHeight + g.wallAbove}, "panel");
        ExpectWorldSize(art.dangerLine, {g.innerWidth, ContainerArt::DANGER_LINE_HEIGHT}, "line");
        ExpectWorldSize(art.dangerWarning, {g.innerWidth, 1.0f}, "warning");
        ExpectWorldSize(art.dashLine, {ContainerArt::DASH_LINE_WIDTH, g.innerHeight}, "dashes");
        // The background is coarser, but still covers the asked area.
        ASSERT_TRUE(art.background.IsValid());
        EXPECT_NEAR(art.background.WorldSize().x, 14.0f, 0.05f);
        EXPECT_NEAR(art.background.WorldSize().y, 25.0f, 0.05f);
    }
}

TEST(ContainerArt, LinesAreDashedAndSolidPartsAreOpaque) {
    ContainerArt art = ContainerArt::Build();
    const Texture& line = *art.dangerLine.texture;
    // Pixels with an alpha from 0.5 to 0.95 are dash edges and count for neither side, so the two
    // sums need not add up to the width.
    int mid = line.Height() / 2, opaque = 0, clear = 0;
    for (int x = 0; x < line.Width(); ++x) {
        float a = line.PixelAt(x, mid).a;
        opaque += a > 0.95f;
        clear += a < 0.5f;  // only the faint glow between the dashes
    }
    EXPECT_GT(opaque, line.Width() / 2);
    EXPECT_GT(clear, line.Width() / 8);
    const Texture& dashes = *art.dashLine.texture;
    // Counts the places where a visible pixel is followed by a fully clear one, so a gap counts
    // once however long it is. The loop starts at 1 because it looks back one row.
    int gaps = 0;
    for (int y = 1; y < dashes.Height(); ++y) {
        gaps += dashes.PixelAt(dashes.Width() / 2, y).a == 0.0f &&
                dashes.PixelAt(dashes.Width() / 2, y - 1).a > 0.0f;
    }
    EXPECT_GT(gaps, 10);
    // Walls and gates are solid in their middle; the panel lets the background through.
    const Texture& wall = *art.leftWall.texture;
    EXPECT_EQ(wall.PixelAt(wall.Width() / 2, wall.Height() / 2).a, 1.0f);
    const Texture& gate = *art.gateRight.texture;
    EXPECT_EQ(gate.PixelAt(gate.Width() / 2, gate.Height() / 2).a, 1.0f);
    // The gates meet square in the middle and are rounded at the walls.
    EXPECT_GT(gate.PixelAt(0, 1).a, 0.5f);
    // On the right gate, column 0 is the edge where the gates meet and the last column is the wall
    // side, whose corner is cut away by the rounding.
    EXPECT_EQ(gate.PixelAt(gate.Width() - 1, 0).a, 0.0f);
    const Texture& panel = *art.backPanel.texture;
    float panelAlpha = panel.PixelAt(panel.Width() / 2, panel.Height() / 2).a;
    EXPECT_GT(panelAlpha, 0.1f);
    EXPECT_LT(panelAlpha, 0.9f);
    EXPECT_EQ(art.background.texture->PixelAt(3, 3).a, 1.0f);
}

TEST(ContainerArt, ABadScaleFallsBackToTheDefault) {
    ContainerArt art = ContainerArt::Build({}, {}, -5.0f);
    EXPECT_TRUE(art.leftWall.IsValid());
    EXPECT_FLOAT_EQ(art.leftWall.pixelsPerUnit, 100.0f);
}

}  // namespace
}  // namespace vyr
