/*
 * Paints a room scene piece by piece, each piece by a function that takes only a Cairo context and
 * works in fixed scene coordinates with y growing downwards. The painters keep no state between
 * calls. They share the colour constants and the coordinate space, so things line up only because
 * their numbers agree. A painter builds a path, hands it to a fill or line helper, and relies on
 * later steps covering earlier ones. ToyRoomChapter ties the painters to their names, rectangles
 * and points in one table.
 */
#include <cmath>

#include "art/AlbumPaint.h"
#include "art/AlbumScenes.h"
#include "art/ArtPaint.h"
#include "platform/render/CairoCanvas.h"

namespace vyr::album_art {

namespace {

// A child's toy room: striped wallpaper and a wooden floor, a window, a shelf of books, a rug,
// a teddy bear, a tower of blocks, a train, a ball, a robot, a lamp, a kite, a drum, balloons
// and a garland of stars.

const Color PAPER = Color::Rgba8(0xFF, 0xE8, 0xEE);
const Color STRIPE = Color::Rgba8(0xFF, 0xD0, 0xDC);
const Color FLOOR = Color::Rgba8(0xD9, 0x9A, 0x5B);
const Color SKY = Color::Rgba8(0xA8, 0xDD, 0xF5);
const Color CURTAIN = Color::Rgba8(0x9B, 0x6B, 0xF2);
const Color SHELF = Color::Rgba8(0xB0, 0x74, 0x42);
const Color RUG = Color::Rgba8(0x5C, 0xC8, 0xB8);
const Color BEAR = Color::Rgba8(0xC9, 0x8A, 0x4B);
// RED, BLUE and YELLOW are shared between pieces: changing one of them recolours a book, a block,
// a ball wedge and a balloon together.
const Color RED = Color::Rgba8(0xF2, 0x54, 0x5B);
const Color BLUE = Color::Rgba8(0x3D, 0x9B, 0xF5);
const Color YELLOW = Color::Rgba8(0xFF, 0xC1, 0x3B);
const Color GREEN = Color::Rgba8(0x3C, 0xC1, 0x5A);
const Color METAL = Color::Rgba8(0xB8, 0xC4, 0xD6);

void Wallpaper(cairo_t* cr) {
    RoundBoxPath(cr, 24, 40, 1032, 1000, 60);
    Candy(cr, PAPER, 6);
    cairo_save(cr);
    // The clip is the wall's shape pulled in by 4 units, its radius cut from 60 to 56 to match.
    // The stripes run from 40 to 1040, so without it they would cross the rim and the rounded
    // corners.
    RoundBoxPath(cr, 28, 44, 1024, 992, 56);
    cairo_clip(cr);
    // The last stripe starts at 40 + 12 * 80 = 1000 and ends at 1034, short of the clip's right
    // edge at 1052.
    for (int i = 0; i < 13; ++i) {
        BoxPath(cr, 40.0f + i * 80.0f, 40, 34, 1000);
        Flat(cr, STRIPE.WithAlpha(0.6f));
    }
    // A Cairo clip can only shrink, so restoring the saved state is what lifts it; otherwise later
    // drawing on this context would be cut to the wall.
    cairo_restore(cr);
}

// The top edge at 980 is where the wallpaper's lower corners begin to round (1040 - 60), so a
// floor painted over the wall hides those corners.
void Floor(cairo_t* cr) {
    cairo_move_to(cr, 0, 980);
    cairo_line_to(cr, 1080, 980);
    cairo_line_to(cr, 1080, 1360);
    cairo_line_to(cr, 0, 1360);
    cairo_close_path(cr);
    Candy(cr, FLOOR, 5);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 0, 1050.0f + i * 70.0f);
        cairo_line_to(cr, 1080, 1050.0f + i * 70.0f);
        Line(cr, art::Darken(FLOOR, 0.15f), 4);
    }
}

