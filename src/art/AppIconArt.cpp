/*
 * Builds a square icon by painting a tile on a canvas, turning that into a texture and blending a
 * separately painted apple over it pixel by pixel. The tile has to become a texture first, because
 * the blend works on raw bytes and not through the canvas. Measures are fractions of the icon's
 * side, with lower limits for very small icons.
 */
#include "art/AppIconArt.h"

#include <algorithm>

#include "art/FruitPainter.h"
#include "config/FruitLook.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr {

namespace {

// The apple of the fruit theme, so the icon is the fruit a player meets first.
FruitLook Apple() {
    // The colours are spelled out here and not read from a theme, so the icon changes only when
    // these values do.
    FruitLook look;
    look.body = Color::Rgba8(0xC7, 0x22, 0x2A);
    look.highlight = Color::Rgba8(0xFF, 0x6B, 0x6B);
    look.outline = Color::Rgba8(0x6B, 0x0C, 0x10);
    look.topper = FruitTopper::Leaf;
    look.topperColor = Color::Rgba8(0x4F, 0x9A, 0x2F);
    look.face = Color::Rgba8(0x3A, 0x14, 0x10);
    look.cheek = Color::Rgba8(0xFF, 0x9F, 0xB0);
    look.shape = FruitShape::Apple;
    return look;
}

void DrawTile(CairoCanvas& canvas, float s) {
    const Rect tile{s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f};
    const float radius = s * 0.22f;
    canvas.FillRoundedRect(tile, radius,
                           Paint::Linear({0.0f, tile.y}, {0.0f, tile.y + tile.h},
                                         {{0.0f, Color::Rgba8(0xFF, 0xE3, 0xB8)},
                                          {1.0f, Color::Rgba8(0xFF, 0x9F, 0x5A)}}));
    // The outline is 3 percent of the side but never thinner than one pixel, a limit that takes
    // hold at sizes of 33 and below.
    canvas.StrokeRoundedRect(tile, radius, Paint::Solid(Color::Rgba8(0xB8, 0x5C, 0x2E)),
                             std::max(1.0f, s * 0.03f));
    // A soft shadow where the apple sits.
    canvas.FillEllipse({s * 0.5f, s * 0.8f}, {s * 0.27f, s * 0.06f},
                       Paint::Solid(Color(0.42f, 0.2f, 0.08f, 0.25f)));
}

/// `top` drawn over `base` (straight alpha), its top left corner at (x, y).
void Over(Texture& base, const Texture& top, int x, int y) {
    std::vector<std::uint8_t>& out = base.MutablePixels();
    const std::vector<std::uint8_t>& in = top.Pixels();
    for (int row = 0; row < top.Height(); ++row) {
        for (int col = 0; col < top.Width(); ++col) {
            const int bx = x + col, by = y + row;
            // Pixels of `top` that fall outside `base` are skipped, so x and y may be negative and
            // `top` may be the larger picture.
            if (bx < 0 || by < 0 || bx >= base.Width() || by >= base.Height()) continue;
            const std::uint8_t* src = &in[std::size_t(row * top.Width() + col) * 4];
            std::uint8_t* dst = &out[std::size_t(by * base.Width() + bx) * 4];
            const float a = src[3] / 255.0f;
            const float da = dst[3] / 255.0f;
            const float oa = a + da * (1.0f - a);
            for (int c = 0; c < 3; ++c) {
                // Colours are stored without alpha multiplied in, so the weighted sum is divided
                // by the resulting alpha. With both alphas at one half, 200 over 100 gives alpha
                // 0.75 and (100 + 25) / 0.75, stored as 167. Where both pixels are fully
                // transparent the colour becomes 0 and the division is avoided.
                const float blended =
                    oa > 0.0f ? (src[c] * a + dst[c] * da * (1.0f - a)) / oa : 0.0f;
                dst[c] = std::uint8_t(std::clamp(blended + 0.5f, 0.0f, 255.0f));
            }
            dst[3] = std::uint8_t(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
    base.MarkChanged();
}

}  // namespace

std::shared_ptr<Texture> DrawAppIcon(int size) {
    CairoCanvas canvas(size, size);
    DrawTile(canvas, float(size));
    std::shared_ptr<Texture> icon = canvas.ToTexture();
    // The apple takes 90 percent of the side, rounded down, but at least 8 pixels: 256 gives 230.
    const int apple = std::max(8, int(float(size) * 0.9f));
    const std::shared_ptr<Texture> fruit =
        FruitPainter::Paint(Apple(), TypeFruit::T6, PictureKind::Face, apple);
    // The offset uses the fruit texture's own size. Its middle is set at 52 percent of the height,
    // slightly low: in a 256 icon a fruit 230 high starts at 133 - 115 = 18.
    Over(*icon, *fruit, (size - fruit->Width()) / 2,
         int(float(size) * 0.52f) - fruit->Height() / 2);
    return icon;
}

}  // namespace vyr
