/*
 * Checks image drawing at two levels: the triangles an image builds, and the pixels that reach an
 * offscreen target. The fill cases need no scene; they measure the mesh's area and test its
 * vertices against expected uv bounds. The fixture-based tests place images on a canvas, then
 * check sizes taken from a sprite and a rendered frame that mixes a partial fill, a
 * half-transparent group and a tagged label.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRenderer.h"

namespace vyr::test {
namespace {

/// Area covered by a mesh's triangles, as a share of `rect`.
float CoveredShare(const Image& image, const Rect& rect, std::vector<UiVertex>* out = nullptr) {
    std::vector<UiVertex> v;
    std::vector<int> idx;
    image.BuildMesh(rect, v, idx);
    EXPECT_EQ(idx.size() % 3, 0u);
    float area = 0.0f;
    // Writing the bound as i + 2 keeps an empty index list from wrapping the unsigned size, so an
    // empty mesh simply yields area 0.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges is the triangle's area. The absolute value makes
        // winding irrelevant, but overlapping triangles would count twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    if (out) *out = v;
    return area / (rect.w * rect.h);
}

TEST(ImageFillTest, FilledMeshCoversTheAskedShareFromTheOrigin) {
    // Off the origin and not square, so a lost offset or a radial angle measured in plain units
    // shows up. The radial eighth is the triangle (110,70), (110,120), (210,120): 2500 of 20000,
    // or 0.125. A true 45 degree wedge would cover only 1250.
    const Rect rect{10, 20, 200, 100};
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;
        Rect uvBounds;  // where every vertex must fall, as uv of the rectangle
    } cases[] = {
        {"horizontal from left", FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {0, 0, 0.5f, 1}},
        {"horizontal from right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.7f, 0, 0.3f, 1}},
        {"vertical from bottom", FillMethod::Vertical, 0, true, 0.25f, 0.25f, {0, 0, 1, 0.25f}},
        {"vertical from top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0, 0.75f, 1, 0.25f}},
        {"radial eighth from top, clockwise",
         FillMethod::Radial360,
         2,
         true,
         0.125f,
         0.125f,
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"radial quarter from top, counter-clockwise",
         FillMethod::Radial360,
         2,
         false,
         0.25f,
         0.25f,
         {0, 0.5f, 0.5f, 0.5f}},
        {"radial half from bottom", FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0, 0, 0.5f, 1}},
        {"radial whole", FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0, 0, 1, 1}},
        {"amount above one clamps", FillMethod::Horizontal, 0, true, 1.7f, 1.0f, {0, 0, 1, 1}},
        {"amount zero draws nothing", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {0, 0, 1, 1}},
        {"non-finite amount draws nothing", FillMethod::Vertical, 0, true, NAN, 0.0f, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        std::vector<UiVertex> v;
        EXPECT_NEAR(CoveredShare(image, rect, &v), c.share, 1e-4f);
        // The area alone would accept the right amount filled from the wrong side; these bounds
        // pin down where it lies.
        for (const UiVertex& vertex : v) {
            EXPECT_GE(vertex.uv.x, c.uvBounds.x - 1e-5f);
            EXPECT_LE(vertex.uv.x, c.uvBounds.XMax() + 1e-5f);
            EXPECT_GE(vertex.uv.y, c.uvBounds.y - 1e-5f);
            EXPECT_LE(vertex.uv.y, c.uvBounds.YMax() + 1e-5f);
            // Ties uv to position so the texture is cut off, not squeezed, by the fill: uv 0.5
            // must sit at 10 + 0.5 * 200 = 110.
            EXPECT_NEAR(vertex.position.x, rect.x + vertex.uv.x * rect.w, 1e-3f);
        }
    }
    Image simple;
    simple.fillAmount = 0.1f;  // ignored unless filled
    EXPECT_NEAR(CoveredShare(simple, rect), 1.0f, 1e-5f);
}

class ImageTest : public UiFixture {};

TEST_F(ImageTest, NativeSizeAndPreserveAspectFollowTheSprite) {
    SceneObject* o = Box(canvasObject, "icon", {500, 500}, {100, 100});
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchorMax = {1, 1};  // stretched: native size un-stretches it
    auto* image = o->AddComponent<Image>();
    image->sprite = Sprite::FromTexture(Texture::Solid(Color::White(), 64, 32));
    image->SetNativeSize();
    EXPECT_EQ(rt->anchorMax, rt->anchorMin);
    EXPECT_EQ(rt->sizeDelta, Vec2(64, 32));
    // Doubling the density from 100 halves the size: 64 * 100 / 200 = 32 and 32 * 100 / 200 = 16.
    image->sprite.pixelsPerUnit = 200.0f;
    image->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta, Vec2(32, 16));

    image->preserveAspect = true;
    // The 2:1 sprite takes the full width of 100, so its height is 50 and the spare 50 is split
    // into 25 below and above.
    EXPECT_EQ(image->DrawnRect({0, 0, 100, 100}), (Rect{0, 25, 100, 50}));
    image->sprite = {};  // no sprite: nothing to keep, nothing resized
    image->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta, Vec2(32, 16));
    EXPECT_EQ(image->DrawnRect({0, 0, 100, 100}), (Rect{0, 0, 100, 100}));
}

TEST_F(ImageTest, HalfHorizontalFillDrawsTheLeftHalfAndGroupsFade) {
    auto renderer = OffscreenRenderer::Create(108, 192);  // canvas scale 0.1
    ASSERT_TRUE(renderer);
    SceneObject* bar = scene.CreateObject("bar", canvasObject);
    bar->AddComponent<RectTransform>()->StretchToParent();
    auto* image = bar->AddComponent<Image>();
    image->sprite = Sprite::FromTexture(Texture::Solid(Color::White(), 8, 8));
    image->color = {1, 0, 0, 1};
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;

    // Spans pixels 44 to 64 across and 162 to 182 down, so it straddles the fill edge at 54. It
    // must be drawn after the bar for the blends below to hold.
    SceneObject* fadedObject = Box(canvasObject, "faded", {540, 200}, {200, 200});
    fadedObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    fadedObject->AddComponent<Image>();  // plain white rectangle without a sprite

    SceneObject* text = Box(canvasObject, "text", {810, 1500}, {500, 300});
    auto* label = text->AddComponent<Label>();
    label->text = "<color=#00FF00><b>HI</b></color>";
    label->fontSize = 200;

    renderer->BeginFrame(Color::Black());
    UiRenderer::Draw(scene, *renderer);
    renderer->EndFrame();
    auto pixels = renderer->ReadPixels();

    // Row 150 lies clear of the faded box and the label; 52 and 56 bracket the fill edge.
    EXPECT_EQ(pixels->PixelAt(10, 150), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels->PixelAt(52, 150), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels->PixelAt(56, 150), Color(0, 0, 0, 1));
    EXPECT_EQ(pixels->PixelAt(100, 150), Color(0, 0, 0, 1));

    // Half a white rectangle over red at (54, 172) and over black beside the fill edge.
    Color overRed = pixels->PixelAt(50, 172);
    Color overBlack = pixels->PixelAt(60, 172);
    // Half white over red gives 0.5 + 0.5 * 1 = 1 in red and 0.5 + 0.5 * 0 = 0.5 in green.
    EXPECT_NEAR(overRed.r, 1.0f, 0.02f);
    EXPECT_NEAR(overRed.g, 0.5f, 0.02f);
    EXPECT_NEAR(overBlack.r, 0.5f, 0.02f);
    EXPECT_NEAR(overBlack.g, 0.5f, 0.02f);

    // The label's tagged colour shows inside its rectangle (pixels 56..106, 27..57) only.
    int green = 0, greenOutside = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 108; ++x) {
            Color c = pixels->PixelAt(x, y);
            // The red limit leaves out the faded box, whose green is also near 0.5 but whose red
            // is at least about 0.5.
            if (c.g < 0.5f || c.r > 0.2f) continue;
            // One pixel of slack on each side allows for soft glyph edges.
            bool inside = x >= 55 && x <= 107 && y >= 26 && y <= 58;
            (inside ? green : greenOutside)++;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(greenOutside, 0);
}

}  // namespace
}  // namespace vyr::test
