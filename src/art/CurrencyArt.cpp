/*
 * Paints the reward icons, theme cards, title ribbon and chest parts as vector pictures, and
 * styles two panels for the shared panel painter. The vector functions round their size to whole
 * pixels and hand CairoCanvas::Deferred a painter that captures its inputs by value, so it needs
 * nothing from the caller afterwards. Inside a painter, order is depth: shadow first, then body,
 * then details and gloss. Icon measures are fractions of the side, so a picture keeps its
 * proportions at other sizes. Angles are in degrees, with y pointing down.
 */
#include "art/CurrencyArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "art/CandyPalette.h"
#include "art/PanelArt.h"
#include "art/PanelPalette.h"
#include "art/TextArt.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::currency_art {

namespace {

constexpr float PI = 3.14159265f;
// The alpha 0x48 is 72/255, about 0.28, so a shadow tints what lies under it and has to be painted
// before the shape that casts it.
constexpr Color SHADOW = Color::Rgba8(0x4A, 0x25, 0x10, 0x48);
constexpr Color OUTLINE = Color::Rgba8(0x5A, 0x2E, 0x14);
constexpr Color TICKET_TOP = Color::Rgba8(0xFF, 0x8A, 0x5B);
constexpr Color TICKET_LOW = Color::Rgba8(0xF2, 0x4E, 0x6A);
constexpr Color HANDLE = Color::Rgba8(0xB5, 0x73, 0x3E);
constexpr Color HANDLE_DARK = Color::Rgba8(0x7E, 0x47, 0x22);
constexpr Color STEEL_TOP = Color::Rgba8(0xE4, 0xEA, 0xF2);
constexpr Color STEEL_LOW = Color::Rgba8(0x8D, 0x98, 0xAB);
constexpr Color GEM_LIGHT = Color::Rgba8(0xB7, 0xF0, 0xFF);
constexpr Color GEM_MID = Color::Rgba8(0x5C, 0xA8, 0xFF);
constexpr Color GEM_DARK = Color::Rgba8(0x6A, 0x3D, 0xE0);
constexpr Color COIN_TOP = Color::Rgba8(0xFF, 0xE0, 0x6A);
constexpr Color COIN_LOW = Color::Rgba8(0xF2, 0xA1, 0x14);
constexpr Color COIN_EDGE = Color::Rgba8(0xB8, 0x6A, 0x08);
constexpr Color WOOD_TOP = Color::Rgba8(0xC9, 0x7A, 0x3F);
constexpr Color WOOD_LOW = Color::Rgba8(0x8A, 0x4B, 0x22);
constexpr Color BAND = Color::Rgba8(0xFF, 0xC8, 0x3D);
constexpr Color BAND_DARK = Color::Rgba8(0xC9, 0x84, 0x12);

// Replaces the colour's alpha instead of multiplying it, so a colour that is already translucent
// loses its old value.
Color Alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Returns points * 2 corners that alternate between the outer and inner radius. With y pointing
// down, the default turn of -90 puts the first tip straight up, at (c.x, c.y - outer); five points
// then step by 36 degrees per corner. The list does not repeat its first corner.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points, float turn = -90.0f) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turn + 180.0f / points * i) * PI / 180.0f;
        const float r = i % 2 == 0 ? outer : inner;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return p;
}

// Runs draw twice, first shifted by dy for the shadow and then in place for the picture. The
// callback must therefore build its path anew on both calls and use the flag to choose its paint.
// The shift follows the axes in force, so on a rotated icon it runs along the icon's own downward
// direction.
void Shadowed(CairoCanvas& c, float dy, const std::function<void(bool shadow)>& draw) {
    c.Save();
    c.Translate({0.0f, dy});
    draw(true);
    c.Restore();
    draw(false);
}

