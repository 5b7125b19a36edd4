/*
 * Draws a small cloud figure as separate sprites and builds the two animations that move them.
 * `Build` prepares each picture through `Drawn`, lists the pictures as parts with a parent, a
 * position and a sorting offset, then attaches the skeleton. Animation tracks name their targets
 * by path ("Body", "Body/Eyes", "HandLeft", "HandRight"), so the names in the part list and in
 * `MakeSkeleton` have to change together.
 */
#include "art/DropperArt.h"

#include <cmath>

#include "art/ArtPaint.h"
#include "platform/anim/AnimationPresets.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

using namespace art;

const Color CLOUD = Color::Rgba8(0xFF, 0xFF, 0xFF);
const Color CLOUD_SHADE = Color::Rgba8(0xC9, 0xDD, 0xF5);
const Color CLOUD_EDGE = Color::Rgba8(0x6A, 0x86, 0xB8);
const Color INK = Color::Rgba8(0x2E, 0x2A, 0x44);
const Color BLUSH = Color::Rgba8(0xFF, 0x9F, 0xB8);

constexpr float CLOUD_W = 2.1f, CLOUD_H = 1.25f;
constexpr float EYES_W = 0.9f, EYES_H = 0.42f;
constexpr float MITT = 0.42f;

/// Draws in a canvas of `size` world units with the origin at its centre, y down.
template <class Draw>
Sprite Drawn(Vec2 size, float ppu, Draw draw, Vec2 pivot = {0.5f, 0.5f}) {
    // Rounded up so that a fractional pixel never crops the picture: 0.42 units at 90 pixels per
    // unit is 37.8, which gives 38 pixels.
    int w = static_cast<int>(std::ceil(size.x * ppu)),
        h = static_cast<int>(std::ceil(size.y * ppu));
    // The closure holds copies of the size, scale and draw function, so it doesn't depend on this
    // call's locals when it runs. Without a cairo context nothing is painted.
    auto paint = [w, h, ppu, draw](CairoCanvas& canvas) {
        if (cairo_t* cr = canvas.Context()) {
            cairo_translate(cr, w / 2.0, h / 2.0);
            cairo_scale(cr, ppu, ppu);
            draw(cr);
        }
    };
    Sprite sprite = Sprite::FromTexture(CairoCanvas::Deferred(w, h, std::move(paint)), ppu);
    sprite.pivot = pivot;
    return sprite;
}

void CloudPath(cairo_t* cr) {
    // Puffs along the top, a flat-ish rounded belly below.
    const Vec2 puffs[] = {{-0.62f, 0.08f}, {-0.3f, -0.2f}, {0.12f, -0.28f},
                          {0.52f, -0.08f}, {0.7f, 0.14f},  {0.0f, 0.12f}};
    const float radii[] = {0.34f, 0.38f, 0.44f, 0.36f, 0.28f, 0.42f};
    for (int i = 0; i < 6; ++i) CirclePath(cr, puffs[i], radii[i]);
    RoundRectPath(cr, {0.02f, 0.26f}, {1.7f, 0.5f}, 0.25f);
}

void DrawCloud(cairo_t* cr) {
    // Outline first (a fat stroke of the union), then the fill over it.
    CloudPath(cr);
    SetColor(cr, CLOUD_EDGE);
    cairo_set_line_width(cr, 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // This strokes every puff's full circle, inner arcs included, and uses up the path, so the
    // path is built again for the fill. The fill then hides the inner arcs and the inner half of
    // the line, leaving about 0.045 units of outline.
    cairo_stroke(cr);
    CloudPath(cr);
    SetRadial(cr, {-0.3f, -0.3f}, {0.0f, 0.0f}, 1.0f, CLOUD, CLOUD_SHADE);
    // With the winding rule, overlapping puffs count as one solid shape; even-odd would punch
    // holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    EllipsePath(cr, {-0.3f, -0.28f}, {0.2f, 0.08f}, -15);
    SetColor(cr, Color::White(), 0.9f);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, {0.42f * side, 0.3f}, {0.12f, 0.07f});
        SetColor(cr, BLUSH, 0.7f);
        cairo_fill(cr);
    }
}

