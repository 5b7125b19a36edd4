/*
 * Draws combo labels as text sprites and collects two of them per configuration row, for lookup by
 * multiplier. Draw has to measure the text first, because a deferred texture needs its width
 * before any painting happens; the painter then layers shadow, outline and fill.
 */
#include "art/ComboLabelArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

constexpr float TEXT_SCALE = 0.72f;  // text size over picture height
constexpr int OUTLINE_STEPS = 16;
constexpr float PI = 3.14159265358979f;

}  // namespace

Sprite ComboLabelArt::Draw(const LabelPicture& label, int heightPx, float pixelsPerUnit) {
    // Without text or a positive height there is nothing to measure, so the sprite wraps a default
    // texture.
    if (label.IsEmpty() || heightPx <= 0) {
        return Sprite::FromTexture(std::make_shared<Texture>(), pixelsPerUnit);
    }
    float h = static_cast<float>(heightPx), size = h * TEXT_SCALE;
    float outline = std::max(2.0f, h * 0.07f);
    Vec2 measure = CairoCanvas(1, 1).MeasureText(label.text, size, true);
    // The four outline widths leave two on each side: one for the ring of copies and one to spare.
    // At 96 pixels the outline is 6.72, adding 26.88 to the measured width.
    int w = static_cast<int>(std::ceil(measure.x + outline * 4.0f));
    auto paint = [label, w, h, size, outline](CairoCanvas& canvas) {
        Vec2 base{w / 2.0f, h * 0.5f + size * 0.36f};
        // Shadow, then a ring of outline copies, then the fill: Cairo's canvas text has no stroke.
        canvas.DrawText(label.text, base + Vec2{0, outline * 0.9f}, size,
                        art::Darken(label.outline, 0.3f).WithAlpha(0.45f), CanvasTextAlign::Center,
                        true);
        for (int i = 0; i < OUTLINE_STEPS; ++i) {
            float a = 2 * PI * static_cast<float>(i) / OUTLINE_STEPS;
            canvas.DrawText(label.text, base + Vec2{std::cos(a), std::sin(a)} * outline, size,
                            label.outline, CanvasTextAlign::Center, true);
        }
        Paint fill = Paint::Linear({0, base.y - size * 0.8f}, {0, base.y},
                                   {{0.0f, art::Lighten(label.fill, 0.55f)}, {1.0f, label.fill}});
        canvas.DrawText(label.text, base, size, fill, CanvasTextAlign::Center, true);
    };
    return Sprite::FromTexture(CairoCanvas::Deferred(w, heightPx, std::move(paint)), pixelsPerUnit);
}

ComboLabelArt ComboLabelArt::Build(const ComboConfig& config, int heightPx) {
    ComboLabelArt art;
    // Makes the floating label 0.9 world units tall whatever its resolution: 96 / 0.9 gives about
    // 106.7 pixels per unit. The banner below uses a fixed 100, so its world height does follow
    // `heightPx`.
    float ppu = static_cast<float>(heightPx) / LABEL_WORLD_HEIGHT;
    for (const ComboConfigData& data : config.configData) {
        Row row;
        row.multiply = data.multiply;
        row.imageX = Draw(data.imageX, heightPx, ppu);
        row.imageTextX = Draw(data.imageTextX, heightPx, 100.0f);
        art.rows.push_back(std::move(row));
    }
    return art;
}

// Matches the count exactly, and the first of several equal rows wins. The pointer refers into
// `rows`, so it lasts only while that vector is left unchanged.
const ComboLabelArt::Row* ComboLabelArt::Find(int multiply) const {
    for (const Row& row : rows) {
        if (row.multiply == multiply) return &row;
    }
    return nullptr;
}

}  // namespace vyr
