/*
 * Paints the pictures of a leaderboard: flags, shield badges and row backgrounds. Each public
 * function rounds the wanted size to whole pixels and hands CairoCanvas::Deferred a painter that
 * has copied its parameters, so the painter does not rely on the caller's objects. Flags and
 * badges take their look from configuration records, rows from a single yes or no. StarPoints
 * serves both the flag emblem and the badge, and Emblem runs inside the flag's clip.
 */
#include "art/LeaderboardArt.h"

#include <cmath>
#include <vector>

#include "art/CandyPalette.h"
#include "art/PanelPalette.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Paint.h"

namespace vyr::leaderboard_art {

namespace {

constexpr float PI = 3.14159265f;
constexpr Color EDGE = Color::Rgba8(0x3A, 0x22, 0x14, 0x80);
constexpr Color MINE_TOP = Color::Rgba8(0xFF, 0xE5, 0x8A);
constexpr Color MINE_LOW = Color::Rgba8(0xFF, 0xC4, 0x4E);
constexpr Color MINE_EDGE = Color::Rgba8(0xE0, 0x7A, 0x12);

// Ten points, alternating between tips and notches, starting straight up and moving 36 degrees at
// a time. With outer = 10 and inner = 4 the first is (c.x, c.y - 10) and the second about (c.x +
// 2.4, c.y - 3.2).
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90.0f + 36.0f * float(i)) * PI / 180.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return points;
}

// Position is a fraction of the flag's width and height, while the emblem's size is a fraction of
// the height alone. A name that matches none of the four shapes draws nothing.
void Emblem(CairoCanvas& c, const fakeleaderboard::FlagPicture& flag, Vec2 size) {
    const Vec2 at{flag.emblemX * size.x, flag.emblemY * size.y};
    const float s = flag.emblemSize * size.y;
    if (flag.emblem == "circle") {
        c.FillCircle(at, s * 0.5f, flag.emblemColor);
    } else if (flag.emblem == "star") {
        c.Polygon(StarPoints(at, s * 0.5f, s * 0.2f));
        c.Fill(flag.emblemColor);
    } else if (flag.emblem == "diamond") {
        // Half the diamond's width, stretched by the flag's proportions. On a 90 by 60 flag with
        // emblemSize 0.5, s is 30 and w is 27, giving a diamond 54 wide and 30 high.
        const float w = s * 0.6f * size.x / size.y;
        const std::vector<Vec2> diamond{
            {at.x, at.y - s * 0.5f}, {at.x + w, at.y}, {at.x, at.y + s * 0.5f}, {at.x - w, at.y}};
        c.Polygon(diamond);
        c.Fill(flag.emblemColor);
    } else if (flag.emblem == "cross") {
        // Here s is the thickness of the bars, which run across the whole flag and cross at the
        // emblem's position. The caller's clip trims their ends at the rounded corners.
        c.FillRect({at.x - s * 0.5f, 0.0f, s, size.y}, flag.emblemColor);
        c.FillRect({0.0f, at.y - s * 0.5f, size.x, s}, flag.emblemColor);
    }
}

}  // namespace

