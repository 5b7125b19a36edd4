/*
 * Draws the album's progress bar, reward button and burst as textures. Each function works out a
 * whole-pixel texture size and passes CairoCanvas::Deferred a painter that captures its arguments
 * by value, so the painter does not depend on the caller's variables. The track and the disc leave
 * room around the body for a shadow, while the bar's fill and the burst use their whole texture.
 * Within a painter the order is back to front.
 */
#include "art/AlbumUiArt.h"

#include <cmath>

#include "art/ArtPaint.h"
#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/ResultArt.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::album_art {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr Color TRACK = Color::Rgba8(0x4A, 0x2A, 0x1A);
constexpr Color FILL = Color::Rgba8(0x4C, 0xC2, 0x5E);

// Adds the padding on both sides and rounds to the nearest pixel: 600 with a pad of 14 gives 628.
int Side(float size, float pad) {
    return static_cast<int>(size + 2.0f * pad + 0.5f);
}

}  // namespace

std::shared_ptr<Texture> DrawProgressTrack(Vec2 size) {
    return CairoCanvas::Deferred(
        Side(size.x, SHADOW_PAD), Side(size.y, SHADOW_PAD), [size](CairoCanvas& canvas) {
            const Rect body{SHADOW_PAD, SHADOW_PAD, size.x, size.y};
            const float r = size.y * 0.5f;
            hud::PaintSoftShadow(canvas, {body.x, body.y + 4.0f}, body.Size(), r, 10.0f,
                                 palette::PANEL_SHADOW);
            canvas.FillRoundedRect(body, r, palette::PANEL_FILL);
            // The inner pill is inset by 6 and its radius drops by the same 6, so the rim is
            // equally thick around the ends. A height of 40 gives radius 20 outside, and 14 inside
            // for an inner height of 28. The height has to exceed 12.
            canvas.FillRoundedRect({body.x + 6, body.y + 6, body.w - 12, body.h - 12}, r - 6,
                                   TRACK);
        });
}

std::shared_ptr<Texture> DrawProgressFill(Vec2 size) {
    return CairoCanvas::Deferred(
        static_cast<int>(size.x + 0.5f), static_cast<int>(size.y + 0.5f),
        [size](CairoCanvas& canvas) {
            const float r = size.y * 0.5f;
            canvas.FillRoundedRect(
                {0, 0, size.x, size.y}, r,
                Paint::Linear({0, 0}, {0, size.y},
                              {{0.0f, Color::Lerp(FILL, Color::White(), 0.35f)}, {1.0f, FILL}}));
            // The gloss is a pill of its own, with a radius half its height. At a height of 40 it
            // starts 12 units in and 4.8 down and is 12 high, which keeps it clear of the bar's
            // round ends.
            canvas.FillRoundedRect({r * 0.6f, size.y * 0.12f, size.x - r * 1.2f, size.y * 0.3f},
                                   size.y * 0.15f, Color::White().WithAlpha(0.4f));
        });
}

std::shared_ptr<Texture> DrawRewardDisc(float diameter, bool enabled) {
    hud::DiscStyle style;
    style.diameter = diameter;
    style.body = enabled ? palette::GOLD : palette::GREY;
    style.shadow = palette::PANEL_SHADOW;
    // The style is filled in before its texture side is asked for and before the painter copies
    // it, so size and drawing come from the same values.
    const int side = style.TextureSide();
    return CairoCanvas::Deferred(side, side, [style, diameter, enabled](CairoCanvas& canvas) {
        const Vec2 centre = style.BodyCentre();
        hud::PaintDisc(canvas, centre, style);
        auto ticket = result_art::DrawTicket(diameter * 0.62f);
        if (cairo_t* cr = canvas.Context()) {
            // Centring uses the ticket texture's real width and height rather than the requested
            // 62 percent of the diameter, so it holds for a ticket that is not square. Without a
            // Cairo context only the ticket is skipped.
            art::DrawTexture(
                cr, *ticket,
                {centre.x - ticket->Width() * 0.5f, centre.y - ticket->Height() * 0.5f});
        }
        // Nothing to collect: the ticket fades into the grey.
        if (!enabled) canvas.FillCircle(centre, diameter * 0.5f, palette::GREY.WithAlpha(0.55f));
    });
}

std::shared_ptr<Texture> DrawBuildBurst(float size) {
    return CairoCanvas::Deferred(
        static_cast<int>(size + 0.5f), static_cast<int>(size + 0.5f), [size](CairoCanvas& canvas) {
            const Vec2 c{size * 0.5f, size * 0.5f};
            const float r = size * 0.5f;
            // The glow fades to zero alpha exactly at its own edge, 55 percent of the radius, so
            // no rim shows beneath the rays.
            canvas.FillCircle(c, r * 0.55f,
                              Paint::Radial(c, r * 0.55f,
                                            {{0.0f, palette::LIGHT_GLOW.WithAlpha(0.9f)},
                                             {1.0f, palette::LIGHT_GLOW.WithAlpha(0.0f)}}));
            for (int i = 0; i < 10; ++i) {
                // Ten rays stand 36 degrees apart. Each is 0.22 radians wide out of a spacing of
                // about 0.63, so roughly a third of the circle is lit at the rim.
                const float a = PI * 2 * static_cast<float>(i) / 10;
                const float half = 0.11f;
                canvas.BeginPath();
                canvas.MoveTo(c);
                canvas.LineTo({c.x + std::cos(a - half) * r, c.y + std::sin(a - half) * r});
                canvas.LineTo({c.x + std::cos(a + half) * r, c.y + std::sin(a + half) * r});
                canvas.ClosePath();
                // The gradient is centred on the burst and not on the ray, so each ray fades
                // outwards and is fully transparent by the time it reaches the texture's edge.
                canvas.Fill(Paint::Radial(c, r,
                                          {{0.0f, palette::LIGHT_RAY.WithAlpha(0.8f)},
                                           {1.0f, palette::LIGHT_RAY.WithAlpha(0.0f)}}));
            }
        });
}

}  // namespace vyr::album_art
