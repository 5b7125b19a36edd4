#include <gtest/gtest.h>

#include "platform/render/CairoCanvas.h"

namespace vyr {
namespace {

/// The simulator switches drawing off; the art must keep every size so layouts (and the hit
/// areas of the buttons bots press) stay those of the game.
TEST(BlankCanvasTest, DrawingOffKeepsSizesAndTextMetricsButPaintsNothing) {
    CairoCanvas drawn(40, 20);
    drawn.FillRect({0, 0, 40, 20}, Color::White());
    const Vec2 text = drawn.MeasureText("No thanks", 24.0f, true);

    CairoCanvas::SetDrawingEnabled(false);
    CairoCanvas blank(40, 20);
    blank.FillRect({0, 0, 40, 20}, Color::White());
    blank.DrawText("No thanks", {2, 18}, 24.0f, Color::Black());
    const Vec2 blankText = blank.MeasureText("No thanks", 24.0f, true);
    auto texture = blank.ToTexture();
    CairoCanvas::SetDrawingEnabled(true);

    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(texture->Height(), 20);
    EXPECT_EQ(blank.PixelAt(10, 10).a, 0.0f);
    EXPECT_EQ(blankText, text);
    EXPECT_GT(drawn.PixelAt(10, 10).a, 0.9f);
    EXPECT_GT(drawn.ToTexture()->PixelAt(10, 10).a, 0.9f);
}

}  // namespace
}  // namespace vyr
