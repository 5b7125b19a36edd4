/*
 * Paints a night scene with cairo in fixed picture pixels, one function to a piece, and hands the
 * pieces out as a named list. A painter lays down a path and then calls a brush such as Candy or
 * Flat, which uses that path up, so the next shape starts from an empty one. Within a piece later
 * shapes cover earlier ones, so the order of the calls is part of the drawing. The painters share
 * only the colours and the cairo context, whose pen width and source stay as the last brush left
 * them.
 */
#include <cmath>

#include "art/AlbumPaint.h"
#include "art/AlbumScenes.h"
#include "art/ArtPaint.h"

namespace vyr::album_art {

namespace {

// A night among the planets: the sky and its stars, the moon, a ringed planet, small planets,
// a comet, the grey ground with a rocket, an astronaut and a flag, a saucer and a satellite.

const Color SKY_TOP = Color::Rgba8(0x1E, 0x22, 0x5A);
const Color SKY_LOW = Color::Rgba8(0x5B, 0x3C, 0x8E);
const Color STAR = Color::Rgba8(0xFF, 0xF1, 0xB8);
const Color MOON = Color::Rgba8(0xF4, 0xE9, 0xC8);
const Color SATURN = Color::Rgba8(0xF2, 0xB8, 0x6B);
const Color RING = Color::Rgba8(0xC9, 0x8A, 0xE8);
const Color GROUND = Color::Rgba8(0xA8, 0xA4, 0xB8);
const Color ROCKET = Color::Rgba8(0xF2, 0xF2, 0xF7);
const Color RED = Color::Rgba8(0xF2, 0x54, 0x5B);
const Color GLASS = Color::Rgba8(0x8E, 0xD3, 0xF5);
const Color UFO = Color::Rgba8(0x7F, 0xD8, 0x9A);

void Sky(cairo_t* cr) {
    RoundBoxPath(cr, 24, 24, 1032, 1312, 70);
    // The gradient runs over the box's own height, 24 to 24 + 1312 = 1336, so it must change
    // together with the box.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 24, 0, 1336);
    cairo_pattern_add_color_stop_rgb(g, 0, SKY_TOP.r, SKY_TOP.g, SKY_TOP.b);
    cairo_pattern_add_color_stop_rgb(g, 1, SKY_LOW.r, SKY_LOW.g, SKY_LOW.b);
    cairo_set_source(cr, g);
    // The path is kept here because the stroke below outlines the same box.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    art::SetColor(cr, Color::Rgba8(0x14, 0x16, 0x3C));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

// Scatters the stars by modular steps instead of random numbers, so each draw gives the same sky.
// For i = 5, x is 70 + 1865 % 940 = 995, y is 70 + 1055 % 860 = 265 and r is 10, which makes a
// star with outer radius 15 and inner radius 6. Neither step shares a factor with its modulus, so
// no two of the 46 stars have the same x or the same y.
void Stars(cairo_t* cr) {
    for (int i = 0; i < 46; ++i) {
        const float x = 70.0f + static_cast<float>((i * 373) % 940);
        const float y = 70.0f + static_cast<float>((i * 211) % 860);
        const float r = 6.0f + static_cast<float>(i % 4) * 4.0f;
        if (i % 5 == 0) {
            StarPath(cr, {x, y}, r * 1.5f, r * 0.6f);
            Flat(cr, STAR);
        } else {
            Twinkle(cr, {x, y}, r, STAR.WithAlpha(0.9f));
        }
    }
}

void Moon(cairo_t* cr) {
    art::CirclePath(cr, {820, 290}, 110);
    Candy(cr, MOON, 5);
    for (Vec2 c : {Vec2{780, 250}, Vec2{850, 340}, Vec2{860, 240}}) {
        art::CirclePath(cr, c, 18);
        Flat(cr, art::Darken(MOON, 0.1f));
    }
    Face(cr, {810, 300}, 120);
}

// Draws the whole ring, then the body over it, then the near half of the ring again, so that the
// ring seems to pass round the planet. Both ring passes need the same centre, radii, tilt and
// width, or the halves will not meet.
void Saturn(cairo_t* cr) {
    art::EllipsePath(cr, {300, 430}, {210, 46}, -12);
    Line(cr, RING, 16);
    art::CirclePath(cr, {300, 430}, 100);
    Candy(cr, SATURN, 5);
    for (float dy : {-40.0f, 0.0f, 40.0f}) {
        // The outer bands are narrower to stay on the disc: at 40 from the middle the half width
        // is 90 - 24 = 66, where the disc itself is about 92 wide to each side.
        art::EllipsePath(cr, {300, 430 + dy}, {90 - std::abs(dy) * 0.6f, 8}, -12);
        Flat(cr, art::Darken(SATURN, 0.12f));
    }
    Gloss(cr, {260, 380}, {40, 18});
    // The ring's front half over the body.
    cairo_save(cr);
    cairo_translate(cr, 300, 430);
    cairo_rotate(cr, -12 * M_PI / 180);
    cairo_scale(cr, 210, 46);
    // With y down, the angles 0 to pi trace the lower half of the unit circle, which the transform
    // turns into the near side of the tilted ring.
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    // The restore comes before the stroke: cairo keeps the path but drops the scale, so the pen
    // stays an even 16 pixels wide instead of being stretched by 210 and 46.
    cairo_restore(cr);
    Line(cr, RING, 16);
}

void Planets(cairo_t* cr) {
    art::CirclePath(cr, {640, 600}, 56);
    Candy(cr, Color::Rgba8(0x3D, 0x9B, 0xF5), 4);
    art::EllipsePath(cr, {625, 590}, {24, 16}, 20);
    Flat(cr, Color::Rgba8(0x5C, 0xD8, 0x6B));
    Gloss(cr, {620, 575}, {18, 9});
    art::CirclePath(cr, {150, 720}, 42);
    Candy(cr, Color::Rgba8(0xFF, 0x6B, 0x4A), 4);
    Gloss(cr, {138, 706}, {14, 7});
}

void Comet(cairo_t* cr) {
    cairo_move_to(cr, 950, 620);
    cairo_curve_to(cr, 860, 660, 780, 720, 690, 790);
    cairo_curve_to(cr, 800, 740, 880, 700, 960, 660);
    cairo_close_path(cr);
    // The gradient follows the tail from the head to the tip at 690, 790 and fades from nearly
    // opaque to clear. The head is painted last and covers the tail's blunt end.
    cairo_pattern_t* g = cairo_pattern_create_linear(960, 640, 690, 790);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one made here.
    cairo_pattern_destroy(g);
    art::CirclePath(cr, {955, 640}, 30);
    Candy(cr, Color::Rgba8(0xFF, 0xD8, 0x6A), 4);
}

// The outline keeps 4 pixels inside the sky's box at the sides and the bottom, 28 against 24 and
// 1332 against 1336, and rounds its lower corners to follow the frame.
void Ground(cairo_t* cr) {
    cairo_move_to(cr, 28, 1060);
    cairo_curve_to(cr, 300, 990, 700, 1030, 1052, 980);
    cairo_line_to(cr, 1052, 1270);
    cairo_curve_to(cr, 1052, 1310, 1030, 1332, 990, 1332);
    cairo_line_to(cr, 90, 1332);
    cairo_curve_to(cr, 50, 1332, 28, 1310, 28, 1270);
    cairo_close_path(cr);
    Candy(cr, GROUND, 5);
    for (Vec2 c : {Vec2{180, 1180}, Vec2{520, 1250}, Vec2{900, 1130}, Vec2{760, 1270}}) {
        art::EllipsePath(cr, c, {60, 20});
        Flat(cr, art::Darken(GROUND, 0.15f));
        // The darker ellipse is smaller and sits 4 pixels higher, so the lighter rim shows 4
        // pixels at the top and 12 at the bottom.
        art::EllipsePath(cr, {c.x, c.y - 4}, {48, 12});
        Flat(cr, art::Darken(GROUND, 0.25f));
    }
}

void Rocket(cairo_t* cr) {
    // The fins go first: their inner edges at x 260 and 340 lie under the hull, which is painted
    // over them.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 300 + side * 40, 960);
        cairo_line_to(cr, 300 + side * 90, 1060);
        cairo_line_to(cr, 300 + side * 40, 1040);
        cairo_close_path(cr);
        Candy(cr, RED, 4);
    }
    cairo_move_to(cr, 300, 660);
    cairo_curve_to(cr, 370, 720, 360, 900, 345, 1040);
    cairo_line_to(cr, 255, 1040);
    cairo_curve_to(cr, 240, 900, 230, 720, 300, 660);
    cairo_close_path(cr);
    Candy(cr, ROCKET, 5);
    cairo_move_to(cr, 300, 660);
    cairo_curve_to(cr, 330, 685, 345, 720, 350, 740);
    cairo_line_to(cr, 250, 740);
    cairo_curve_to(cr, 255, 720, 270, 685, 300, 660);
    cairo_close_path(cr);
    Candy(cr, RED, 4);
    art::CirclePath(cr, {300, 830}, 34);
    Candy(cr, GLASS, 6);
    Gloss(cr, {290, 818}, {12, 8}, 0.7f);
    cairo_move_to(cr, 270, 1045);
    cairo_line_to(cr, 300, 1095);
    cairo_line_to(cr, 330, 1045);
    cairo_close_path(cr);
    Candy(cr, Color::Rgba8(0xFF, 0x9F, 0x2E), 0);
}

void Astronaut(cairo_t* cr) {
    RoundBoxPath(cr, 575, 1000, 90, 110, 34);
    Candy(cr, ROCKET, 4);
    for (int side : {-1, 1}) {
        // Subtracting half the width of 32 centres each arm 52 pixels from x 620. The arms span
        // 552 to 584 and 656 to 688, so each overlaps the body by 9 pixels.
        RoundBoxPath(cr, 620 + side * 52 - 16, 1010, 32, 70, 16);
        Candy(cr, ROCKET, 4);
    }
    art::CirclePath(cr, {620, 970}, 52);
    Candy(cr, ROCKET, 4);
    RoundBoxPath(cr, 586, 945, 68, 50, 24);
    Candy(cr, Color::Rgba8(0x2A, 0x2E, 0x6A), 3);
    Gloss(cr, {604, 958}, {12, 7}, 0.6f);
}

void Flag(cairo_t* cr) {
    cairo_move_to(cr, 780, 1060);
    cairo_line_to(cr, 780, 880);
    Line(cr, Color::Rgba8(0xD0, 0xD0, 0xDA), 7);
    cairo_move_to(cr, 784, 884);
    cairo_curve_to(cr, 820, 870, 840, 900, 870, 888);
    // The lower edge repeats the upper wave 60 pixels down and in reverse, which keeps the cloth
    // equally high along its length.
    cairo_line_to(cr, 870, 948);
    cairo_curve_to(cr, 840, 960, 820, 930, 784, 944);
    cairo_close_path(cr);
    Candy(cr, Color::Rgba8(0xFF, 0xC1, 0x3B), 3);
    StarPath(cr, {826, 916}, 16, 7);
    Flat(cr, Color::White());
}

void Saucer(cairo_t* cr) {
    art::EllipsePath(cr, {560, 222}, {50, 44});
    Candy(cr, GLASS, 4);
    Gloss(cr, {546, 206}, {16, 10}, 0.6f);
    // The hull comes after the dome and hides its lower part.
    art::EllipsePath(cr, {560, 250}, {110, 32});
    Candy(cr, UFO, 5);
    for (float x : {490.0f, 530.0f, 570.0f, 610.0f}) {
        art::CirclePath(cr, {x + 10, 256}, 8);
        Flat(cr, Color::Rgba8(0xFF, 0xE0, 0x7A));
    }
}

void Satellite(cairo_t* cr) {
    for (int side : {-1, 1}) {
        BoxPath(cr, side < 0 ? 370 : 480, 730, 70, 40);
        Candy(cr, Color::Rgba8(0x3D, 0x6B, 0xD5), 3);
    }
    RoundBoxPath(cr, 440, 725, 40, 50, 8);
    Candy(cr, Color::Rgba8(0xD8, 0xD8, 0xE2), 3);
    cairo_move_to(cr, 460, 725);
    cairo_line_to(cr, 460, 700);
    Line(cr, Color::Rgba8(0xD8, 0xD8, 0xE2), 4);
    art::CirclePath(cr, {460, 698}, 7);
    Flat(cr, RED);
}

}  // namespace

// Each entry holds a name, four numbers that fit a box as x, y, width and height, a point inside
// that box, and the painter. The box leaves room round the paint: the moon spans 710 to 930 across
// and its box 700 to 940. Move a shape and its box and point must follow. The sky stands first
// because it fills the frame and would cover whatever was painted before it.
ChapterArt NightSkyChapter() {
    return {"Night sky",
            {{"Sky", {16, 16, 1048, 1328}, {160, 170}, Sky},
             {"Stars", {40, 40, 1000, 920}, {940, 150}, Stars},
             {"Moon", {700, 170, 240, 240}, {820, 290}, Moon},
             {"Saturn", {70, 322, 460, 216}, {300, 430}, Saturn},
             {"Planets", {100, 535, 610, 235}, {640, 600}, Planets},
             {"Comet", {680, 600, 320, 200}, {900, 660}, Comet},
             {"Ground", {20, 970, 1040, 370}, {900, 1230}, Ground},
             {"Rocket", {200, 650, 200, 450}, {300, 880}, Rocket},
             {"Astronaut", {545, 910, 170, 205}, {620, 1040}, Astronaut},
             {"Flag", {770, 860, 110, 205}, {830, 920}, Flag},
             {"Saucer", {440, 170, 240, 120}, {560, 235}, Saucer},
             {"Satellite", {360, 685, 200, 95}, {460, 750}, Satellite}}};
}

}  // namespace vyr::album_art
