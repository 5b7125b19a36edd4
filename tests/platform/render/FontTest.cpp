/*
 * Checks that fonts measure and draw text consistently, break long text at a given width, and
 * still yield a usable font when a file cannot be loaded. Most checks compare measurements with
 * each other or count inked pixels, so they do not depend on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include "platform/render/Font.h"
#include "platform/render/RenderTestSupport.h"

namespace vyr {
namespace {

using test::LogCapture;

// Counts pixels more than half opaque, which leaves out the faint edges of anti-aliased glyphs.
int CountInked(const Texture& t) {
    int inked = 0;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) inked += t.PixelAt(x, y).a > 0.5f ? 1 : 0;
    }
    return inked;
}

TEST(FontTest, TextRendersInkOfItsColourAndMeasuresWiderWhenLonger) {
    auto font = Font::Default(FontStyle::Regular, 32);
    ASSERT_TRUE(font->IsValid());
    EXPECT_FALSE(font->IsFallback());
    auto texture = font->Render("Score 1234", Color(1, 0.5f, 0));
    ASSERT_FALSE(texture->IsEmpty());
    // An exact match: layout can reserve the measured width and the rendered texture will fill it.
    EXPECT_EQ(float(texture->Width()), font->Measure("Score 1234").x);
    EXPECT_GE(texture->Height(), 32);
    EXPECT_GT(CountInked(*texture), 100);
    bool colourFound = false;
    // Scans the middle row for one almost fully covered pixel. Edge pixels are skipped by their
    // alpha, and the 0.02 margin allows for 0.5 having no exact 8-bit value.
    for (int x = 0; x < texture->Width() && !colourFound; ++x) {
        const Color c = texture->PixelAt(x, texture->Height() / 2);
        colourFound = c.a > 0.9f && std::fabs(c.g - 0.5f) < 0.02f && c.r > 0.98f;
    }
    EXPECT_TRUE(colourFound);

    const float shortWidth = font->Measure("Play").x;
    const float longWidth = font->Measure("Play again").x;
    EXPECT_GT(shortWidth, 0.0f);
    EXPECT_GT(longWidth, shortWidth);
    // Twice the size should be about twice as wide; 1.8 leaves room for rounding of glyph widths.
    EXPECT_GT(Font::Default(FontStyle::Regular, 64)->Measure("Play").x, shortWidth * 1.8f);
    EXPECT_GT(Font::Default(FontStyle::Bold, 32)->Measure("Play again").x, longWidth);
    EXPECT_EQ(font->Measure("").x, 0.0f);
    EXPECT_TRUE(font->Render("")->IsEmpty());
}

TEST(FontTest, StylesAreSharedPerSizeAndItalicIsAvailable) {
    // Compares pointers, so the same style and size must give the very same font object.
    EXPECT_EQ(Font::Default(FontStyle::Italic, 20), Font::Default(FontStyle::Italic, 20));
    EXPECT_NE(Font::Default(FontStyle::Italic, 20), Font::Default(FontStyle::Italic, 21));
    auto italic = Font::Default(FontStyle::BoldItalic, 20);
    ASSERT_TRUE(italic->IsValid());
    EXPECT_GT(CountInked(*italic->Render("Tilted")), 20);
}

TEST(FontTest, WrappingAndFittingBreakLongText) {
    auto font = Font::Default(FontStyle::Regular, 20);
    const std::string text = "Drop fruits and merge them into bigger ones";
    auto oneLine = font->Render(text);
    auto wrapped = font->RenderWrapped(text, 150);
    EXPECT_LE(wrapped->Width(), 150);
    // At least three lines are expected, with 2 pixels of slack.
    EXPECT_GE(wrapped->Height(), 3 * font->LineHeight() - 2);
    EXPECT_GT(oneLine->Width(), 150);
    const std::size_t fit = font->FitLength(text, 100);
    EXPECT_GT(fit, 0u);
    EXPECT_LT(fit, text.size());
    EXPECT_LE(font->Measure(text.substr(0, fit)).x, 100.0f);
    // One character more no longer fits, so the length found is the longest possible. fit < size,
    // checked above, keeps fit + 1 in range.
    EXPECT_GT(font->Measure(text.substr(0, fit + 1)).x, 100.0f);
    // Multi-byte characters are never cut in half.
    const std::string accents = "éééééééééééééééééééé";
    const std::size_t cut = font->FitLength(accents, 40);
    // Each é takes two bytes in UTF-8, so an odd length would end inside a character.
    EXPECT_EQ(cut % 2, 0u);
    EXPECT_GT(cut, 0u);
}

TEST(FontTest, MissingFontFileLogsAndFallsBackToTheDefault) {
    LogCapture log;
    auto font = Font::Load("/nonexistent/Fancy.ttf", 24, FontStyle::Bold);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsFallback());
    EXPECT_TRUE(font->IsValid());
    EXPECT_TRUE(log.Mentions("Font: cannot open '/nonexistent/Fancy.ttf' (no such file)"));
    EXPECT_GT(CountInked(*font->Render("Still readable")), 50);
}

TEST(FontTest, UnreadableFontFileFallsBackAndOutOfRangeSizesAreClamped) {
    LogCapture log;
    // This file exists but holds no font, so loading fails at a later point than for a missing
    // path. The macro must be a string literal to join with the text after it.
    auto notAFont = Font::Load(VYR_SOURCE_DIR "/CMakeLists.txt", 16);
    EXPECT_TRUE(notAFont->IsFallback());
    EXPECT_TRUE(log.Mentions("CMakeLists.txt"));
    auto tiny = Font::Default(FontStyle::Regular, 0);
    // A size of 0 is raised to the minimum, with a log message, and not refused.
    EXPECT_EQ(tiny->PixelSize(), Font::MIN_PIXEL_SIZE);
    EXPECT_TRUE(log.Mentions("clamped"));
}

}  // namespace
}  // namespace vyr