// The ticket outline: a rounded card with a half-round notch in each short side.
void TicketPath(CairoCanvas& c, const Rect& r, float notch) {
    // Walks the card from the top left, along the top and round by the right side. The corner
    // radius plus the notch must stay below half the height: for the ticket that is 0.086 + 0.075
    // = 0.161 of the side against 0.27.
    const float k = r.h * 0.16f;
    const float cy = r.y + r.h * 0.5f;
    c.BeginPath();
    c.MoveTo({r.x + k, r.y});
    c.LineTo({r.XMax() - k, r.y});
    c.Arc({r.XMax() - k, r.y + k}, k, -90.0f, 0.0f);
    c.LineTo({r.XMax(), cy - notch});
    // The angles decrease here, unlike at the corners: from -90 to -270 the arc passes -180, the
    // side facing the card's middle, and so cuts inward. The left notch does the same by passing
    // 0. Swapping the direction would turn the notches into bumps.
    c.Arc({r.XMax(), cy}, notch, -90.0f, -270.0f);
    c.LineTo({r.XMax(), r.YMax() - k});
    c.Arc({r.XMax() - k, r.YMax() - k}, k, 0.0f, 90.0f);
    c.LineTo({r.x + k, r.YMax()});
    c.Arc({r.x + k, r.YMax() - k}, k, 90.0f, 180.0f);
    c.LineTo({r.x, cy + notch});
    c.Arc({r.x, cy}, notch, 90.0f, -90.0f);
    c.LineTo({r.x, r.y + k});
    c.Arc({r.x + k, r.y + k}, k, 180.0f, 270.0f);
    c.ClosePath();
}

}  // namespace

std::shared_ptr<Texture> DrawTicket(float side) {
    // Adding 0.5 before the cast rounds to the nearest pixel, so 95.6 gives 96, while the painter
    // keeps working with the exact side.
    const int n = int(side + 0.5f);
    return CairoCanvas::Deferred(n, n, [side](CairoCanvas& c) {
        const float s = side;
        c.Translate({s * 0.5f, s * 0.5f});
        c.Rotate(-18.0f);
        // The card is centred on the origin so that it turns about its middle. Rotated by 18
        // degrees, its square corners would reach 0.42 * cos 18 + 0.27 * sin 18, about 0.48 of the
        // side, from the centre; with half the texture at 0.5, a larger card or a steeper turn
        // soon gets clipped.
        const Rect card{-s * 0.42f, -s * 0.27f, s * 0.84f, s * 0.54f};
        const float notch = s * 0.075f;
        Shadowed(c, s * 0.04f, [&](bool shadow) {
            TicketPath(c, card, notch);
            if (shadow) {
                c.Fill(SHADOW);
                return;
            }
            // The trailing true keeps the path after the fill, so the stroke below outlines the
            // same shape without building it again.
            c.Fill(Paint::Linear({0.0f, card.y}, {0.0f, card.YMax()},
                                 {{0.0f, TICKET_TOP}, {1.0f, TICKET_LOW}}),
                   true);
            c.Stroke(Color::Rgba8(0xB3, 0x2A, 0x45), s * 0.03f);
        });
        // The tear line and a star on the stub.
        const float tearX = card.x + card.w * 0.3f;
        // The dashes start at -0.22 of the side and step by 0.07, which gives seven, the last from
        // 0.20 to 0.235 and so still above the card's lower edge at 0.27.
        for (float y = card.y + s * 0.05f; y < card.YMax() - s * 0.04f; y += s * 0.07f) {
            c.BeginPath();
            c.MoveTo({tearX, y});
            c.LineTo({tearX, y + s * 0.035f});
            c.Stroke(Alpha(Color::White(), 0.85f), s * 0.018f);
        }
        const std::vector<Vec2> star =
            Star({card.x + card.w * 0.64f, 0.0f}, s * 0.15f, s * 0.065f, 5);
        c.BeginPath();
        c.Polygon(star);
        c.Fill(Color::Rgba8(0xFF, 0xF4, 0xC2), true);
        c.Stroke(Color::Rgba8(0xE0, 0x8A, 0x1E), s * 0.015f);
        c.BeginPath();
        c.RoundedRectangle({card.x + s * 0.04f, card.y + s * 0.035f, card.w - s * 0.08f, s * 0.05f},
                           s * 0.025f);
        c.Fill(Alpha(Color::White(), 0.28f));
    });
}

