/*
 * Paints a seaside scene from separate pieces, each a function that draws in fixed picture pixels
 * with the shared brushes. A brush consumes the current path, so an edge that is needed twice is
 * built twice. The painters depend on one another only by position: the beach overlaps the lower
 * part of the sea, and the other pieces are placed to suit the two. The closing function lists
 * them from back to front.
 */
#include <cmath>

#include "art/AlbumPaint.h"
#include "art/AlbumScenes.h"
#include "art/ArtPaint.h"

namespace vyr::album_art {

namespace {

// A bright day at the sea: the sea and the beach, a lighthouse on its rock, a sailboat, a palm,
// an umbrella, a sandcastle, a crab, gulls and shells.

const Color SEA = Color::Rgba8(0x3D, 0x9B, 0xF5);
const Color FOAM = Color::Rgba8(0xE6, 0xF6, 0xFF);
const Color SAND = Color::Rgba8(0xFF, 0xDC, 0x8E);
const Color ROCK = Color::Rgba8(0x9A, 0x8F, 0x86);
const Color RED = Color::Rgba8(0xF2, 0x54, 0x5B);
const Color WHITE = Color::Rgba8(0xFF, 0xFB, 0xF4);
const Color WOOD = Color::Rgba8(0xB0, 0x74, 0x42);
const Color PALM = Color::Rgba8(0x3C, 0xB0, 0x5A);
const Color CRAB = Color::Rgba8(0xFF, 0x6B, 0x4A);
const Color SHELL = Color::Rgba8(0xFF, 0xA8, 0xC0);

void Sea(cairo_t* cr) {
    BoxPath(cr, 0, 640, 1080, 360);
    // No outline here, since it would frame the water on all four sides; the horizon gets its own
    // line below.
    Candy(cr, SEA, 0);
    cairo_move_to(cr, 0, 640);
    cairo_line_to(cr, 1080, 640);
    Line(cr, art::Lighten(SEA, 0.5f), 6);
    for (int row = 0; row < 4; ++row) {
        const float y = 700.0f + row * 75.0f;
        for (int i = 0; i < 7; ++i) {
            // Odd rows move by 80, half the spacing of 160, so that the waves interlock. The first
            // wave of row 1 starts at x 120 and y 775.
            const float x = 40.0f + i * 160.0f + (row % 2) * 80.0f;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 20, y - 16, x + 40, y - 16, x + 60, y);
            Line(cr, FOAM.WithAlpha(0.7f), 5);
        }
    }
}

void Beach(cairo_t* cr) {
    // The shoreline stays at y 960 or above, while the water reaches down to 1000, so no gap opens
    // between them.
    cairo_move_to(cr, 0, 960);
    cairo_curve_to(cr, 300, 900, 700, 1000, 1080, 930);
    cairo_line_to(cr, 1080, 1360);
    cairo_line_to(cr, 0, 1360);
    cairo_close_path(cr);
    Candy(cr, SAND, 5);
    // Candy has used the path up, so the shoreline is laid down again with the same numbers for
    // the foam. Change both curves together.
    cairo_move_to(cr, 0, 960);
    cairo_curve_to(cr, 300, 900, 700, 1000, 1080, 930);
    Line(cr, FOAM, 12);
    for (int i = 0; i < 30; ++i) {
        // Fixed steps spread the grains the same way on each draw. For i = 8, x is 35 + 1096 %
        // 1010 = 121 and y is 1040 + 424 % 300 = 1164.
        art::CirclePath(cr, {35.0f + (i * 137) % 1010, 1040.0f + (i * 53) % 300}, 4);
        Flat(cr, art::Darken(SAND, 0.15f));
    }
}

// The rays reach 1.63 times the radius, about 155 pixels for 95, which fits the 160 that the
// list's box leaves on each side of the centre.
void SunPiece(cairo_t* cr) {
    Sun(cr, {240, 300}, 95);
}

// The orchard has painters with this name and the one above too; the unnamed namespace keeps them
// apart when the program is linked.
void Clouds(cairo_t* cr) {
    Cloud(cr, {700, 250}, 300);
    Cloud(cr, {450, 150}, 200);
}

void Lighthouse(cairo_t* cr) {
    cairo_move_to(cr, 800, 840);
    cairo_curve_to(cr, 810, 770, 860, 740, 920, 750);
    cairo_curve_to(cr, 990, 750, 1020, 800, 1030, 840);
    cairo_close_path(cr);
    Candy(cr, ROCK, 5);
    // The tower follows the rock, so its foot at y 770 stands in front of the rock's top.
    cairo_move_to(cr, 870, 770);
    cairo_line_to(cr, 885, 420);
    cairo_line_to(cr, 955, 420);
    cairo_line_to(cr, 970, 770);
    cairo_close_path(cr);
    Candy(cr, WHITE, 5);
    for (float y : {480.0f, 600.0f, 720.0f}) {
        const float inset = (770 - y) * 0.043f;
        BoxPath(cr, 872 + inset * 0.3f, y, 96 - inset * 0.6f, 45);
        Candy(cr, RED, 0);
    }
    BoxPath(cr, 880, 360, 80, 60);
    Candy(cr, Color::Rgba8(0xFF, 0xE0, 0x7A), 4);
    // The cap starts 2 pixels below the top of the lamp room and is 12 pixels wider on each side,
    // so it covers the upper edge.
    cairo_move_to(cr, 868, 362);
    cairo_line_to(cr, 920, 310);
    cairo_line_to(cr, 972, 362);
    cairo_close_path(cr);
    Candy(cr, RED, 4);
}

void Sailboat(cairo_t* cr) {
    cairo_move_to(cr, 380, 720);
    cairo_line_to(cr, 600, 720);
    cairo_line_to(cr, 560, 780);
    cairo_line_to(cr, 420, 780);
    cairo_close_path(cr);
    Candy(cr, WOOD, 4);
    cairo_move_to(cr, 490, 720);
    cairo_line_to(cr, 490, 500);
    Line(cr, art::Darken(WOOD, 0.3f), 6);
    // The sails keep 8 pixels from the mast's middle. Half the mast takes 3 and half the sail's
    // outline 2, which leaves a gap of 3.
    cairo_move_to(cr, 498, 510);
    cairo_line_to(cr, 590, 700);
    cairo_line_to(cr, 498, 700);
    cairo_close_path(cr);
    Candy(cr, WHITE, 4);
    cairo_move_to(cr, 482, 540);
    cairo_line_to(cr, 400, 700);
    cairo_line_to(cr, 482, 700);
    cairo_close_path(cr);
    Candy(cr, RED, 4);
}

void Palm(cairo_t* cr) {
    cairo_move_to(cr, 130, 1160);
    cairo_curve_to(cr, 140, 1000, 170, 820, 220, 690);
    cairo_line_to(cr, 250, 700);
    cairo_curve_to(cr, 210, 830, 185, 1000, 180, 1160);
    cairo_close_path(cr);
    Candy(cr, WOOD, 5);
    const float angles[] = {-160, -120, -60, -20, 20, 160};
    for (float a : angles) {
        const float rad = a * static_cast<float>(M_PI) / 180.0f;
        // Angles are in degrees with y down, so negative ones point up. The tip lies on a flat
        // ellipse and is then lowered by 60 to make the frond droop: at 20 degrees it comes to
        // about 395, 781.
        const Vec2 tip{235 + std::cos(rad) * 170, 690 + std::sin(rad) * 90 + 60};
        cairo_move_to(cr, 235, 690);
        // The second control point is straight above the tip, so the frond arrives there pointing
        // down. The next curve returns along the underside and ends 10 pixels below the start,
        // which gives the frond its thickness at the trunk.
        cairo_curve_to(cr, 235 + std::cos(rad) * 80, 630 + std::sin(rad) * 40, tip.x, tip.y - 60,
                       tip.x, tip.y);
        cairo_curve_to(cr, tip.x - std::cos(rad) * 40, tip.y - 30, 235 + std::cos(rad) * 40, 690,
                       235, 700);
        cairo_close_path(cr);
        Candy(cr, PALM, 4);
    }
    // These two circles come last to cover the place where the fronds meet.
    for (Vec2 c : {Vec2{220, 715}, Vec2{250, 720}}) {
        art::CirclePath(cr, c, 18);
        Candy(cr, WOOD, 3);
    }
}

void Umbrella(cairo_t* cr) {
    cairo_move_to(cr, 710, 930);
    cairo_line_to(cr, 700, 1160);
    Line(cr, art::Darken(WOOD, 0.2f), 8);
    for (int i = 0; i < 4; ++i) {
        // The canopy is the upper half circle, pi to 2 pi, cut into four wedges of 45 degrees. The
        // first runs from 180 to 225 degrees.
        const float a0 = static_cast<float>(M_PI) * (1.0f + i / 4.0f);
        const float a1 = static_cast<float>(M_PI) * (1.0f + (i + 1) / 4.0f);
        cairo_move_to(cr, 710, 1000);
        // Because the path already has a point at the hub, cairo joins it to the start of the arc,
        // and closing the path adds the wedge's other side.
        cairo_arc(cr, 710, 1000, 130, a0, a1);
        cairo_close_path(cr);
        Candy(cr, i % 2 ? WHITE : RED, 4);
    }
}

void Sandcastle(cairo_t* cr) {
    // Darker than the beach, so that the castle stands out against it.
    const Color sand = art::Darken(SAND, 0.1f);
    BoxPath(cr, 340, 1150, 200, 90);
    Candy(cr, sand, 4);
    for (float x : {330.0f, 490.0f}) {
        BoxPath(cr, x, 1110, 60, 130);
        Candy(cr, sand, 4);
    }
    // Painted after the wall, whose top at y 1150 it overlaps by 20 pixels, so it seems to stand
    // in front.
    BoxPath(cr, 405, 1090, 70, 80);
    Candy(cr, sand, 4);
    RoundBoxPath(cr, 420, 1195, 40, 45, 18);
    Flat(cr, art::Darken(SAND, 0.35f));
    cairo_move_to(cr, 440, 1090);
    cairo_line_to(cr, 440, 1040);
    Line(cr, WOOD, 4);
    cairo_move_to(cr, 442, 1040);
    cairo_line_to(cr, 480, 1052);
    cairo_line_to(cr, 442, 1064);
    cairo_close_path(cr);
    Candy(cr, RED, 2);
}

void Crab(cairo_t* cr) {
    for (int side : {-1, 1}) {
        for (int leg = 0; leg < 3; ++leg) {
            // The legs begin 40 pixels from the middle, where the body painted later hides their
            // roots. The last leg on the right runs from 890, 1214 to 925, 1238.
            cairo_move_to(cr, 850 + side * 40, 1190 + leg * 12);
            cairo_line_to(cr, 850 + side * 75, 1210 + leg * 14);
        }
        Line(cr, art::Darken(CRAB, 0.2f), 6);
        art::CirclePath(cr, {850.0f + side * 70, 1140}, 24);
        Candy(cr, CRAB, 4);
    }
    art::EllipsePath(cr, {850, 1190}, {60, 40});
    Candy(cr, CRAB, 4);
    Face(cr, {850, 1190}, 70);
}

void Gulls(cairo_t* cr) {
    const Vec2 birds[] = {{520, 330}, {620, 390}, {720, 310}};
    for (Vec2 b : birds) {
        cairo_move_to(cr, b.x - 40, b.y);
        // The wings are mirrored curves that meet at the bird's own point. The path stays open, so
        // only the two arches are drawn, 80 pixels from end to end.
        cairo_curve_to(cr, b.x - 25, b.y - 22, b.x - 8, b.y - 18, b.x, b.y);
        cairo_curve_to(cr, b.x + 8, b.y - 18, b.x + 25, b.y - 22, b.x + 40, b.y);
        Line(cr, Color::Rgba8(0x5A, 0x5F, 0x73), 7);
    }
}

void Shells(cairo_t* cr) {
    StarPath(cr, {240, 1285}, 42, 18);
    Candy(cr, Color::Rgba8(0xFF, 0x9F, 0x2E), 4);
    for (Vec2 c : {Vec2{600, 1295}, Vec2{680, 1270}}) {
        cairo_move_to(cr, c.x - 30, c.y + 14);
        cairo_curve_to(cr, c.x - 34, c.y - 30, c.x + 34, c.y - 30, c.x + 30, c.y + 14);
        cairo_close_path(cr);
        Candy(cr, SHELL, 4);
        for (int i = -1; i <= 1; ++i) {
            // The ribs start from one point near the lower edge and fan out to 18 pixels left,
            // straight up and 18 right.
            cairo_move_to(cr, c.x, c.y + 12);
            cairo_line_to(cr, c.x + i * 18, c.y - 14);
        }
        Line(cr, art::Darken(SHELL, 0.25f), 3);
    }
}

}  // namespace

