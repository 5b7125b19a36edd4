/*
 * Paints a round button with three stacked bars, reusing the disc from PanelArt for size, position
 * and face.
 */
#include "art/MenuIconArt.h"

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::hud {

std::shared_ptr<Texture> DrawMenuButton(float diameter) {
    // For a diameter of 160 the rim is 9.6 and the blur 11.2 pixels, which makes the texture 202
    // pixels wide.
    const DiscStyle style = DiscStyle::Button(diameter, palette::TANGERINE, 0.06f, 0.07f);
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(side, side, [style, diameter](CairoCanvas& canvas) {
        const Vec2 c = style.BodyCentre();
        PaintDisc(canvas, c, style);
        const float w = diameter * 0.44f, h = diameter * 0.085f, gap = diameter * 0.15f;
        for (int i = -1; i <= 1; ++i) {
            // i = -1, 0, 1 puts the bars above, on and below the body's centre, 24 pixels apart at
            // diameter 160.
            const Rect bar{c.x - w * 0.5f, c.y + i * gap - h * 0.5f, w, h};
            canvas.FillRoundedRect({bar.x, bar.y + 3.0f, bar.w, bar.h}, h * 0.5f,
                                   Color{0.35f, 0.15f, 0.0f, 0.3f});
            canvas.FillRoundedRect(bar, h * 0.5f, Color::White());
        }
    });
}

}  // namespace vyr::hud