std::shared_ptr<Texture> DrawHammer(float side) {
    const int n = int(side + 0.5f);
    return CairoCanvas::Deferred(n, n, [side](CairoCanvas& c) {
        const float s = side;
        c.Translate({s * 0.5f, s * 0.52f});
        c.Rotate(-40.0f);
        Shadowed(c, s * 0.04f, [&](bool shadow) {
            const Rect handle{-s * 0.055f, -s * 0.16f, s * 0.11f, s * 0.58f};
            c.BeginPath();
            c.RoundedRectangle(handle, s * 0.05f);
            // An if/else and not an early return, because the head still has to be drawn in the
            // shadow pass; only the head, being last, may return.
            if (shadow) {
                c.Fill(SHADOW);
            } else {
                c.Fill(Paint::Linear({handle.x, 0.0f}, {handle.XMax(), 0.0f},
                                     {{0.0f, HANDLE}, {1.0f, HANDLE_DARK}}),
                       true);
                c.Stroke(OUTLINE, s * 0.022f);
            }
            // The head ends at -0.14 of the side and the handle starts at -0.16, so the two
            // overlap by 0.02 and no gap opens between them. Painting the head second hides the
            // handle's rounded top.
            const Rect head{-s * 0.3f, -s * 0.36f, s * 0.6f, s * 0.22f};
            c.BeginPath();
            c.RoundedRectangle(head, s * 0.06f);
            if (shadow) {
                c.Fill(SHADOW);
                return;
            }
            c.Fill(Paint::Linear({0.0f, head.y}, {0.0f, head.YMax()},
                                 {{0.0f, STEEL_TOP}, {1.0f, STEEL_LOW}}),
                   true);
            c.Stroke(Color::Rgba8(0x4B, 0x53, 0x63), s * 0.022f);
        });
        c.BeginPath();
        c.RoundedRectangle({-s * 0.26f, -s * 0.33f, s * 0.52f, s * 0.05f}, s * 0.025f);
        c.Fill(Alpha(Color::White(), 0.6f));
        c.BeginPath();
        // A dark collar just below the head, slightly wider than the handle (0.13 against 0.11),
        // covers the joint. It starts at -0.14, exactly where the head ends, so the two must move
        // together.
        c.Rectangle({-s * 0.065f, -s * 0.14f, s * 0.13f, s * 0.05f});
        c.Fill(Color::Rgba8(0x4B, 0x53, 0x63));
    });
}

std::shared_ptr<Texture> DrawShard(float side) {
    const int n = int(side + 0.5f);
    return CairoCanvas::Deferred(n, n, [side](CairoCanvas& c) {
        const float s = side;
        const float cx = s * 0.5f;
        // Coordinates are measured from the texture's top left corner, with no centring
        // translation as in the ticket and hammer. The sixth point repeats the first, and the span
        // below passes on just the five distinct corners.
        const std::array<Vec2, 6> outline{{{cx - s * 0.3f, s * 0.34f},
                                           {cx - s * 0.16f, s * 0.16f},
                                           {cx + s * 0.16f, s * 0.16f},
                                           {cx + s * 0.3f, s * 0.34f},
                                           {cx, s * 0.86f},
                                           {cx - s * 0.3f, s * 0.34f}}};
        Shadowed(c, s * 0.04f, [&](bool shadow) {
            c.BeginPath();
            c.Polygon(std::span<const Vec2>(outline.data(), 5));
            if (shadow) {
                c.Fill(SHADOW);
                return;
            }
            c.Fill(Paint::Linear({cx, s * 0.16f}, {cx, s * 0.86f},
                                 {{0.0f, GEM_MID}, {1.0f, GEM_DARK}}),
                   true);
            c.Stroke(Color::Rgba8(0x3A, 0x22, 0x8C), s * 0.025f);
        });
        // Facets: the crown lighter, one bright face on the left.
        const std::array<Vec2, 4> crown{{{cx - s * 0.3f, s * 0.34f},
                                         {cx - s * 0.16f, s * 0.16f},
                                         {cx + s * 0.16f, s * 0.16f},
                                         {cx + s * 0.3f, s * 0.34f}}};
        // The crown reuses the outline's four upper corners, so a change to those must be made in
        // both arrays or the light facet will no longer fit the gem.
        c.BeginPath();
        c.Polygon(crown);
        c.Fill(Alpha(GEM_LIGHT, 0.75f));
        const std::array<Vec2, 3> face{
            {{cx - s * 0.3f, s * 0.34f}, {cx - s * 0.08f, s * 0.34f}, {cx, s * 0.86f}}};
        c.BeginPath();
        c.Polygon(face);
        c.Fill(Alpha(GEM_LIGHT, 0.45f));
        // Both line runs go into one path and one stroke: the widest line across the gem, then a
        // zigzag up to the top edge, down again and on to the tip. Stroked separately, the
        // translucent white would add up and show brighter spots where the lines meet.
        c.BeginPath();
        c.MoveTo({cx - s * 0.3f, s * 0.34f});
        c.LineTo({cx + s * 0.3f, s * 0.34f});
        c.MoveTo({cx - s * 0.08f, s * 0.34f});
        c.LineTo({cx, s * 0.16f});
        c.LineTo({cx + s * 0.08f, s * 0.34f});
        c.LineTo({cx, s * 0.86f});
        c.Stroke(Alpha(Color::White(), 0.55f), s * 0.014f);
        const std::vector<Vec2> sparkle = Star({cx + s * 0.2f, s * 0.2f}, s * 0.09f, s * 0.022f, 4);
        c.BeginPath();
        c.Polygon(sparkle);
        c.Fill(Color::White());
    });
}

