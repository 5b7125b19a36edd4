/*
 * Draws the bakery chapter as fourteen separate pieces, one function each, in the coordinates of
 * the whole picture. The functions build a cairo path and hand it to a paint helper, and within a
 * piece later shapes cover earlier ones. BakeryChapter ties each function to its name, bounds and
 * button, and its order decides which piece lies over which. Pieces share no state but the
 * palette, yet their coordinates are matched to each other, so moving one may mean moving its
 * neighbours.
 */
#include <cmath>

#include "art/AlbumPaint.h"
#include "art/AlbumScenes.h"
#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::album_art {

namespace {

// The bakery on the corner: its wall and roof, the sign, a striped awning, the shop window
// with a cake and cupcakes, the door, the pavement, a street lamp with balloons, a bench, a
// potted plant and the baker's cat.

const Color WALL = Color::Rgba8(0xFF, 0xD9, 0xB0);
const Color BRICK = Color::Rgba8(0xF2, 0xB8, 0x8A);
const Color ROOF = Color::Rgba8(0x9C, 0x5A, 0x3C);
const Color PINK = Color::Rgba8(0xF2, 0x6B, 0x9A);
const Color CREAM = Color::Rgba8(0xFF, 0xF7, 0xE8);
const Color GLASS = Color::Rgba8(0xA8, 0xDD, 0xF5);
const Color WOOD = Color::Rgba8(0xA8, 0x6B, 0x3C);
const Color STONE = Color::Rgba8(0xC9, 0xBE, 0xB2);
const Color IRON = Color::Rgba8(0x4A, 0x4F, 0x63);
const Color GREEN = Color::Rgba8(0x4C, 0xAF, 0x50);
const Color CAT = Color::Rgba8(0xFF, 0x9F, 0x2E);

void Wall(cairo_t* cr) {
    BoxPath(cr, 90, 300, 900, 910);
    Candy(cr, WALL, 6);
    for (int row = 0; row < 12; ++row) {
        for (int i = 0; i < 5; ++i) {
            // Odd rows shift by half a step, 90 pixels, to make the brick bond.
            const float x = 120.0f + i * 180.0f + (row % 2) * 90.0f;
            const float y = 330.0f + row * 72.0f;
            // Drops the fifth brick of an odd row: it would start at 930 and end at 1000, past the
            // wall's right edge at 990.
            if (x > 900) continue;
            RoundBoxPath(cr, x, y, 70, 26, 8);
            Flat(cr, BRICK.WithAlpha(0.45f));
        }
    }
}

void Roof(cairo_t* cr) {
    cairo_move_to(cr, 50, 320);
    cairo_line_to(cr, 160, 190);
    cairo_line_to(cr, 920, 190);
    cairo_line_to(cr, 1030, 320);
    cairo_close_path(cr);
    Candy(cr, ROOF, 6);
    for (int i = 0; i < 8; ++i) {
        const float x = 190.0f + i * 100.0f;
        // The tile lines stop 10 pixels short of the roof's top and bottom edges and lean 20 to
        // the left.
        cairo_move_to(cr, x, 200);
        cairo_line_to(cr, x - 20, 310);
        Line(cr, art::Darken(ROOF, 0.2f), 4);
    }
}

void Sign(cairo_t* cr) {
    RoundBoxPath(cr, 320, 340, 440, 100, 30);
    Candy(cr, PINK, 5);
    CairoCanvas::SelectFont(cr, 62, true);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "BAKERY", &extents);
    // Centres the ink of the word on 540, the middle of the board (320 + 440 / 2). The bearing is
    // taken off because the ink need not begin at the pen: with width 240 and bearing 4 the pen
    // starts at 416 and the ink spans 420 to 660.
    cairo_move_to(cr, 540 - extents.width / 2 - extents.x_bearing, 412);
    cairo_text_path(cr, "BAKERY");
    art::SetColor(cr, art::Darken(PINK, 0.4f));
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked first and filled after on the same kept path: the white fill hides the inner half of
    // the 8 pixel stroke, so about 4 pixels of outline stay around the letters.
    cairo_stroke_preserve(cr);
    art::SetColor(cr, Color::White());
    cairo_fill(cr);
}

void Awning(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        const float x = 100.0f + i * 110.0f;
        cairo_move_to(cr, x, 470);
        cairo_line_to(cr, x + 110, 470);
        cairo_line_to(cr, x + 118, 570);
        // With y pointing down, the sweep from 0 to pi passes below the centre and makes the
        // rounded hem, from x + 118 back to x + 8 and down to y 625. The hem sits 8 pixels right
        // of the top edge on each stripe, so neighbouring stripes still meet.
        cairo_arc(cr, x + 63, 570, 55, 0, M_PI);
        cairo_close_path(cr);
        Candy(cr, i % 2 ? CREAM : PINK, 4);
    }
}