std::shared_ptr<Texture> DrawFlag(const fakeleaderboard::FlagPicture& flag, Vec2 size) {
    return CairoCanvas::Deferred(
        int(size.x + 0.5f), int(size.y + 0.5f), [size, flag](CairoCanvas& c) {
            const float radius = size.y * 0.12f;
            // The clip gives stripes, emblem and light their rounded corners. Restore lifts it
            // again before the edge line is drawn.
            c.Save();
            c.RoundedRectangle({0.0f, 0.0f, size.x, size.y}, radius);
            c.Clip();
            const int n = int(flag.stripes.size());
            for (int i = 0; i < n; ++i) {
                // Each band is one pixel longer than its share, so fractional edges leave no thin
                // gaps. Three upright stripes on a width of 100 start at 0, 33.3 and 66.7, each
                // 34.3 wide; the next band covers the excess, and the clip cuts off the last
                // one's. With no stripes the loop, and so the division by n, is skipped.
                const Rect band = flag.verticalStripes
                                      ? Rect{size.x * i / n, 0.0f, size.x / n + 1.0f, size.y}
                                      : Rect{0.0f, size.y * i / n, size.x, size.y / n + 1.0f};
                c.FillRect(band, flag.stripes[std::size_t(i)]);
            }
            Emblem(c, flag, size);
            // A soft light from above, as on the other pictures.
            c.FillRect(
                {0.0f, 0.0f, size.x, size.y * 0.45f},
                Paint::Linear({0, 0}, {0, size.y * 0.45f},
                              {{0.0f, Color{1, 1, 1, 0.25f}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
            c.Restore();
            // A 2 pixel line centred 1 pixel inside the border covers the outermost 2 pixels and
            // is not cut off by the texture.
            c.StrokeRoundedRect({1.0f, 1.0f, size.x - 2.0f, size.y - 2.0f}, radius, EDGE, 2.0f);
        });
}

std::shared_ptr<Texture> DrawBadge(const fakeleaderboard::BadgePicture& badge, float side) {
    return CairoCanvas::Deferred(int(side + 0.5f), int(side + 0.5f), [side, badge](CairoCanvas& c) {
        const float s = side;
        // Builds the path and leaves filling to the caller. A larger inset lowers the top, raises
        // the bottom and draws in the sides.
        auto shield = [&](float inset) {
            c.BeginPath();
            c.MoveTo({s * 0.5f, s * 0.06f + inset});
            c.LineTo({s * 0.9f - inset, s * 0.2f + inset * 0.5f});
            c.CurveTo({s * 0.9f - inset, s * 0.6f}, {s * 0.7f, s * 0.82f},
                      {s * 0.5f, s * 0.95f - inset});
            c.CurveTo({s * 0.3f, s * 0.82f}, {s * 0.1f + inset, s * 0.6f},
                      {s * 0.1f + inset, s * 0.2f + inset * 0.5f});
            c.ClosePath();
        };
        shield(0.0f);
        c.Fill(badge.rim);
        // Painted over the full shield, so the uncovered border becomes the rim. At side 100 the
        // top point moves from 6 to 13 and the bottom one from 95 to 88.
        shield(s * 0.07f);
        c.Fill(Paint::Linear({0, 0}, {0, s},
                             {{0.0f, Color::Lerp(badge.body, Color::White(), 0.35f)},
                              {1.0f, Color::Lerp(badge.body, Color::Black(), 0.12f)}}));
        // The gloss.
        c.FillEllipse({s * 0.5f, s * 0.28f}, {s * 0.26f, s * 0.1f}, Color{1, 1, 1, 0.35f});
        const int stars = badge.stars;
        for (int i = 0; i < stars; ++i) {
            // Centres the row whatever the number of stars: at side 100, two stars stand at 40 and
            // 60, three at 30, 50 and 70. Zero stars skip the loop.
            const float x = s * 0.5f + (float(i) - float(stars - 1) * 0.5f) * s * 0.2f;
            // With exactly three stars the middle one is lifted, to 46 instead of 52 at side 100,
            // forming a shallow arch.
            const float y = s * 0.52f + (stars == 3 && i == 1 ? -s * 0.06f : 0.0f);
            c.Polygon(StarPoints({x, y}, s * 0.11f, s * 0.045f));
            c.Fill(Color::White());
            // The star's points are laid down again for the outline, since the fill was not asked
            // to keep its path.
            c.Polygon(StarPoints({x, y}, s * 0.11f, s * 0.045f));
            c.Stroke(badge.rim, s * 0.015f);
        }
    });
}

std::shared_ptr<Texture> DrawRow(Vec2 size, bool mine) {
    return CairoCanvas::Deferred(
        int(size.x + 0.5f), int(size.y + 0.5f), [size, mine](CairoCanvas& c) {
            // The 3 pixel margin leaves room for the edge line: centred on the body's border, it
            // covers 1.5 to 4.5 pixels from the texture's side.
            const Rect body{3.0f, 3.0f, size.x - 6.0f, size.y - 6.0f};
            const float radius = size.y * 0.3f;
            c.FillRoundedRect(
                body, radius,
                mine ? Paint::Linear({0, 0}, {0, size.y}, {{0.0f, MINE_TOP}, {1.0f, MINE_LOW}})
                     : Paint::Linear({0, 0}, {0, size.y},
                                     {{0.0f, Color::White()}, {1.0f, palette::PANEL_FILL_LOW}}));
            c.StrokeRoundedRect(body, radius, mine ? MINE_EDGE : palette::PANEL_EDGE, 3.0f);
        });
}

}  // namespace vyr::leaderboard_art