std::shared_ptr<Texture> DrawGold(float side) {
    const int n = int(side + 0.5f);
    return CairoCanvas::Deferred(n, n, [side](CairoCanvas& c) {
        const float s = side;
        // The centre sits slightly above the middle to leave room for the shadow, whose lower edge
        // reaches 0.48 + 0.04 + 0.4 = 0.92 of the side.
        const Vec2 o{s * 0.5f, s * 0.48f};
        const float r = s * 0.4f;
        c.FillCircle({o.x, o.y + s * 0.04f}, r, SHADOW);
        c.FillCircle(o, r, COIN_EDGE);
        // The face is smaller than the rim disc and raised by 0.02 of the side, which makes the
        // coin look thick: about 0.044 of the side of rim shows at the bottom and only 0.004 at
        // the top.
        c.FillCircle(
            {o.x, o.y - s * 0.02f}, r * 0.94f,
            Paint::Linear({o.x, o.y - r}, {o.x, o.y + r}, {{0.0f, COIN_TOP}, {1.0f, COIN_LOW}}));
        c.StrokeCircle({o.x, o.y - s * 0.02f}, r * 0.72f, Alpha(COIN_EDGE, 0.7f), s * 0.025f);
        // The star's tips reach half the coin's radius, inside the ring at 0.72, and it shares the
        // face's raised centre so that the two stay concentric.
        const std::vector<Vec2> star = Star({o.x, o.y - s * 0.02f}, r * 0.5f, r * 0.22f, 5);
        c.BeginPath();
        c.Polygon(star);
        c.Fill(Color::Rgba8(0xFF, 0xF2, 0xB0), true);
        c.Stroke(Alpha(COIN_EDGE, 0.8f), s * 0.015f);
        c.FillEllipse({o.x - r * 0.35f, o.y - r * 0.55f}, {r * 0.28f, r * 0.12f},
                      Alpha(Color::White(), 0.55f));
    });
}

// --- theme cards ------------------------------------------------------------------------------

namespace {

// Draws the frame common to the theme cards and calls motif for the picture, passing the texture's
// centre and a radius of 0.3 of the side. The card reaches 0.4 of the side sideways from that
// centre, about 1.33 radii, and nothing clips the motif, so it has to keep within that.
std::shared_ptr<Texture> ThemeCard(float side, Color top, Color low,
                                   const std::function<void(CairoCanvas&, Vec2, float)>& motif) {
    const int n = int(side + 0.5f);
    // The motif is captured as a copy, since the parameter is a reference to a function object
    // that may be a temporary of the calling line.
    return CairoCanvas::Deferred(n, n, [side, top, low, motif](CairoCanvas& c) {
        const float s = side;
        const Rect card{s * 0.1f, s * 0.08f, s * 0.8f, s * 0.8f};
        c.BeginPath();
        c.RoundedRectangle({card.x, card.y + s * 0.04f, card.w, card.h}, s * 0.14f);
        c.Fill(SHADOW);
        c.BeginPath();
        c.RoundedRectangle(card, s * 0.14f);
        c.Fill(Paint::Linear({0.0f, card.y}, {0.0f, card.YMax()}, {{0.0f, top}, {1.0f, low}}),
               true);
        c.Stroke(Color::White(), s * 0.035f);
        // The motif draws with no Save around it, so it must undo its own transforms or the gloss
        // below would move with them. The gloss comes last and lies over any part of the motif
        // that reaches the top strip.
        motif(c, {s * 0.5f, s * 0.5f}, s * 0.3f);
        c.BeginPath();
        c.RoundedRectangle({card.x + s * 0.06f, card.y + s * 0.04f, card.w - s * 0.12f, s * 0.08f},
                           s * 0.04f);
        c.Fill(Alpha(Color::White(), 0.25f));
    });
}

}  // namespace