void Window(cairo_t* cr) {
    RoundBoxPath(cr, 340, 160, 400, 300, 24);
    Candy(cr, Color::White(), 6);
    RoundBoxPath(cr, 360, 180, 360, 260, 14);
    Candy(cr, SKY, 0);
    Cloud(cr, {470, 300}, 150);
    // Both bars go into one path and are stroked together. They come after the cloud so that they
    // cross in front of it, and they stop 2 units short of the pane's edges.
    cairo_move_to(cr, 540, 182);
    cairo_line_to(cr, 540, 438);
    cairo_move_to(cr, 362, 310);
    cairo_line_to(cr, 718, 310);
    Line(cr, Color::White(), 10);
    for (int side : {-1, 1}) {
        // The curtains are centred at 325 and 755, so they overlap the frame's sides at 340 and
        // 740.
        const float x = 540 + side * 215;
        cairo_move_to(cr, x - 40, 140);
        cairo_line_to(cr, x + 40, 140);
        cairo_curve_to(cr, x + 20 * side, 300, x + 50, 420, x + 30, 480);
        cairo_line_to(cr, x - 30, 480);
        cairo_curve_to(cr, x - 50, 420, x - 20 * side, 300, x - 40, 140);
        cairo_close_path(cr);
        Candy(cr, CURTAIN, 4);
    }
}

void Shelf(cairo_t* cr) {
    RoundBoxPath(cr, 60, 540, 320, 26, 8);
    Candy(cr, SHELF, 4);
    // Triangular brackets hang from the board's underside at 566, each set 30 units in from its
    // end of the board.
    for (float x : {90.0f, 330.0f}) {
        cairo_move_to(cr, x, 566);
        cairo_line_to(cr, x + 20, 566);
        cairo_line_to(cr, x + 10, 600);
        cairo_close_path(cr);
        Candy(cr, SHELF, 3);
    }
}

// Books stand on the shelf because each box starts at 540 minus its height and so ends at 540, the
// top of the board in Shelf. Moving the shelf means changing both painters.
void Books(cairo_t* cr) {
    const Color colors[] = {RED, BLUE, YELLOW, GREEN, CURTAIN};
    const float heights[] = {96, 80, 104, 88, 72};
    float x = 100;
    for (int i = 0; i < 5; ++i) {
        RoundBoxPath(cr, x, 540 - heights[i], 34, heights[i], 6);
        Candy(cr, colors[i], 3);
        // Books are 34 wide and advance by 40, which leaves gaps of 6; the fifth ends at 294, just
        // before the round toy that begins at 298.
        x += 40;
    }
    art::CirclePath(cr, {330, 505}, 32);
    Candy(cr, Color::Rgba8(0xFF, 0x9F, 0x2E), 4);
    Face(cr, {330, 508}, 50);
}

void Rug(cairo_t* cr) {
    art::EllipsePath(cr, {540, 1190}, {360, 90});
    Candy(cr, RUG, 5);
    art::EllipsePath(cr, {540, 1190}, {280, 62});
    Line(cr, Color::White().WithAlpha(0.7f), 6);
}

void Teddy(cairo_t* cr) {
    // Ears and feet are gathered into one path and filled in a single call. They go first so that
    // the body and head, drawn later, cover their inner parts.
    for (int side : {-1, 1}) {
        art::CirclePath(cr, {240.0f + side * 48, 868}, 26);
        art::CirclePath(cr, {240.0f + side * 58, 1080}, 32);
    }
    Candy(cr, BEAR, 4);
    art::EllipsePath(cr, {240, 1020}, {72, 80});
    Candy(cr, BEAR, 5);
    art::EllipsePath(cr, {240, 1030}, {40, 46});
    Flat(cr, art::Lighten(BEAR, 0.35f));
    // The head overlaps the top of the body (982 against 940), so it has to follow it; the red
    // band at 972 then covers the join.
    art::CirclePath(cr, {240, 920}, 62);
    Candy(cr, BEAR, 5);
    art::EllipsePath(cr, {240, 940}, {26, 18});
    Flat(cr, art::Lighten(BEAR, 0.4f));
    Face(cr, {240, 922}, 90);
    cairo_move_to(cr, 210, 972);
    cairo_line_to(cr, 270, 972);
    Line(cr, RED, 12);
}

void Blocks(cairo_t* cr) {
    const Color colors[] = {RED, BLUE, YELLOW, GREEN, Color::Rgba8(0xFF, 0x6B, 0x4A)};
    // Top left corners of the blocks. Columns are 90 apart and rows 85 apart for blocks of 84, and
    // the single middle block at 785 straddles the pairs above and below it.
    const Vec2 at[] = {{740, 1020}, {830, 1020}, {785, 935}, {740, 850}, {830, 850}};
    const char* letters[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
        RoundBoxPath(cr, at[i].x, at[i].y, 84, 84, 10);
        Candy(cr, colors[i], 4);
        CairoCanvas::SelectFont(cr, 50, true);
        // Cairo places text by its baseline, not its top, so the pen goes 60 units down inside the
        // block to bring the letter near the middle.
        cairo_move_to(cr, at[i].x + 25, at[i].y + 60);
        art::SetColor(cr, Color::White());
        cairo_show_text(cr, letters[i]);
    }
}

