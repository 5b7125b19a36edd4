/*
 * Exercises textures and sprites through their public calls: a PNG round trip, refused sizes,
 * change tracking and clipping to the texture's bounds. A failed creation or load still returns an
 * object, so the tests check both that the texture is empty and that a log line gives the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/RenderTestSupport.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

using test::LogCapture;
using test::Near;

TEST(TextureTest, PixelsRoundTripThroughAPngFile) {
    auto texture = Texture::Create(3, 2);
    texture->SetPixel(0, 0, Color(1, 0, 0, 1));
    // Half alpha has no exact 8-bit value (0.5 * 255 = 127.5), which is why the reloaded pixels
    // are compared with Near.
    texture->SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    const test::TempFolder folder;
    const std::string path = (folder / "texture.png").string();
    ASSERT_TRUE(texture->SavePng(path));
    auto loaded = Texture::Load(path);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    EXPECT_TRUE(Near(loaded->PixelAt(0, 0), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(loaded->PixelAt(2, 1), Color(0, 0, 1, 0.5f)));
    // Never written above, so it shows what a new texture holds by default.
    EXPECT_TRUE(Near(loaded->PixelAt(1, 0), Color::Clear()));
    EXPECT_TRUE(Near(loaded->PixelAt(-1, 7), Color::Clear()));  // outside
}

TEST(TextureTest, BadSizesAndBuffersGiveEmptyTexturesWithALogLine) {
    struct Case {
        int width;
        int height;
        std::size_t bytes;
        const char* logged;
    };
    // A 4x4 picture needs 4 * 4 * 4 = 64 bytes, so 63 is one short; the other rows fail on their
    // size.
    const Case cases[] = {
        {0, 0, 0, "empty or too large"},
        {-4, 4, 64, "empty or too large"},
        {Texture::MAX_SIZE + 1, 1, 0, "empty or too large"},
        {4, 4, 63, "63 bytes given for 4x4"},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an earlier case's line from satisfying this one.
        LogCapture log;
        auto t = Texture::FromPixels(c.width, c.height, std::vector<std::uint8_t>(c.bytes, 255));
        EXPECT_TRUE(t->IsEmpty());
        EXPECT_TRUE(t->Pixels().empty());
        EXPECT_TRUE(log.Mentions(c.logged)) << c.logged;
    }
    LogCapture log;
    auto missing = Texture::Load("/nonexistent/fruit.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->IsEmpty());
    EXPECT_TRUE(log.Mentions("cannot read picture '/nonexistent/fruit.png'"));
}

TEST(TextureTest, ChangesBumpTheVersionAndIdsAreUnique) {
    auto a = Texture::Solid(Color::White(), 2, 2);
    auto b = Texture::Solid(Color::White(), 2, 2);
    EXPECT_NE(a->Id(), b->Id());
    const auto before = a->Version();
    a->SetPixel(1, 1, Color::Black());
    EXPECT_NE(a->Version(), before);
    const auto afterPixel = a->Version();
    a->SetFilter(TextureFilter::Nearest);
    EXPECT_NE(a->Version(), afterPixel);
    // The token does not keep the texture alive: it expires once the last owner lets go.
    auto life = a->LifeToken();
    a.reset();
    EXPECT_TRUE(life.expired());
}

TEST(TextureTest, SpriteSourceRectIsClippedAndSizedInWorldUnits) {
    Sprite sprite = Sprite::FromTexture(Texture::Create(200, 100), 100.0f);
    EXPECT_EQ(sprite.SourceRect(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(sprite.WorldSize(), (Vec2{2, 1}));
    // Spans x 150 to 250 and y 50 to 150; the 200x100 texture leaves 50x50, or 0.5 units a side at
    // 100 pixels per unit.
    sprite.rect = {150, 50, 100, 100};
    EXPECT_EQ(sprite.SourceRect(), (Rect{150, 50, 50, 50}));
    EXPECT_EQ(sprite.WorldSize(), (Vec2{0.5f, 0.5f}));
    sprite.rect = {300, 0, 10, 10};  // wholly outside
    EXPECT_FALSE(sprite.IsValid());
    EXPECT_FALSE(Sprite{}.IsValid());
}

}  // namespace
}  // namespace vyr