std::shared_ptr<Texture> DrawThemeAnimal(float side) {
    return ThemeCard(
        side, Color::Rgba8(0xFF, 0xC9, 0x7A), Color::Rgba8(0xF0, 0x8E, 0x3C),
        [](CairoCanvas& c, Vec2 o, float r) {
            const Color paw = Color::Rgba8(0x7A, 0x42, 0x1E);
            c.FillEllipse({o.x, o.y + r * 0.35f}, {r * 0.55f, r * 0.45f}, paw);
            const std::array<Vec2, 4> toes{
                {{-0.62f, -0.2f}, {-0.24f, -0.62f}, {0.24f, -0.62f}, {0.62f, -0.2f}}};
            // Toe offsets are in units of the motif radius: on a card of side 100 the radius is 30
            // and the centre (50, 50), so the toe at (-0.24, -0.62) lands at (42.8, 31.4).
            for (Vec2 t : toes) {
                c.FillEllipse({o.x + t.x * r, o.y + t.y * r}, {r * 0.2f, r * 0.26f}, paw);
            }
        });
}

std::shared_ptr<Texture> DrawThemeCake(float side) {
    return ThemeCard(
        side, Color::Rgba8(0xFF, 0xC2, 0xD9), Color::Rgba8(0xF0, 0x7A, 0xA8),
        [](CairoCanvas& c, Vec2 o, float r) {
            const std::array<Vec2, 4> cup{{{o.x - r * 0.7f, o.y},
                                           {o.x + r * 0.7f, o.y},
                                           {o.x + r * 0.5f, o.y + r * 0.9f},
                                           {o.x - r * 0.5f, o.y + r * 0.9f}}};
            c.BeginPath();
            c.Polygon(cup);
            c.Fill(Color::Rgba8(0xC9, 0x7A, 0x3F));
            // Stacked from the bottom up. The lower icing reaches 0.35 radii below the cup's top
            // edge and is wider than the cup, so it hides that edge; the smaller icing and the
            // cherry then cover what is beneath them.
            c.FillEllipse({o.x, o.y - r * 0.1f}, {r * 0.8f, r * 0.45f},
                          Color::Rgba8(0xFF, 0xF6, 0xFA));
            c.FillEllipse({o.x, o.y - r * 0.45f}, {r * 0.5f, r * 0.32f},
                          Color::Rgba8(0xFF, 0xF6, 0xFA));
            c.FillCircle({o.x, o.y - r * 0.85f}, r * 0.2f, Color::Rgba8(0xE8, 0x2E, 0x4A));
        });
}

std::shared_ptr<Texture> DrawThemePlanet(float side) {
    return ThemeCard(side, Color::Rgba8(0x6E, 0x7B, 0xF2), Color::Rgba8(0x3A, 0x2E, 0x9C),
                     [](CairoCanvas& c, Vec2 o, float r) {
                         // The whole ring is drawn first, and the planet then covers its middle.
                         // The front half is drawn again afterwards, which makes the ring seem to
                         // pass behind and in front.
                         c.Save();
                         c.Translate(o);
                         c.Rotate(-20.0f);
                         c.BeginPath();
                         c.Ellipse({}, {r * 1.15f, r * 0.32f});
                         c.Stroke(Color::Rgba8(0xFF, 0xD8, 0x8A), r * 0.12f);
                         c.Restore();
                         c.FillCircle(o, r * 0.62f,
                                      Paint::Linear({o.x, o.y - r}, {o.x, o.y + r},
                                                    {{0.0f, Color::Rgba8(0xFF, 0xB0, 0x6B)},
                                                     {1.0f, Color::Rgba8(0xE0, 0x5A, 0x3A)}}));
                         // The front half of the ring passes over the planet.
                         c.Save();
                         c.Translate(o);
                         c.Rotate(-20.0f);
                         // Squashes a circle of radius 1.15 r to a height of 0.32 r, the same
                         // radii as the ellipse above, so the two ring strokes coincide. An arc
                         // from 0 to 180 degrees is the lower half, since y points down.
                         c.Scale({1.0f, 0.32f / 1.15f});
                         c.BeginPath();
                         c.Arc({}, r * 1.15f, 0.0f, 180.0f);
                         // Restored before the stroke: the path keeps its squashed shape, but the
                         // pen does not. Under the scale of about 0.28 the line would thin out at
                         // the front of the ring and no longer match the back half.
                         c.Restore();
                         c.Stroke(Color::Rgba8(0xFF, 0xD8, 0x8A), r * 0.12f);
                         for (Vec2 d : {Vec2{-0.9f, -0.85f}, Vec2{0.95f, 0.7f}}) {
                             const std::vector<Vec2> star =
                                 Star({o.x + d.x * r, o.y + d.y * r}, r * 0.16f, r * 0.05f, 4);
                             c.BeginPath();
                             c.Polygon(star);
                             c.Fill(Color::White());
                         }
                     });
}

