/*
 * Paints an orchard scene, one function to a piece, and returns the pieces as a list that runs
 * from the hills behind to the basket in front. The painters build paths in fixed picture pixels
 * and leave the colouring to the shared brushes, each of which empties the path for the next
 * shape. Depth comes from paint order alone, both inside a painter and along the list.
 */
#include <cmath>

#include "art/AlbumPaint.h"
#include "art/AlbumScenes.h"
#include "art/ArtPaint.h"

namespace vyr::album_art {

namespace {

// A sunny orchard in the afternoon: hills, a cottage, an apple tree, a fence, flowers and a
// basket of fruit.

const Color HILL_BACK = Color::Rgba8(0x9C, 0xD8, 0x6A);
const Color HILL_FRONT = Color::Rgba8(0x6C, 0xC0, 0x4E);
const Color WALL = Color::Rgba8(0xFF, 0xE9, 0xC2);
const Color ROOF = Color::Rgba8(0xE8, 0x4E, 0x4E);
const Color WOOD = Color::Rgba8(0xA8, 0x6B, 0x3C);
const Color GLASS = Color::Rgba8(0x8E, 0xD3, 0xF5);
const Color LEAVES = Color::Rgba8(0x4C, 0xAF, 0x50);
const Color APPLE = Color::Rgba8(0xF2, 0x3D, 0x4F);
const Color FENCE = Color::Rgba8(0xFF, 0xFB, 0xF2);
const Color BASKET = Color::Rgba8(0xC9, 0x8A, 0x4B);

void Hills(cairo_t* cr) {
    cairo_move_to(cr, 0, 800);
    cairo_curve_to(cr, 220, 700, 420, 720, 600, 790);
    cairo_curve_to(cr, 780, 720, 960, 700, 1080, 760);
    cairo_line_to(cr, 1080, 1360);
    cairo_line_to(cr, 0, 1360);
    cairo_close_path(cr);
    Candy(cr, HILL_BACK, 5);
    cairo_move_to(cr, 0, 940);
    cairo_curve_to(cr, 300, 860, 700, 900, 1080, 870);
    cairo_line_to(cr, 1080, 1360);
    cairo_line_to(cr, 0, 1360);
    cairo_close_path(cr);
    Candy(cr, HILL_FRONT, 5);
    // Tufts of grass.
    for (int i = 0; i < 9; ++i) {
        // The nine tufts step evenly across while their height cycles through three rows: i = 4
        // gives x 540 and y 1010 + 90 = 1100.
        const float x = 60.0f + i * 120.0f;
        const float y = 1010.0f + (i % 3) * 90.0f;
        cairo_move_to(cr, x - 14, y);
        cairo_line_to(cr, x - 4, y - 26);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 6, y - 32);
        cairo_move_to(cr, x + 12, y);
        cairo_line_to(cr, x + 18, y - 22);
        // Each move_to above began a separate blade, so a single stroke draws the three of them
        // unconnected.
        Line(cr, art::Darken(HILL_FRONT, 0.2f), 5);
    }
}

// Gives the Sun brush the context-only signature that the list uses. Naming it Sun would hide the
// brush from the call inside.
void SunPiece(cairo_t* cr) {
    Sun(cr, {830, 230}, 100);
}

void Clouds(cairo_t* cr) {
    Cloud(cr, {300, 320}, 320);
    Cloud(cr, {620, 200}, 240);
}

void Cottage(cairo_t* cr) {
    // Chimney behind the roof.
    BoxPath(cr, 850, 470, 50, 110);
    Candy(cr, art::Darken(ROOF, 0.15f), 4);
    BoxPath(cr, 640, 620, 300, 240);
    Candy(cr, WALL, 5);
    // The roof overhangs the wall by 30 pixels on each side and reaches 20 pixels below its top,
    // which hides the wall's upper edge.
    cairo_move_to(cr, 610, 640);
    cairo_line_to(cr, 790, 480);
    cairo_line_to(cr, 970, 640);
    cairo_close_path(cr);
    Candy(cr, ROOF, 5);
    Gloss(cr, {740, 560}, {60, 16}, 0.35f);
    RoundBoxPath(cr, 750, 730, 80, 130, 36);
    Candy(cr, WOOD, 4);
    art::CirclePath(cr, {812, 800}, 6);
    Flat(cr, Color::Rgba8(0xFF, 0xD0, 0x40));
    for (float x : {670.0f, 860.0f}) {
        RoundBoxPath(cr, x, 670, 60, 60, 10);
        Candy(cr, GLASS, 4);
        // The bars stop 2 pixels short of the pane because the round ends of a 4 pixel line add 2
        // more.
        cairo_move_to(cr, x + 30, 672);
        cairo_line_to(cr, x + 30, 728);
        cairo_move_to(cr, x + 2, 700);
        cairo_line_to(cr, x + 58, 700);
        Line(cr, Color::White(), 4);
    }
}

void Tree(cairo_t* cr) {
    cairo_move_to(cr, 230, 900);
    cairo_curve_to(cr, 240, 780, 230, 700, 250, 600);
    cairo_line_to(cr, 290, 600);
    cairo_curve_to(cr, 300, 700, 290, 800, 310, 900);
    cairo_close_path(cr);
    Candy(cr, WOOD, 5);
    const Vec2 blobs[] = {{180, 560}, {340, 560}, {260, 470}, {150, 450}, {370, 440}, {260, 380}};
    // The six circles share one path, so Candy shades the crown as a whole from y 270 to 670
    // instead of starting again in each circle. Its outline is stroked after the fill, so the arcs
    // inside the crown stay visible as lobes. The crown also covers the trunk's cut top at y 600.
    for (Vec2 b : blobs) art::CirclePath(cr, b, 110);
    Candy(cr, LEAVES, 5);
    Gloss(cr, {220, 380}, {70, 28}, 0.25f);
    const Vec2 apples[] = {{160, 520}, {300, 430}, {380, 540}, {230, 600}, {120, 420}, {330, 330}};
    for (Vec2 a : apples) {
        art::CirclePath(cr, a, 26);
        Candy(cr, APPLE, 3);
        Gloss(cr, {a.x - 8, a.y - 9}, {8, 5}, 0.6f);
    }
}

void Fence(cairo_t* cr) {
    BoxPath(cr, 0, 915, 1080, 22);
    BoxPath(cr, 0, 960, 1080, 22);
    Candy(cr, FENCE, 4);
    for (int i = 0; i < 14; ++i) {
        // A picket is 44 wide and the step is 78, leaving gaps of 34. The last one spans 1022 to
        // 1066, inside the 1080 width.
        const float x = 8.0f + i * 78.0f;
        cairo_move_to(cr, x, 1000);
        cairo_line_to(cr, x, 895);
        cairo_line_to(cr, x + 22, 875);
        cairo_line_to(cr, x + 44, 895);
        cairo_line_to(cr, x + 44, 1000);
        cairo_close_path(cr);
        Candy(cr, FENCE, 4);
    }
}

void Flowers(cairo_t* cr) {
    const Color colors[] = {Color::Rgba8(0xFF, 0x7A, 0xA8), Color::Rgba8(0xFF, 0xB3, 0x47),
                            Color::Rgba8(0xB3, 0x88, 0xEB), Color::Rgba8(0xFF, 0xF0, 0x8A)};
    const Vec2 spots[] = {{60, 1160},  {130, 1200}, {200, 1150},  {270, 1215}, {830, 1180},
                          {900, 1140}, {970, 1200}, {1040, 1150}, {760, 1230}};
    int i = 0;
    // The colours repeat after four, so the ninth flower has the first colour again.
    for (Vec2 spot : spots) Flower(cr, spot, 52, colors[i++ % 4]);
}

void Basket(cairo_t* cr) {
    const Color fruit[] = {Color::Rgba8(0xFF, 0x9F, 0x2E), APPLE, Color::Rgba8(0x9B, 0x6B, 0xF2),
                           Color::Rgba8(0xB8, 0xD8, 0x4A), Color::Rgba8(0xFF, 0xC8, 0x3D)};
    const Vec2 at[] = {{480, 1110}, {560, 1090}, {640, 1110}, {520, 1140}, {600, 1140}};
    // Fruit, handle and basket are painted in that order, so that the rim at y 1140 hides the
    // lower part of the fruit. The two arrays are read by the same index and must stay equally
    // long.
    for (int i = 0; i < 5; ++i) {
        art::CirclePath(cr, at[i], 42);
        Candy(cr, fruit[i], 4);
        Gloss(cr, {at[i].x - 12, at[i].y - 14}, {12, 7}, 0.6f);
    }
    // With y down, pi to 2 pi is the upper half of the circle. Its ends at y 1150 fall 10 pixels
    // below the rim, where the basket covers them. The path must be empty here, or cairo would
    // draw a line from the last point to the arc.
    cairo_arc(cr, 560, 1150, 140, M_PI, 2 * M_PI);
    Line(cr, art::Darken(BASKET, 0.2f), 12);
    cairo_move_to(cr, 410, 1140);
    cairo_line_to(cr, 710, 1140);
    cairo_line_to(cr, 670, 1250);
    cairo_line_to(cr, 450, 1250);
    cairo_close_path(cr);
    Candy(cr, BASKET, 5);
    for (float y : {1175.0f, 1210.0f}) {
        cairo_move_to(cr, 430, y);
        cairo_line_to(cr, 690, y);
        Line(cr, art::Darken(BASKET, 0.25f), 4);
    }
    Face(cr, {560, 1200}, 90);
}

}  // namespace

// The numbers of each entry must be kept in step with its painter. The sun's rays, for example,
// reach 163 pixels from x 830, thus 667 to 993, and the box runs from 650 to 1010.
ChapterArt OrchardChapter() {
    return {"Orchard",
            {{"Hills", {0, 690, 1080, 670}, {920, 1000}, Hills},
             {"Sun", {650, 50, 360, 360}, {830, 230}, SunPiece},
             {"Clouds", {90, 60, 700, 275}, {300, 270}, Clouds},
             {"Cottage", {600, 460, 380, 410}, {790, 690}, Cottage},
             {"Tree", {30, 260, 460, 650}, {260, 500}, Tree},
             {"Fence", {0, 860, 1080, 150}, {540, 940}, Fence},
             {"Flowers", {0, 1060, 1080, 180}, {160, 1150}, Flowers},
             {"Basket", {400, 1000, 320, 260}, {560, 1160}, Basket}}};
}

}  // namespace vyr::album_art