void Window(cairo_t* cr) {
    RoundBoxPath(cr, 140, 650, 420, 320, 20);
    Candy(cr, WOOD, 6);
    // The glass is inset 20 pixels on each side, which leaves the wood showing as the frame.
    RoundBoxPath(cr, 160, 670, 380, 280, 12);
    Candy(cr, GLASS, 0);
    cairo_move_to(cr, 190, 700);
    cairo_line_to(cr, 260, 700);
    cairo_move_to(cr, 190, 725);
    cairo_line_to(cr, 230, 725);
    Line(cr, Color::White().WithAlpha(0.7f), 8);
    // The sill lies over the glass; its top at 920 is where the bottom of the cake rests.
    BoxPath(cr, 150, 920, 400, 20);
    Candy(cr, art::Lighten(WOOD, 0.2f), 3);
}

void Door(cairo_t* cr) {
    cairo_move_to(cr, 680, 1200);
    cairo_line_to(cr, 680, 760);
    // The sweep from pi to 2 pi goes over the top, joining the door's sides at 680 and 900 with an
    // arch that peaks at y 650.
    cairo_arc(cr, 790, 760, 110, M_PI, 2 * M_PI);
    cairo_line_to(cr, 900, 1200);
    cairo_close_path(cr);
    Candy(cr, art::Darken(PINK, 0.1f), 6);
    cairo_arc(cr, 790, 770, 70, M_PI, 2 * M_PI);
    // Closing the half circle draws the straight lower edge of the pane.
    cairo_close_path(cr);
    Candy(cr, GLASS, 4);
    RoundBoxPath(cr, 720, 860, 140, 140, 14);
    Line(cr, art::Darken(PINK, 0.3f), 5);
    art::CirclePath(cr, {870, 1010}, 10);
    Candy(cr, Color::Rgba8(0xFF, 0xC1, 0x3B), 2);
}

void Cake(cairo_t* cr) {
    RoundBoxPath(cr, 270, 860, 160, 60, 14);
    Candy(cr, Color::Rgba8(0xFF, 0xB3, 0xC8), 4);
    RoundBoxPath(cr, 295, 810, 110, 55, 12);
    Candy(cr, CREAM, 4);
    for (int i = 0; i < 5; ++i) {
        // Five dots from x 298 to 402, evenly about the cake's middle at 350, cover the seam where
        // the upper tier ends at y 865.
        art::CirclePath(cr, {298.0f + i * 26, 865}, 11);
        Flat(cr, CREAM);
    }
    art::CirclePath(cr, {350, 795}, 16);
    Candy(cr, Color::Rgba8(0xF2, 0x3D, 0x4F), 3);
}

void Cupcakes(cairo_t* cr) {
    for (float x : {200.0f, 500.0f}) {
        cairo_move_to(cr, x - 30, 890);
        cairo_line_to(cr, x + 30, 890);
        cairo_line_to(cr, x + 22, 925);
        cairo_line_to(cr, x - 22, 925);
        cairo_close_path(cr);
        Candy(cr, Color::Rgba8(0x3D, 0x9B, 0xF5), 3);
        // The three circles form one path and are painted together as one icing. It comes after
        // the cup and hangs over the cup's rim at y 890.
        art::CirclePath(cr, {x - 14, 880}, 18);
        art::CirclePath(cr, {x + 14, 880}, 18);
        art::CirclePath(cr, {x, 866}, 20);
        Candy(cr, Color::Rgba8(0xFF, 0xE0, 0xF0), 3);
    }
}

void Pavement(cairo_t* cr) {
    BoxPath(cr, 0, 1200, 1080, 160);
    Candy(cr, STONE, 5);
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, i * 130.0f, 1205);
        cairo_line_to(cr, i * 130.0f - 40, 1360);
        Line(cr, art::Darken(STONE, 0.15f), 4);
    }
}

void Lamp(cairo_t* cr) {
    BoxPath(cr, 975, 720, 22, 520);
    Candy(cr, IRON, 3);
    // Painted after the pole, so the base covers its foot. Base, pole and shade are all centred on
    // x 986.
    RoundBoxPath(cr, 955, 1225, 62, 30, 10);
    Candy(cr, IRON, 3);
    cairo_move_to(cr, 950, 720);
    cairo_line_to(cr, 1022, 720);
    cairo_line_to(cr, 1008, 660);
    cairo_line_to(cr, 964, 660);
    cairo_close_path(cr);
    Candy(cr, Color::Rgba8(0xFF, 0xE0, 0x7A), 4);
}