std::shared_ptr<Texture> DrawThemeToy(float side) {
    return ThemeCard(side, Color::Rgba8(0x8E, 0xE0, 0x8A), Color::Rgba8(0x3C, 0xA8, 0x5A),
                     [](CairoCanvas& c, Vec2 o, float r) {
                         // Block size. The centres are 1.1 b apart sideways and 1.05 b vertically,
                         // leaving gaps of 0.1 b and 0.05 b. The outline is 0.05 r, about 0.08 b,
                         // so it bridges the vertical gap and the top block appears to rest on the
                         // other two.
                         const float b = r * 0.62f;
                         const std::array<std::pair<Vec2, Color>, 3> blocks{
                             {{{o.x - b * 0.55f, o.y + b * 0.55f}, Color::Rgba8(0xF2, 0x4E, 0x4E)},
                              {{o.x + b * 0.55f, o.y + b * 0.55f}, Color::Rgba8(0x3D, 0x9B, 0xF5)},
                              {{o.x, o.y - b * 0.5f}, Color::Rgba8(0xFF, 0xC8, 0x3D)}}};
                         for (const auto& [at, colour] : blocks) {
                             const Rect box{at.x - b * 0.5f, at.y - b * 0.5f, b, b};
                             c.FillRoundedRect(box, b * 0.16f, colour);
                             c.StrokeRoundedRect(box, b * 0.16f, Color::Rgba8(0x33, 0x33, 0x44),
                                                 r * 0.05f);
                             c.FillCircle(at, b * 0.16f, Alpha(Color::White(), 0.8f));
                         }
                     });
}

// --- panels -----------------------------------------------------------------------------------

std::shared_ptr<Texture> DrawCounterPill(Vec2 size) {
    // A dark brown, translucent body with a pale rim; 0xD0 is 208/255, about 0.82 opaque, so the
    // scene shows through a little. A radius of half the height makes the ends full half circles.
    hud::PanelStyle style;
    style.size = size;
    style.radius = size.y * 0.5f;
    style.top = Color::Rgba8(0x5A, 0x2E, 0x14, 0xD0);
    style.bottom = Color::Rgba8(0x3E, 0x1E, 0x0C, 0xD8);
    style.edge = Color::Rgba8(0xFF, 0xE3, 0xB8, 0xA0);
    style.edgeWidth = 3.0f;
    style.shadowBlur = 6.0f;
    style.shadowDrop = 4.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.12f;
    return hud::DrawPanel(style);
}

std::shared_ptr<Texture> DrawPopupPanel(Vec2 size) {
    hud::PanelStyle style;
    style.size = size;
    // Radius and edge width are fixed pixels that do not grow with the panel. The shadow's blur
    // and drop are not set here and keep the PanelStyle defaults.
    style.radius = 64.0f;
    style.top = palette::PANEL_FILL;
    style.bottom = palette::PANEL_FILL_LOW;
    style.edge = palette::PANEL_EDGE;
    style.edgeWidth = 6.0f;
    style.shadow = palette::PANEL_SHADOW;
    style.gloss = 0.4f;
    return hud::DrawPanel(style);
}