void Train(cairo_t* cr) {
    RoundBoxPath(cr, 560, 1120, 170, 70, 12);
    Candy(cr, BLUE, 4);
    RoundBoxPath(cr, 400, 1080, 150, 110, 14);
    Candy(cr, RED, 4);
    RoundBoxPath(cr, 420, 1095, 60, 44, 8);
    Candy(cr, SKY, 3);
    BoxPath(cr, 500, 1040, 30, 44);
    Candy(cr, art::Darken(RED, 0.3f), 3);
    // Two wheels fall under the engine (400 to 550) and two under the wagon (560 to 730). Both
    // bodies end at 1190 and the wheels reach up to 1176, so they must be drawn last to show
    // whole.
    for (float x : {440.0f, 510.0f, 600.0f, 690.0f}) {
        art::CirclePath(cr, {x, 1198}, 22);
        Candy(cr, YELLOW, 4);
    }
}

void Ball(cairo_t* cr) {
    art::CirclePath(cr, {420, 1290}, 56);
    Candy(cr, Color::White(), 4);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 420, 1290);
        // Angles are in radians. Each arc spans 1.0 and starts 2.1 after the one before, so the
        // last ends at 5.2, below a full turn, and white gaps of about 1.1 remain. Cairo joins the
        // centre to the arc's start, and closing the path completes the wedge. Radius 54 keeps the
        // wedges 2 units inside the ball's edge.
        cairo_arc(cr, 420, 1290, 54, i * 2.1, i * 2.1 + 1.0);
        cairo_close_path(cr);
        Flat(cr, i == 0 ? RED : (i == 1 ? BLUE : YELLOW));
    }
    Gloss(cr, {400, 1268}, {16, 10}, 0.6f);
}

void Robot(cairo_t* cr) {
    RoundBoxPath(cr, 610, 960, 100, 110, 14);
    Candy(cr, METAL, 4);
    RoundBoxPath(cr, 620, 885, 80, 70, 14);
    Candy(cr, METAL, 4);
    for (float x : {642.0f, 678.0f}) {
        art::CirclePath(cr, {x, 918}, 10);
        Flat(cr, BLUE);
    }
    cairo_move_to(cr, 660, 885);
    cairo_line_to(cr, 660, 862);
    Line(cr, art::Darken(METAL, 0.3f), 4);
    // The knob reaches down to 866 and so covers the antenna's upper end at 862.
    art::CirclePath(cr, {660, 858}, 8);
    Flat(cr, RED);
    RoundBoxPath(cr, 635, 990, 50, 30, 6);
    Candy(cr, YELLOW, 3);
}

void Lamp(cairo_t* cr) {
    cairo_move_to(cr, 860, 40);
    cairo_line_to(cr, 860, 150);
    Line(cr, Color::Rgba8(0x6B, 0x3A, 0x1E), 5);
    cairo_move_to(cr, 800, 240);
    cairo_line_to(cr, 920, 240);
    cairo_line_to(cr, 890, 150);
    cairo_line_to(cr, 830, 150);
    cairo_close_path(cr);
    Candy(cr, YELLOW, 5);
    // The bulb is centred 10 units below the shade's lower edge and drawn after it, so the whole
    // disc shows in front.
    art::CirclePath(cr, {860, 250}, 18);
    Flat(cr, Color::Rgba8(0xFF, 0xF1, 0xB8));
}

void Kite(cairo_t* cr) {
    cairo_move_to(cr, 900, 400);
    cairo_line_to(cr, 980, 500);
    cairo_line_to(cr, 900, 640);
    cairo_line_to(cr, 820, 500);
    cairo_close_path(cr);
    Candy(cr, GREEN, 5);
    cairo_move_to(cr, 900, 400);
    cairo_line_to(cr, 900, 640);
    cairo_move_to(cr, 820, 500);
    cairo_line_to(cr, 980, 500);
    Line(cr, Color::White().WithAlpha(0.8f), 4);
    cairo_move_to(cr, 900, 640);
    cairo_curve_to(cr, 870, 680, 930, 700, 900, 740);
    Line(cr, RED, 4);
    // The tail's curve swings less than nine units from x = 900, so hearts placed straight on that
    // line still sit on the string.
    for (float y : {670.0f, 710.0f}) {
        HeartPath(cr, {900, y}, 22);
        Flat(cr, RED);
    }
}

