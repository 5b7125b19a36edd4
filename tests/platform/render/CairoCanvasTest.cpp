#include <gtest/gtest.h>

#include "platform/render/CairoCanvas.h"
#include "platform/render/RenderTestSupport.h"

namespace vyr {
namespace {

using test::Describe;
using test::LogCapture;
using test::Near;

TEST(CairoCanvasTest, CircleIsFilledInsideClearOutsideAndSmoothAtTheEdge) {
    CairoCanvas canvas(64, 64);
    canvas.FillCircle({32, 32}, 20, Color::Rgba8(230, 120, 30));
    auto texture = canvas.ToTexture();
    ASSERT_EQ(texture->Width(), 64);
    ASSERT_EQ(texture->Height(), 64);
    EXPECT_TRUE(Near(texture->PixelAt(32, 32), Color::Rgba8(230, 120, 30)));
    EXPECT_TRUE(Near(texture->PixelAt(32, 14), Color::Rgba8(230, 120, 30)));
    EXPECT_TRUE(Near(texture->PixelAt(2, 2), Color::Clear()));
    EXPECT_TRUE(Near(texture->PixelAt(32, 54), Color::Clear()));
    // Anti-aliased: a pixel the edge crosses is partly covered, and its colour is the fill
    // colour, not darkened by premultiplication.
    int partial = 0;
    for (int x = 0; x < 64; ++x) {
        const Color c = texture->PixelAt(x, 25);  // a row whose edge falls inside pixels
        if (c.a > 0.1f && c.a < 0.9f) {
            ++partial;
            EXPECT_TRUE(Near(c.WithAlpha(1), Color::Rgba8(230, 120, 30), 6.0f / 255.0f))
                << Describe(c);
        }
    }
    EXPECT_GE(partial, 2);
}

TEST(CairoCanvasTest, TranslucentPaintComesOutAsStraightAlpha) {
    CairoCanvas canvas(8, 8);
    canvas.FillRect({0, 0, 8, 8}, Color(0.8f, 0.4f, 0.2f, 0.25f));
    const Color c = canvas.ToTexture()->PixelAt(4, 4);
    // Premultiplied the red channel would read 0.2; straight it is the painted 0.8.
    EXPECT_TRUE(Near(c, Color(0.8f, 0.4f, 0.2f, 0.25f), 4.0f / 255.0f)) << Describe(c);
    EXPECT_TRUE(Near(canvas.PixelAt(4, 4), c));
}

TEST(CairoCanvasTest, GradientsRunBetweenTheirStops) {
    CairoCanvas canvas(101, 101);
    canvas.FillRect({0, 0, 101, 50},
                    Paint::Linear({0, 0}, {100, 0}, {{0, Color::Black()}, {1, Color::White()}}));
    canvas.FillRect({0, 50, 101, 51},
                    Paint::Radial({50, 75}, 25, {{0, Color(1, 0, 0)}, {1, Color(0, 0, 1)}}));
    auto t = canvas.ToTexture();
    EXPECT_LT(t->PixelAt(2, 20).r, 0.05f);
    EXPECT_NEAR(t->PixelAt(50, 20).r, 0.5f, 0.03f);
    EXPECT_GT(t->PixelAt(98, 20).r, 0.95f);
    EXPECT_GT(t->PixelAt(50, 75).r, 0.95f);  // centre: first stop
    EXPECT_GT(t->PixelAt(50, 99).b, 0.9f);   // radius and beyond: last stop
    EXPECT_NEAR(t->PixelAt(62, 75).r, 0.5f, 0.06f);
}

TEST(CairoCanvasTest, ShapesStrokesAndTextMarkThePicture) {
    CairoCanvas canvas(120, 60);
    canvas.StrokeRoundedRect({4, 4, 112, 52}, 12, Color::White(), 3);
    canvas.FillEllipse({30, 30}, {12, 6}, Color(0, 1, 0));
    canvas.DrawText("Hi!", {80, 40}, 24, Color(1, 1, 0), CanvasTextAlign::Center, true);
    auto t = canvas.ToTexture();
    EXPECT_GT(t->PixelAt(60, 4).a, 0.5f);    // top edge of the outline
    EXPECT_LT(t->PixelAt(60, 20).a, 0.05f);  // inside the outline, away from the text
    EXPECT_LT(t->PixelAt(5, 5).a, 0.5f);     // the rounded corner is cut off
    EXPECT_TRUE(Near(t->PixelAt(40, 30), Color(0, 1, 0)));
    EXPECT_LT(t->PixelAt(30, 38).a, 0.05f);  // below the flat ellipse
    int textPixels = 0;
    for (int y = 15; y < 45; ++y) {
        for (int x = 62; x < 100; ++x) textPixels += t->PixelAt(x, y).a > 0.5f ? 1 : 0;
    }
    EXPECT_GT(textPixels, 40);
    EXPECT_GT(canvas.MeasureText("Hello there", 20).x, canvas.MeasureText("Hello", 20).x);
    EXPECT_GT(canvas.MeasureText("Hello", 20).y, 15.0f);
}

TEST(CairoCanvasTest, TransformsMoveLaterShapes) {
    CairoCanvas canvas(40, 40);
    canvas.Save();
    canvas.Translate({20, 20});
    canvas.Rotate(90);
    canvas.FillRect({0, -2, 15, 4}, Color::White());  // pointing right, turned to point down
    canvas.Restore();
    canvas.FillRect({0, 0, 4, 4}, Color(1, 0, 0));  // after Restore: back at the origin
    auto t = canvas.ToTexture();
    EXPECT_GT(t->PixelAt(20, 30).a, 0.9f);
    EXPECT_LT(t->PixelAt(30, 20).a, 0.1f);
    EXPECT_TRUE(Near(t->PixelAt(1, 1), Color(1, 0, 0)));
}

TEST(CairoCanvasTest, ZeroSizeOrDegenerateInputIsHarmless) {
    LogCapture log;
    CairoCanvas empty(0, 10);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(log.Mentions("CairoCanvas: size 0x10"));
    empty.FillCircle({1, 1}, 5, Color::White());
    empty.DrawText("x", {0, 0}, 10, Color::White());
    EXPECT_TRUE(empty.ToTexture()->IsEmpty());

    CairoCanvas canvas(16, 16);
    canvas.Scale({0, 1});  // refused: it would break the context for good
    EXPECT_TRUE(log.Mentions("degenerate scale"));
    canvas.FillCircle({8, 8}, -3, Color::White());
    canvas.FillCircle({std::nanf(""), 8}, 3, Color::White());
    canvas.FillRect({0, 0, 16, 16}, Color(0, 0, 1));
    EXPECT_TRUE(Near(canvas.ToTexture()->PixelAt(8, 8), Color(0, 0, 1)));
}

}  // namespace
}  // namespace vyr