// Sea and beach come first because they fill the full width and would cover much of the rest. The
// four numbers fit a box as x, y, width and height, and the point after them lies within it. When
// a painter changes, check its box again: the crab's claws span 756 to 944 and its box 745 to 955.
ChapterArt SeasideChapter() {
    return {"Seaside",
            {{"Sea", {0, 630, 1080, 380}, {860, 700}, Sea},
             {"Beach", {0, 890, 1080, 470}, {900, 1280}, Beach},
             {"Sun", {80, 140, 320, 320}, {240, 300}, SunPiece},
             {"Clouds", {300, 30, 610, 230}, {700, 200}, Clouds},
             {"Lighthouse", {790, 300, 250, 550}, {920, 560}, Lighthouse},
             {"Sailboat", {370, 490, 240, 300}, {490, 640}, Sailboat},
             {"Palm", {40, 580, 400, 590}, {160, 900}, Palm},
             {"Umbrella", {570, 860, 280, 310}, {710, 940}, Umbrella},
             {"Sandcastle", {320, 1030, 240, 215}, {440, 1170}, Sandcastle},
             {"Crab", {745, 1100, 210, 155}, {850, 1185}, Crab},
             {"Gulls", {470, 280, 300, 120}, {620, 350}, Gulls},
             {"Shells", {190, 1230, 530, 110}, {240, 1285}, Shells}}};
}

}  // namespace vyr::album_art