// The smile is in the same picture as the eyes, so a scale track on "Body/Eyes" squeezes both
// together.
void DrawEyes(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e{0.22f * side, -0.04f};
        EllipsePath(cr, e, {0.075f, 0.1f});
        SetColor(cr, INK);
        cairo_fill(cr);
        CirclePath(cr, e + Vec2{-0.025f, -0.035f}, 0.03f);
        SetColor(cr, Color::White());
        cairo_fill(cr);
    }
    cairo_move_to(cr, -0.08, 0.11);
    cairo_curve_to(cr, -0.04, 0.17, 0.04, 0.17, 0.08, 0.11);
    SetColor(cr, INK);
    cairo_set_line_width(cr, 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawMitt(cairo_t* cr) {
    EllipsePath(cr, {0.0f, 0.04f}, {0.15f, 0.17f});
    SetRadial(cr, {-0.05f, -0.05f}, {0, 0}, 0.2f, CLOUD, CLOUD_SHADE);
    cairo_fill_preserve(cr);
    SetColor(cr, CLOUD_EDGE);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
}

std::shared_ptr<const SkeletonData> MakeSkeleton() {
    using namespace AnimationPresets;
    AnimationDef idle = Make(
        DropperArt::IDLE, 1.8f,
        {Bob("Body", 1.8f, 0.08f), Swing("HandLeft", 1.8f, 7.0f), Swing("HandRight", 1.8f, -7.0f)});
    // A blink near the end of each loop.
    idle.tracks.push_back(
        {"Body/Eyes",
         AnimProperty::Scale,
         {{0.0f, Vec2{1, 1}}, {1.45f, Vec2{1, 1}}, {1.52f, Vec2{1, 0.1f}}, {1.6f, Vec2{1, 1}}}});
    // The mitts reach 40 degrees in opposite directions at 0.12 s and are back at 0 by 0.5 s, so
    // the clip ends in the rest pose. The eyes recover sooner, at 0.3 s.
    AnimationDef drop = Make(DropperArt::DROP, 0.5f, {SquashAndStretch("Body", 0.5f, 0.16f)});
    drop.tracks.push_back(
        {"HandLeft",
         AnimProperty::Rotation,
         {{0.0f, 0.0f, AnimEase::Out}, {0.12f, -40.0f, AnimEase::Smooth}, {0.5f, 0.0f}}});
    drop.tracks.push_back(
        {"HandRight",
         AnimProperty::Rotation,
         {{0.0f, 0.0f, AnimEase::Out}, {0.12f, 40.0f, AnimEase::Smooth}, {0.5f, 0.0f}}});
    drop.tracks.push_back({"Body/Eyes",
                           AnimProperty::Scale,
                           {{0.0f, Vec2{1, 1}}, {0.08f, Vec2{1.15f, 0.55f}}, {0.3f, Vec2{1, 1}}}});
    return SkeletonData::Create("Dropper", {std::move(idle), std::move(drop)});
}

}  // namespace

DropperArt DropperArt::Build(float pixelsPerUnit) {
    // Zero, negative, infinite and NaN densities fall back to 100, which keeps the pixel sizes in
    // `Drawn` valid.
    float ppu = pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f;
    DropperArt art;
    // The cloud's pivot is its base, so squashing keeps it sitting where it is.
    Sprite cloud = Drawn({CLOUD_W, CLOUD_H}, ppu, DrawCloud, {0.5f, 0.1f});
    Sprite eyes = Drawn({EYES_W, EYES_H}, ppu, DrawEyes);
    // Mitts hang from their top, so a turn swings them open.
    Sprite mitt = Drawn({MITT, MITT}, ppu, DrawMitt, {0.5f, 0.85f});
    // The pivot is 0.1 up the sprite and its centre 0.5, so the pivot goes 0.4 of the height below
    // the wanted centre: 1.75 - 1.25 * 0.4 = 1.25. Change this factor together with the cloud's
    // pivot.
    float baseY = CLOUD_HEIGHT - CLOUD_H * 0.4f;
    art.m_Parts = {
        {"HandLeft", "", mitt, {-0.78f, CLOUD_HEIGHT - 0.42f}, 0},
        {"HandRight", "", mitt, {0.78f, CLOUD_HEIGHT - 0.42f}, 0},
        {"Body", "", cloud, {0.0f, baseY}, 1},
        {"Eyes", "Body", eyes, {0.0f, CLOUD_H * 0.38f}, 2},
    };
    art.m_Parts[1].sprite.pivot = {0.5f, 0.85f};
    art.m_Skeleton = MakeSkeleton();
    return art;
}

}  // namespace vyr