void Drum(cairo_t* cr) {
    RoundBoxPath(cr, 880, 1150, 140, 100, 12);
    Candy(cr, RED, 4);
    // The drumhead is centred on the box's top edge, and its half width of 70 matches the box's
    // 140, so its lower half overlaps the front and hides the straight edge.
    art::EllipsePath(cr, {950, 1150}, {70, 20});
    Candy(cr, Color::White(), 4);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 885.0f + i * 40, 1168);
        cairo_line_to(cr, 905.0f + i * 40, 1245);
        Line(cr, YELLOW, 4);
    }
}

void Balloons(cairo_t* cr) {
    const Color colors[] = {RED, BLUE, YELLOW};
    const Vec2 at[] = {{400, 690}, {460, 650}, {440, 740}};
    // The strings go in a loop of their own before the balloons, so that a string passing behind
    // another balloon is covered by it. Each starts at its balloon's lowest point, 50 below the
    // centre, and they meet at (430, 900).
    for (Vec2 b : at) {
        cairo_move_to(cr, b.x, b.y + 50);
        cairo_curve_to(cr, b.x - 10, b.y + 120, 430, 860, 430, 900);
        Line(cr, Color::Rgba8(0x9C, 0x6A, 0x44), 3);
    }
    for (int i = 0; i < 3; ++i) {
        art::EllipsePath(cr, at[i], {42, 50});
        Candy(cr, colors[i], 4);
        Gloss(cr, {at[i].x - 14, at[i].y - 18}, {10, 14}, 0.6f);
    }
}

void Garland(cairo_t* cr) {
    cairo_move_to(cr, 70, 70);
    cairo_curve_to(cr, 300, 150, 500, 150, 740, 80);
    Line(cr, Color::Rgba8(0x9C, 0x6A, 0x44), 4);
    const Color colors[] = {YELLOW, Color::Rgba8(0xF2, 0x6B, 0x9A), BLUE};
    for (int i = 0; i < 7; ++i) {
        // Stars sit at 1/8 to 7/8 of the span, which leaves both ends of the string bare.
        const float t = static_cast<float>(i + 1) / 8.0f;
        const float x = 70 + t * 670;
        // A parabola follows the sag instead of evaluating the string's curve. At t = 0.5 the
        // star's centre is at 70 + 70 + 16 = 156, so its top, 26 higher, meets the string at about
        // 131. If the string's curve changes, this formula has to change with it.
        const float y = 70 + 4 * t * (1 - t) * 70 + 16;
        StarPath(cr, {x, y}, 26, 11);
        Candy(cr, colors[i % 3], 3);
    }
}

}  // namespace

// Each row holds a name, a rectangle as x, y, width and height, a point inside that rectangle, and
// the painter. The rectangles are written by hand with a small margin for outlines: the ball spans
// 364 to 476 and its rectangle 360 to 480. Moving a drawing therefore means updating its row as
// well.
ChapterArt ToyRoomChapter() {
    return {"Toy room",
            {{"Wallpaper", {16, 32, 1048, 1016}, {140, 320}, Wallpaper},
             {"Floor", {0, 975, 1080, 385}, {990, 1310}, Floor},
             {"Window", {268, 135, 545, 350}, {540, 250}, Window},
             {"Shelf", {55, 535, 330, 70}, {230, 570}, Shelf},
             {"Books", {95, 432, 275, 112}, {160, 480}, Books},
             {"Rug", {175, 1095, 730, 190}, {260, 1200}, Rug},
             {"Teddy", {145, 835, 190, 285}, {240, 990}, Teddy},
             {"Blocks", {735, 845, 185, 265}, {830, 960}, Blocks},
             {"Train", {395, 1035, 340, 190}, {570, 1150}, Train},
             {"Ball", {360, 1230, 120, 120}, {420, 1290}, Ball},
             {"Robot", {605, 848, 110, 225}, {660, 960}, Robot},
             {"Lamp", {795, 36, 130, 235}, {860, 200}, Lamp},
             {"Kite", {815, 395, 170, 350}, {900, 520}, Kite},
             {"Drum", {875, 1127, 150, 128}, {950, 1200}, Drum},
             {"Balloons", {355, 595, 150, 310}, {430, 690}, Balloons},
             {"Garland", {40, 40, 730, 150}, {400, 110}, Garland}}};
}

}  // namespace vyr::album_art
