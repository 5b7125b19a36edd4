/*
 * Draws the pictures of the tutorial as textures: a gloved hand, a double arrow, an outlined word
 * and a disc with a symbol. Each function works out the texture size at once and hands CairoCanvas
 * a painter to run later, so the painters capture their values by copy. Shapes are laid out as
 * shares of the requested size and painted back to front, with a wider dark shape under a lighter
 * one making the outline.
 */
#include "art/TutorialArt.h"

#include <cairo.h>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TextArt.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::tutorial_art {

namespace {

constexpr Color GLOVE = Color::Rgba8(0xFF, 0xFF, 0xFF);
constexpr Color GLOVE_SHADE = Color::Rgba8(0xE4, 0xE2, 0xEC);
constexpr Color GLOVE_EDGE = Color::Rgba8(0x4A, 0x30, 0x28);
constexpr Color CUFF = Color::Rgba8(0xFF, 0xB3, 0x47);
constexpr Color ARROW = Color::Rgba8(0xFF, 0xFF, 0xFF, 0xE8);
constexpr Color ARROW_EDGE = Color::Rgba8(0x6B, 0x3A, 0x1E, 0xC0);

/// One rounded finger from `base` to `tip` (pixels), `width` thick: shade, body, outline.
void Finger(CairoCanvas& c, Vec2 base, Vec2 tip, float width) {
    // The edge goes first and wider, so the body leaves a rim of 0.11 of the width on each side: a
    // finger 20 pixels wide is stroked at 24.4 and then at 20, which leaves 2.2 pixels.
    for (int pass = 0; pass < 2; ++pass) {
        c.BeginPath();
        c.MoveTo(base);
        c.LineTo(tip);
        if (pass == 0) {
            c.Stroke(GLOVE_EDGE, width + width * 0.22f);
        } else {
            c.Stroke(GLOVE, width);
        }
    }
}

// Sets the caps and joins on the cairo context itself, so it is called once before the strokes.
// Round caps are what turn a plain line into a finger.
void RoundCaps(CairoCanvas& c) {
    cairo_set_line_cap(c.Context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.Context(), CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

std::shared_ptr<Texture> DrawPointingHand(float height) {
    const float h = height;
    // Adding 0.5 before the cast rounds to the nearest pixel.
    const int width = int(h * 0.72f + 0.5f);
    return CairoCanvas::Deferred(width, int(h + 0.5f), [width, h](CairoCanvas& c) {
        if (!c.IsValid()) return;
        RoundCaps(c);
        const float cx = width * 0.5f;
        const float finger = h * 0.17f;
        // Equals the rim that Finger leaves for this width, so palm, cuff and fingers share one
        // outline thickness. At a height of 100 the finger is 17 pixels wide and the rim 1.87.
        const float edge = finger * 0.11f;
        // Growing the corner radius by the rim as well keeps the outline equally thick around the
        // corners.
        const auto outlined = [&](Rect body, float radius, const Paint& fill) {
            c.FillRoundedRect({body.x - edge, body.y - edge, body.w + 2 * edge, body.h + 2 * edge},
                              radius + edge, GLOVE_EDGE);
            c.FillRoundedRect(body, radius, fill);
        };
        // The palm with the folded fingers, then the pointing finger and the thumb over them.
        const Rect palm{cx - h * 0.1f, h * 0.42f, h * 0.4f, h * 0.38f};
        outlined(palm, h * 0.12f,
                 Paint::Linear({palm.x, 0}, {palm.XMax(), 0},
                               {{0.0f, GLOVE}, {0.7f, GLOVE}, {1.0f, GLOVE_SHADE}}));
        for (int i = 0; i < 3; ++i) {
            const float x = cx + h * 0.08f + float(i) * h * 0.1f;
            // At a height of 100 this line is 1 pixel long and about 14 wide, so its round caps
            // make a knuckle. The knuckles stand 10 pixels apart, and each one overlaps the one
            // before.
            Finger(c, {x, h * 0.46f}, {x, h * 0.47f}, finger * 0.85f);
        }
        Finger(c, {cx, h * 0.56f}, {cx, h * 0.1f}, finger);
        Finger(c, {cx - h * 0.04f, h * 0.68f}, {cx - h * 0.2f, h * 0.52f}, finger * 0.95f);
        // A light stroke down the pointing finger, and the cuff.
        c.BeginPath();
        c.MoveTo({cx - finger * 0.22f, h * 0.13f});
        c.LineTo({cx - finger * 0.22f, h * 0.32f});
        c.Stroke(GLOVE_SHADE, finger * 0.16f);
        // The cuff starts at 0.78 of the height while the palm ends at 0.80, so drawing it last
        // hides the palm's lower edge.
        const Rect cuff{cx - h * 0.08f, h * 0.78f, h * 0.36f, h * 0.19f};
        outlined(cuff, h * 0.05f,
                 Paint::Linear({0, cuff.y}, {0, cuff.YMax()},
                               {{0.0f, Color::Lerp(CUFF, GLOVE, 0.35f)}, {1.0f, CUFF}}));
    });
}

std::shared_ptr<Texture> DrawSlideArrows(float width) {
    const float h = width * 0.16f;
    return CairoCanvas::Deferred(int(width + 0.5f), int(h + 0.5f), [h, width](CairoCanvas& c) {
        if (!c.IsValid()) return;
        RoundCaps(c);
        const float y = h * 0.5f;
        const float head = h * 0.42f;
        // Leaves room for the round tips: at a width of 200 the height is 32, the inset 9.6 and
        // half the edge stroke 5.12.
        const float inset = h * 0.3f;
        const auto arrow = [&](const Paint& paint, float lineWidth) {
            c.BeginPath();
            c.MoveTo({inset, y});
            c.LineTo({width - inset, y});
            for (int side = -1; side <= 1; side += 2) {
                const float tipX = side < 0 ? inset : width - inset;
                // Subtracting `side` times the head length turns both heads' barbs towards the
                // middle: at a width of 200 the left tip is at 9.6 with barbs at 23.04, the right
                // tip at 190.4 with barbs at 176.96.
                c.MoveTo({tipX - side * head, y - head});
                c.LineTo({tipX, y});
                c.LineTo({tipX - side * head, y + head});
            }
            // Shaft and heads are stroked as one path because the colours are translucent;
            // separate strokes would show darker or denser spots where they cross.
            c.Stroke(paint, lineWidth);
        };
        arrow(ARROW_EDGE, h * 0.32f);
        arrow(ARROW, h * 0.2f);
    });
}

std::shared_ptr<Texture> DrawCheerWord(std::string_view word, float height) {
    const float size = height * 0.78f;
    const float outline = height * 0.11f;
    // The texture's width depends on the text and is needed before the painter runs, so a
    // throwaway canvas does the measuring.
    CairoCanvas measure(1, 1);
    const float textWidth = measure.MeasureText(word, size, true).x;
    return CairoCanvas::Deferred(
        int(textWidth + outline * 2.0f + height * 0.2f + 0.5f), int(height + 0.5f),
        [word = std::string(word), size, outline, height](CairoCanvas& c) {
            const Vec2 baseline{c.Width() * 0.5f, height * 0.8f};
            const Paint fill = Paint::Linear({0, height * 0.15f}, {0, height * 0.85f},
                                             {{0.0f, Color::Rgba8(0xFF, 0xF3, 0x8A)},
                                              {0.55f, palette::GOLD},
                                              {1.0f, Color::Rgba8(0xFF, 0x8A, 0x2B)}});
            hud::DrawOutlinedText(c, word, baseline, size, fill, palette::TEXT_DARK, outline);
        });
}

std::shared_ptr<Texture> DrawSymbolDisc(std::string_view symbol, float diameter, Color body) {
    const hud::DiscStyle style = hud::DiscStyle::Button(diameter, body, 0.06f, 0.07f);
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(
        side, side, [style, diameter, symbol = std::string(symbol), body](CairoCanvas& c) {
            if (!c.IsValid()) return;
            const Vec2 center = style.BodyCentre();
            hud::PaintDisc(c, center, style);
            const float size = diameter * 0.6f;
            // Text stands on its baseline, so the baseline goes below the centre to make the
            // symbol look centred: for a diameter of 100 the size is 60 and the shift 21.6.
            hud::DrawOutlinedText(c, symbol, {center.x, center.y + size * 0.36f}, size,
                                  Paint::Solid(Color::White()),
                                  Color::Lerp(body, Color::Black(), 0.35f), diameter * 0.06f);
        });
}

}  // namespace vyr::tutorial_art