std::shared_ptr<Texture> DrawTitleRibbon(Vec2 size, const char* title) {
    const int w = int(size.x + 0.5f);
    const int h = int(size.y + 0.5f);
    // The title is copied into a std::string, so the caller's buffer may go away before the
    // painter runs. It must not be null, because std::string cannot be built from a null pointer.
    return CairoCanvas::Deferred(w, h, [size, title = std::string(title)](CairoCanvas& c) {
        const float tail = size.y * 0.42f;
        const Color ribbon = palette::ROSE;
        const Color dark = palette::ROSE_DARK;
        for (int side = 0; side < 2; ++side) {
            const float x0 = side == 0 ? 0.0f : size.x;
            const float dir = side == 0 ? 1.0f : -1.0f;
            // One swallow-tailed end, mirrored through dir for the right side. For a 400 by 100
            // ribbon, tail is 42: the end reaches x = 67.2 while the band starts at 42, so 25.2
            // pixels stay tucked under the band. The last point, 0.6 tails in, cuts the notch.
            const std::array<Vec2, 5> end{{{x0, size.y * 0.28f},
                                           {x0 + dir * tail * 1.6f, size.y * 0.28f},
                                           {x0 + dir * tail * 1.6f, size.y * 0.95f},
                                           {x0, size.y * 0.95f},
                                           {x0 + dir * tail * 0.6f, size.y * 0.62f}}};
            c.BeginPath();
            c.Polygon(end);
            c.Fill(dark);
        }
        const Rect band{tail, size.y * 0.08f, size.x - tail * 2.0f, size.y * 0.74f};
        // Drawn after the tails and before the band, so the band's shadow falls on the tails and
        // sets them back.
        c.FillRoundedRect({band.x, band.y + 5.0f, band.w, band.h}, 16.0f, SHADOW);
        c.FillRoundedRect(
            band, 16.0f,
            Paint::Linear({0.0f, band.y}, {0.0f, band.YMax()},
                          {{0.0f, Color::Lerp(ribbon, Color::White(), 0.2f)}, {1.0f, ribbon}}));
        // The size is capped at 0.62 of the band's height, and the width passed for fitting leaves
        // 20 pixels free on each side. The vertical offset below is a share of the fitted size, so
        // it shrinks along with a long title.
        const float font = hud::FitTextSize(c, title, band.h * 0.62f, band.w - 40.0f);
        hud::DrawOutlinedText(c, title, {size.x * 0.5f, band.y + band.h * 0.5f + font * 0.36f},
                              font, Color::White(), dark, 8.0f);
    });
}

// --- chest ------------------------------------------------------------------------------------

std::shared_ptr<Texture> DrawChestBox(float width) {
    const float w = width;
    const float h = w * 0.62f;
    return CairoCanvas::Deferred(int(w + 0.5f), int(h + 0.5f), [w, h](CairoCanvas& c) {
        // The box ends at 0.92 of the height and its shadow at 0.97, so the shadow keeps clear of
        // the texture's lower edge.
        const Rect box{w * 0.04f, h * 0.02f, w * 0.92f, h * 0.9f};
        c.FillRoundedRect({box.x, box.y + h * 0.05f, box.w, box.h}, w * 0.06f, SHADOW);
        c.FillRoundedRect(
            box, w * 0.06f,
            Paint::Linear({0.0f, box.y}, {0.0f, box.YMax()}, {{0.0f, WOOD_TOP}, {1.0f, WOOD_LOW}}));
        // Planks.
        for (float y : {box.y + box.h * 0.36f, box.y + box.h * 0.68f}) {
            c.BeginPath();
            c.MoveTo({box.x + w * 0.03f, y});
            c.LineTo({box.XMax() - w * 0.03f, y});
            c.Stroke(Alpha(WOOD_LOW, 0.9f), w * 0.012f);
        }
        // The bands are plain rectangles. Their outer edges lie about 0.14 w from the texture's
        // side, past the rounded corners that end at 0.10 w, so they do not poke out of the box.
        // They cover the plank lines, and the outline stroked next runs over their ends.
        for (float x : {box.x + box.w * 0.16f, box.XMax() - box.w * 0.16f}) {
            const Rect band{x - w * 0.045f, box.y, w * 0.09f, box.h};
            c.FillRect(band, Paint::Linear({band.x, 0.0f}, {band.XMax(), 0.0f},
                                           {{0.0f, BAND}, {1.0f, BAND_DARK}}));
        }
        c.StrokeRoundedRect(box, w * 0.06f, OUTLINE, w * 0.018f);
        // The lock.
        const Rect lock{w * 0.5f - w * 0.09f, box.y - h * 0.02f, w * 0.18f, h * 0.34f};
        c.FillRoundedRect(
            lock, w * 0.03f,
            Paint::Linear({0.0f, lock.y}, {0.0f, lock.YMax()}, {{0.0f, BAND}, {1.0f, BAND_DARK}}));
        c.StrokeRoundedRect(lock, w * 0.03f, OUTLINE, w * 0.012f);
        c.FillCircle({w * 0.5f, lock.y + lock.h * 0.45f}, w * 0.025f, OUTLINE);
    });
}

