/*
 * Turns a combo row into a banner sprite and keeps it in a map, so a row with the same key gets
 * the stored sprite back. On a miss, PaintBanner copies what it needs out of the row and wraps a
 * deferred painter in a sprite. That painter picks one of two layouts, depending on whether the
 * row has a word. The layouts are laid out in pixels of a fixed 640 x 300 canvas, so the size
 * constants depend on one another.
 */
#include "art/ComboBannerArt.h"

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TextArt.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::hud {

namespace {

// With these sizes the ribbon is centred at (320, 239): its band covers x 110 to 530 and y 202 to
// 276, and its tails reach x = 46 and 594 and y of about 280. Check these limits against the
// canvas when changing any of them.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 300;
constexpr float WORD_SIZE = 120.0f;
constexpr float RIBBON_TEXT_SIZE = 46.0f;
constexpr float RIBBON_WIDTH = 420.0f;
constexpr float RIBBON_HEIGHT = 74.0f;

void Ribbon(CairoCanvas& canvas, Vec2 center) {
    const float w = RIBBON_WIDTH, h = RIBBON_HEIGHT;
    // The folded tails behind the band.
    for (int side = -1; side <= 1; side += 2) {
        // Each tail starts 6 pixels inside the band's end, so no gap shows between them. The third
        // point, at 48 instead of 70, cuts the swallowtail notch.
        const float x = center.x + side * (w * 0.5f - 6.0f);
        const std::array<Vec2, 5> tail{{{x, center.y - h * 0.32f},
                                        {x + side * 70.0f, center.y - h * 0.32f},
                                        {x + side * 48.0f, center.y + h * 0.12f},
                                        {x + side * 70.0f, center.y + h * 0.56f},
                                        {x, center.y + h * 0.56f}}};
        canvas.BeginPath();
        canvas.Polygon(tail);
        canvas.Fill(palette::ROSE_DARK);
    }
    const Rect band{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    PaintSoftShadow(canvas, {band.x, band.y + 6.0f}, band.Size(), 18.0f, 8.0f,
                    palette::PANEL_SHADOW);
    canvas.FillRoundedRect(band, 18.0f,
                           Paint::Linear({0, band.y}, {0, band.YMax()},
                                         {{0.0f, Color::Lerp(palette::ROSE, Color::White(), 0.2f)},
                                          {1.0f, palette::ROSE}}));
    // The inner line is inset by 4, and its radius drops from 18 to 14 to keep its corners
    // parallel to the band's.
    canvas.StrokeRoundedRect({band.x + 4, band.y + 4, band.w - 8, band.h - 8}, 14.0f,
                             Color{1, 1, 1, 0.45f}, 3.0f);
}

using Key = std::tuple<std::string, int, float, float, float, float, float, float>;

// Two rows that agree in text, multiplier and the red, green and blue of both colours share one
// sprite. The tuple supplies the ordering std::map needs.
Key KeyOf(const ComboConfigData& row) {
    const Color f = row.imageTextX.fill, o = row.imageTextX.outline;
    return {row.imageTextX.text, row.multiply, f.r, f.g, f.b, o.r, o.g, o.b};
}

Sprite PaintBanner(const ComboConfigData& row) {
    const std::string combo = "COMBO x" + std::to_string(row.multiply);
    const Color fill = row.imageTextX.fill;
    const Color outline = row.imageTextX.outline;
    const std::string& word = row.imageTextX.text;
    // Captures copies, not `row`: the painter may run after the caller's row is gone.
    auto paint = [combo, fill, outline, word](CairoCanvas& canvas) {
        const Vec2 ribbonCenter{WIDTH * 0.5f, HEIGHT - RIBBON_HEIGHT * 0.5f - 24.0f};
        if (word.empty()) {
            const float size = FitTextSize(canvas, combo, WORD_SIZE, WIDTH - 60.0f);
            DrawOutlinedText(canvas, combo, {WIDTH * 0.5f, HEIGHT * 0.5f + size * 0.36f}, size,
                             fill, outline, 10.0f);
        } else {
            Ribbon(canvas, ribbonCenter);
            DrawOutlinedText(canvas, combo,
                             {ribbonCenter.x, ribbonCenter.y + RIBBON_TEXT_SIZE * 0.36f},
                             RIBBON_TEXT_SIZE, Color::White(), palette::ROSE_DARK, 4.0f);
            const float size = FitTextSize(canvas, word, WORD_SIZE, WIDTH - 60.0f);
            // The word stands 14 pixels above the band: 239 - 37 - 14 = 188. At the full size of
            // 120 its gradient runs from y = 92 down to that baseline.
            const float baseline = ribbonCenter.y - RIBBON_HEIGHT * 0.5f - 14.0f;
            // A darker copy below the word gives it depth; the gradient lights its top.
            DrawOutlinedText(canvas, word, {WIDTH * 0.5f, baseline + 7.0f}, size,
                             Color::Lerp(outline, Color::Black(), 0.3f),
                             Color::Lerp(outline, Color::Black(), 0.3f), 10.0f);
            DrawOutlinedText(
                canvas, word, {WIDTH * 0.5f, baseline}, size,
                Paint::Linear({0, baseline - size * 0.8f}, {0, baseline},
                              {{0.0f, Color::Lerp(fill, Color::White(), 0.55f)}, {1.0f, fill}}),
                outline, 10.0f);
        }
    };
    return Sprite::FromTexture(CairoCanvas::Deferred(WIDTH, HEIGHT, std::move(paint)),
                               COMBO_BANNER_PIXELS_PER_UNIT);
}

}  // namespace

Sprite ComboBannerSprite(const ComboConfigData& row) {
    static std::map<Key, Sprite> drawn;
    const Key key = KeyOf(row);
    // A hit returns a copy of the stored sprite. Entries are never removed, so the map grows by
    // one for each new key.
    if (auto it = drawn.find(key); it != drawn.end()) return it->second;
    Sprite sprite = PaintBanner(row);
    drawn.emplace(key, sprite);
    return sprite;
}

}  // namespace vyr::hud