void Balloons(cairo_t* cr) {
    const Color colors[] = {Color::Rgba8(0xF2, 0x54, 0x5B), Color::Rgba8(0x3D, 0x9B, 0xF5),
                            Color::Rgba8(0xFF, 0xC1, 0x3B)};
    const Vec2 at[] = {{880, 480}, {940, 440}, {910, 540}};
    // All the strings come before the balloons, so no string runs across a balloon. They start at
    // the balloons' lower tips and meet at (975, 700), beside the lamp's shade; moving the lamp
    // means moving this point. `colors` and `at` are read with the same index and need equal
    // lengths.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, at[i].x, at[i].y + 44);
        cairo_curve_to(cr, at[i].x + 10, at[i].y + 90, 960, 640, 975, 700);
        Line(cr, Color::White(), 3);
    }
    for (int i = 0; i < 3; ++i) {
        art::EllipsePath(cr, at[i], {36, 44});
        Candy(cr, colors[i], 4);
        Gloss(cr, {at[i].x - 12, at[i].y - 16}, {9, 12}, 0.6f);
    }
}

void Bench(cairo_t* cr) {
    for (float x : {180.0f, 440.0f}) {
        BoxPath(cr, x, 1120, 18, 80);
        Candy(cr, IRON, 3);
    }
    // The seat follows the legs and hides their top ends; the legs reach down to y 1200, where the
    // pavement begins.
    RoundBoxPath(cr, 150, 1100, 340, 26, 8);
    Candy(cr, WOOD, 4);
    RoundBoxPath(cr, 160, 1050, 320, 22, 8);
    RoundBoxPath(cr, 160, 1020, 320, 22, 8);
    Candy(cr, WOOD, 4);
}

void Plant(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        // The angles run from 198 to 342 degrees, the upper half of the circle with y down, so the
        // leaves fan upwards.
        const float a = static_cast<float>(M_PI) * (1.1f + i * 0.2f);
        // 57.3 turns radians into degrees, and the added 90 points each leaf outwards: the middle
        // one, at 270 degrees, gets 360 and stands upright.
        art::EllipsePath(cr, {620 + std::cos(a) * 34, 1080 + std::sin(a) * 40}, {16, 34},
                         a * 57.3f + 90);
    }
    Candy(cr, GREEN, 3);
    cairo_move_to(cr, 585, 1100);
    cairo_line_to(cr, 655, 1100);
    cairo_line_to(cr, 645, 1190);
    cairo_line_to(cr, 595, 1190);
    cairo_close_path(cr);
    Candy(cr, Color::Rgba8(0xFF, 0x6B, 0x4A), 4);
}

void Cat(cairo_t* cr) {
    // The tail goes first so the body covers its root.
    cairo_move_to(cr, 600, 1300);
    cairo_curve_to(cr, 660, 1300, 660, 1240, 630, 1230);
    Line(cr, art::Darken(CAT, 0.2f), 12);
    art::EllipsePath(cr, {560, 1270}, {50, 40});
    Candy(cr, CAT, 4);
    // The side mirrors the ear about x 560. The head, painted next, covers each ear's inner
    // corner: (542, 1200) is about 27 from the head's centre, within its radius of 38.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 560 + side * 18, 1200);
        cairo_line_to(cr, 560 + side * 40, 1172);
        cairo_line_to(cr, 560 + side * 44, 1212);
        cairo_close_path(cr);
        Candy(cr, CAT, 3);
    }
    art::CirclePath(cr, {560, 1220}, 38);
    Candy(cr, CAT, 4);
    Face(cr, {560, 1224}, 64);
}

}  // namespace

// The list runs back to front: the window comes before the cake and cupcakes that stand in it, and
// the pavement after the wall, whose last 10 pixels it covers.
ChapterArt BakeryChapter() {
    // Each entry holds name, bounds, button and painter. The bounds must enclose what the painter
    // draws, outline included, because a piece's own texture is exactly that size: the roof's path
    // spans 50 to 1030 and its bounds 40 to 1040. Change a painter's coordinates and its bounds
    // together.
    return {"Bakery",
            {{"Wall", {80, 290, 920, 930}, {220, 1040}, Wall},
             {"Roof", {40, 180, 1000, 150}, {540, 250}, Roof},
             {"Sign", {310, 330, 460, 120}, {540, 390}, Sign},
             {"Awning", {90, 460, 900, 175}, {320, 540}, Awning},
             {"Window", {130, 640, 440, 340}, {350, 720}, Window},
             {"Door", {670, 640, 240, 570}, {790, 930}, Door},
             {"Cake", {260, 770, 180, 160}, {350, 860}, Cake},
             {"Cupcakes", {160, 840, 380, 90}, {500, 890}, Cupcakes},
             {"Pavement", {0, 1195, 1080, 165}, {160, 1300}, Pavement},
             {"Lamp", {945, 650, 85, 610}, {986, 800}, Lamp},
             {"Balloons", {835, 390, 150, 320}, {905, 480}, Balloons},
             {"Bench", {145, 1010, 350, 195}, {320, 1110}, Bench},
             {"Plant", {550, 995, 140, 200}, {620, 1130}, Plant},
             {"Cat", {500, 1165, 170, 150}, {560, 1240}, Cat}}};
}

}  // namespace vyr::album_art