std::shared_ptr<Texture> DrawChestLid(float width) {
    const float w = width;
    const float h = w * 0.42f;
    return CairoCanvas::Deferred(int(w + 0.5f), int(h + 0.5f), [w, h](CairoCanvas& c) {
        const Rect lid{w * 0.02f, h * 0.06f, w * 0.96f, h * 0.86f};
        c.BeginPath();
        c.MoveTo({lid.x, lid.YMax()});
        c.LineTo({lid.x, lid.y + lid.h * 0.45f});
        // The control points lie above the texture, but the curve does not reach them: halfway it
        // is at 0.25 * 0.45 - 0.75 * 0.1 = 0.0375 of the lid's height below lid.y, so the dome
        // stays inside.
        c.CurveTo({lid.x, lid.y - lid.h * 0.1f}, {lid.XMax(), lid.y - lid.h * 0.1f},
                  {lid.XMax(), lid.y + lid.h * 0.45f});
        c.LineTo({lid.XMax(), lid.YMax()});
        c.ClosePath();
        c.Fill(
            Paint::Linear({0.0f, lid.y}, {0.0f, lid.YMax()},
                          {{0.0f, Color::Lerp(WOOD_TOP, Color::White(), 0.12f)}, {1.0f, WOOD_LOW}}),
            true);
        c.Stroke(OUTLINE, w * 0.018f);
        // Inset by 0.17 of the lid's width where the box uses 0.16 of its own. The band centres
        // come to about 0.183 w and 0.187 w, so lid and box nearly line up when both are drawn
        // with the same width.
        for (float x : {lid.x + lid.w * 0.17f, lid.XMax() - lid.w * 0.17f}) {
            const Rect band{x - w * 0.045f, lid.y + lid.h * 0.05f, w * 0.09f, lid.h * 0.95f};
            c.FillRect(band, Paint::Linear({band.x, 0.0f}, {band.XMax(), 0.0f},
                                           {{0.0f, BAND}, {1.0f, BAND_DARK}}));
        }
        // The rim goes on after the bands and covers their lower ends.
        c.FillRect({lid.x, lid.YMax() - h * 0.12f, lid.w, h * 0.12f},
                   Paint::Linear({0.0f, lid.YMax() - h * 0.12f}, {0.0f, lid.YMax()},
                                 {{0.0f, BAND}, {1.0f, BAND_DARK}}));
        c.FillEllipse({w * 0.32f, lid.y + lid.h * 0.3f}, {w * 0.14f, h * 0.06f},
                      Alpha(Color::White(), 0.3f));
    });
}

std::shared_ptr<Texture> DrawChestGlow(float side) {
    const int n = int(side + 0.5f);
    return CairoCanvas::Deferred(n, n, [side](CairoCanvas& c) {
        const Vec2 o{side * 0.5f, side * 0.5f};
        // The alpha falls to zero exactly at the circle's edge, so the glow has no visible border.
        // The last stop keeps the glow colour and changes only its alpha, which lets the light
        // fade without shifting to another hue.
        c.FillCircle(o, side * 0.5f,
                     Paint::Radial(o, side * 0.5f,
                                   {{0.0f, Alpha(Color::White(), 0.95f)},
                                    {0.3f, Alpha(palette::LIGHT_GLOW, 0.8f)},
                                    {1.0f, Alpha(palette::LIGHT_GLOW, 0.0f)}}));
    });
}

}  // namespace vyr::currency_art
