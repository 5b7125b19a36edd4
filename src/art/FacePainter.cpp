/*
 * Paints a fruit's face in one of four moods onto a cairo context. `Draw` chooses ink colours that
 * stand out from the surface beneath, gathers them with position and scale in a `FaceFrame`, lets
 * one mood function paint cheeks, eyes and mouth, and paints the nose last so that it lies on top.
 * All offsets are fractions of the face scale with y pointing down. A beak doubles as the mouth,
 * so the mood functions leave their own mouth out for it.
 */
#include "art/FacePainter.h"

#include <cmath>

#include "art/ArtPaint.h"

namespace vyr::art {

namespace {

constexpr float PI = 3.14159265358979f;
// The least contrast at which `InkOver` accepts the fruit's own face colour without looking
// further.
constexpr float MIN_CONTRAST = 2.2f;

// The values shared by the helpers during one `Draw` call. Eyes and mouth have separate inks
// because they can lie on differently coloured surfaces.
struct FaceFrame {
    Vec2 center;
    float s = 1.0f;
    Color ink;  ///< eyes
    Color mouthInk;
    // `side` is -1 for the left eye and 1 for the right as seen in the picture. With centre (10,
    // 10) and scale 2, the right eye is at (10.6, 9.86).
    Vec2 Eye(int side) const {
        return center + Vec2{0.3f * s * static_cast<float>(side), -0.07f * s};
    }
    // A nose pushes the mouth from 0.2 to 0.3 below the centre to make room.
    Vec2 Mouth(bool nose) const { return center + Vec2{0.0f, (nose ? 0.3f : 0.2f) * s}; }
};

// Strokes the current path and uses it up, so a shape that also needs a fill must be filled first
// with `cairo_fill_preserve`. Cap and join are set each time because they persist in the context.
void Stroke(cairo_t* cr, Color c, float width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// `squash` shortens the eye and pulls the catch-lights towards its middle, but leaves their radii
// alone so they stay round. At 0.8 the half height is 0.088 against a half width of 0.085, almost
// a circle.
void OpenEye(cairo_t* cr, const FaceFrame& f, int side, float squash) {
    Vec2 e = f.Eye(side);
    EllipsePath(cr, e, {0.085f * f.s, 0.11f * f.s * squash});
    SetColor(cr, f.ink);
    cairo_fill(cr);
    // Two catch-lights make the eyes read as shiny and alive.
    CirclePath(cr, e + Vec2{-0.03f * f.s, -0.04f * f.s * squash}, 0.034f * f.s);
    SetColor(cr, Color::White(), 0.95f);
    cairo_fill(cr);
    CirclePath(cr, e + Vec2{0.03f * f.s, 0.04f * f.s * squash}, 0.015f * f.s);
    cairo_fill(cr);
}

void Cheeks(cairo_t* cr, const FruitLook& look, const FaceFrame& f, float alpha, Color tint) {
    // A cheek colour with no alpha turns cheeks off in every mood, even the frozen one, which
    // brings its own tint.
    if (look.cheek.a <= 0.0f) return;
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, f.center + Vec2{0.5f * f.s * static_cast<float>(side), 0.12f * f.s},
                    {0.12f * f.s, 0.075f * f.s});
        SetColor(cr, tint, alpha * look.cheek.a);
        cairo_fill(cr);
    }
}

// `width` is half the mouth's width and `depth` the offset of the curve's control points. The
// middle moves by three quarters of `depth`, so 0.1 dips 0.075; a negative value arches it into a
// frown.
void Smile(cairo_t* cr, const FaceFrame& f, Vec2 m, float width, float depth) {
    cairo_move_to(cr, m.x - width * f.s, m.y);
    cairo_curve_to(cr, m.x - width * 0.5f * f.s, m.y + depth * f.s, m.x + width * 0.5f * f.s,
                   m.y + depth * f.s, m.x + width * f.s, m.y);
    Stroke(cr, f.mouthInk, 0.045f * f.s);
}

void Nose(cairo_t* cr, const FruitLook& look, const FaceFrame& f, FaceMood mood) {
    Vec2 n = f.center + Vec2{0.0f, 0.1f * f.s};
    float s = f.s;
    switch (look.nose) {
        case FruitNose::None:
            return;
        case FruitNose::Button:
        case FruitNose::Whiskers: {
            bool small = look.nose == FruitNose::Whiskers;
            EllipsePath(cr, n, Vec2{0.075f, 0.055f} * s * (small ? 0.75f : 1.0f));
            SetColor(cr, look.noseColor);
            cairo_fill(cr);
            EllipsePath(cr, n + Vec2{-0.02f, -0.018f} * s, Vec2{0.025f, 0.014f} * s);
            SetColor(cr, Color::White(), 0.7f);
            cairo_fill(cr);
            if (!small) return;
            for (int side = -1; side <= 1; side += 2) {
                float x = static_cast<float>(side);
                // Three whiskers fan out on each side: the heights start 0.04 apart and end 0.09
                // apart, with the outer ends lifted by 0.02.
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, n.x + x * 0.2f * s, n.y + 0.04f * s * static_cast<float>(k));
                    cairo_line_to(cr, n.x + x * 0.46f * s,
                                  n.y + 0.09f * s * static_cast<float>(k) - 0.02f * s);
                }
                Stroke(cr, f.ink.WithAlpha(0.55f), 0.022f * s);
            }
            return;
        }
        case FruitNose::Beak: {
            // When open, the upper half's tip rises from 0.1 to 0.02 and a second triangle from
            // 0.08 to 0.18 forms the lower half, leaving a gap between them.
            bool open = mood == FaceMood::Excited || mood == FaceMood::Frozen;
            Color edge = Darken(look.noseColor, 0.35f);
            cairo_move_to(cr, n.x - 0.13f * s, n.y + 0.04f * s);
            cairo_curve_to(cr, n.x - 0.05f * s, n.y - 0.07f * s, n.x + 0.05f * s, n.y - 0.07f * s,
                           n.x + 0.13f * s, n.y + 0.04f * s);
            cairo_line_to(cr, n.x, n.y + (open ? 0.02f : 0.1f) * s);
            cairo_close_path(cr);
            SetColor(cr, look.noseColor);
            cairo_fill_preserve(cr);
            Stroke(cr, edge, 0.025f * s);
            if (open) {
                cairo_move_to(cr, n.x - 0.1f * s, n.y + 0.08f * s);
                cairo_line_to(cr, n.x + 0.1f * s, n.y + 0.08f * s);
                cairo_line_to(cr, n.x, n.y + 0.18f * s);
                cairo_close_path(cr);
                SetColor(cr, Darken(look.noseColor, 0.15f));
                cairo_fill_preserve(cr);
                Stroke(cr, edge, 0.025f * s);
            }
            return;
        }
        case FruitNose::Trunk: {
            cairo_move_to(cr, n.x, n.y - 0.1f * s);
            cairo_curve_to(cr, n.x - 0.02f * s, n.y + 0.25f * s, n.x - 0.05f * s, n.y + 0.45f * s,
                           n.x + 0.12f * s, n.y + 0.5f * s);
            Color edge = Darken(look.noseColor, 0.4f);
            // The trunk is one curve stroked twice, dark at 0.24 and then lighter at 0.18, which
            // leaves an edge of 0.03 on both sides. The first stroke uses up the path, so the
            // curve is repeated.
            Stroke(cr, edge, 0.24f * s);
            cairo_move_to(cr, n.x, n.y - 0.1f * s);
            cairo_curve_to(cr, n.x - 0.02f * s, n.y + 0.25f * s, n.x - 0.05f * s, n.y + 0.45f * s,
                           n.x + 0.12f * s, n.y + 0.5f * s);
            Stroke(cr, Lighten(look.noseColor, 0.08f), 0.18f * s);
            for (int k = 0; k < 3; ++k) {
                float y = n.y + (0.1f + 0.1f * static_cast<float>(k)) * s;
                cairo_move_to(cr, n.x - 0.08f * s, y);
                cairo_line_to(cr, n.x + 0.05f * s, y + 0.01f * s);
            }
            Stroke(cr, edge.WithAlpha(0.6f), 0.02f * s);
            return;
        }
        case FruitNose::Snout: {
            EllipsePath(cr, n, Vec2{0.13f, 0.15f} * s);
            SetColor(cr, look.noseColor);
            cairo_fill(cr);
            EllipsePath(cr, n + Vec2{-0.04f, -0.06f} * s, Vec2{0.04f, 0.025f} * s, -20);
            SetColor(cr, Color::White(), 0.45f);
            cairo_fill(cr);
            return;
        }
    }
}

void HappyFace(cairo_t* cr, const FruitLook& look, const FaceFrame& f, bool nose, Vec2 mouth) {
    Cheeks(cr, look, f, 0.6f, look.cheek);
    OpenEye(cr, f, -1, 1.0f);
    OpenEye(cr, f, 1, 1.0f);
    // The smile is slightly narrower beneath a nose.
    if (look.nose != FruitNose::Beak) Smile(cr, f, mouth, nose ? 0.09f : 0.11f, 0.1f);
}

void SadFace(cairo_t* cr, const FruitLook& look, const FaceFrame& f, bool nose, Vec2 mouth) {
    Cheeks(cr, look, f, 0.35f, look.cheek);
    for (int side = -1; side <= 1; side += 2) {
        float x = static_cast<float>(side);
        OpenEye(cr, f, side, 0.8f);
        // Worried brows, the inner ends raised.
        Vec2 e = f.Eye(side);
        // `x` mirrors the brow: adding it moves away from the face's middle and subtracting it
        // moves towards the middle.
        cairo_move_to(cr, e.x + x * 0.11f * f.s, e.y - 0.13f * f.s);
        cairo_line_to(cr, e.x - x * 0.07f * f.s, e.y - 0.21f * f.s);
        Stroke(cr, f.ink, 0.035f * f.s);
    }
    // A tear under the right eye.
    Vec2 t = f.Eye(1) + Vec2{0.06f * f.s, 0.15f * f.s};
    cairo_move_to(cr, t.x, t.y - 0.07f * f.s);
    cairo_curve_to(cr, t.x + 0.05f * f.s, t.y, t.x + 0.045f * f.s, t.y + 0.05f * f.s, t.x,
                   t.y + 0.05f * f.s);
    cairo_curve_to(cr, t.x - 0.045f * f.s, t.y + 0.05f * f.s, t.x - 0.05f * f.s, t.y, t.x,
                   t.y - 0.07f * f.s);
    SetColor(cr, Color::Rgba8(0x7F, 0xD0, 0xFF), 0.95f);
    cairo_fill_preserve(cr);
    Stroke(cr, Color::Rgba8(0x2F, 0x80, 0xC0).WithAlpha(0.8f), 0.015f * f.s);
    // The frown arches up by about 0.06, so its ends are lowered by 0.05 to keep the curve's top
    // near the usual mouth height.
    if (look.nose != FruitNose::Beak) Smile(cr, f, mouth + Vec2{0, 0.05f * f.s}, 0.085f, -0.08f);
    (void)nose;
}

void ExcitedFace(cairo_t* cr, const FruitLook& look, const FaceFrame& f, Vec2 mouth) {
    Cheeks(cr, look, f, 0.85f, look.cheek);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e = f.Eye(side);
        // Closed, laughing eyes: the ends sit below the eye point and the curve peaks about 0.07
        // above it.
        cairo_move_to(cr, e.x - 0.09f * f.s, e.y + 0.03f * f.s);
        cairo_curve_to(cr, e.x - 0.05f * f.s, e.y - 0.1f * f.s, e.x + 0.05f * f.s, e.y - 0.1f * f.s,
                       e.x + 0.09f * f.s, e.y + 0.03f * f.s);
        Stroke(cr, f.ink, 0.05f * f.s);
    }
    if (look.nose == FruitNose::Beak) return;
    // An open grin with a tongue.
    float w = 0.14f * f.s, h = 0.17f * f.s;
    cairo_move_to(cr, mouth.x - w, mouth.y - 0.02f * f.s);
    cairo_line_to(cr, mouth.x + w, mouth.y - 0.02f * f.s);
    cairo_curve_to(cr, mouth.x + w, mouth.y + h * 0.7f, mouth.x + w * 0.5f, mouth.y + h, mouth.x,
                   mouth.y + h);
    cairo_curve_to(cr, mouth.x - w * 0.5f, mouth.y + h, mouth.x - w, mouth.y + h * 0.7f,
                   mouth.x - w, mouth.y - 0.02f * f.s);
    cairo_close_path(cr);
    SetColor(cr, Darken(f.mouthInk, 0.1f).WithAlpha(1.0f));
    // The ink is light on dark fruits, which would make the open mouth look filled in; a fixed
    // dark red replaces it there.
    if (Luminance(f.mouthInk) > 0.5f) SetColor(cr, Color::Rgba8(0x5A, 0x1E, 0x2A));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip takes over the preserved mouth path and trims the tongue, which reaches from 0.5 to
    // 1.4 of the mouth's height. Restoring afterwards matters because the nose is painted later
    // and would be cut off too.
    cairo_clip(cr);
    EllipsePath(cr, {mouth.x, mouth.y + h * 0.95f}, {w * 0.6f, h * 0.45f});
    SetColor(cr, Color::Rgba8(0xFF, 0x6F, 0x8A));
    cairo_fill(cr);
    cairo_restore(cr);
}

void FrozenFace(cairo_t* cr, const FruitLook& look, const FaceFrame& f, Vec2 mouth) {
    // Icy blue replaces the fruit's cheek colour, though the fruit's cheek alpha still sets the
    // strength.
    Cheeks(cr, look, f, 0.7f, Color::Rgba8(0x9C, 0xD8, 0xFF));
    for (int side = -1; side <= 1; side += 2) {
        float x = static_cast<float>(side);
        Vec2 e = f.Eye(side);
        // ">" and "<": eyes squeezed against the cold.
        cairo_move_to(cr, e.x - x * 0.08f * f.s, e.y - 0.07f * f.s);
        cairo_line_to(cr, e.x + x * 0.06f * f.s, e.y);
        cairo_line_to(cr, e.x - x * 0.08f * f.s, e.y + 0.07f * f.s);
        Stroke(cr, f.ink, 0.045f * f.s);
    }
    if (look.nose == FruitNose::Beak) return;
    // Chattering teeth: a wide mouth with a zigzag between the rows.
    Vec2 size{0.3f * f.s, 0.12f * f.s};
    RoundRectPath(cr, mouth + Vec2{0.0f, 0.03f * f.s}, size, 0.05f * f.s);
    SetColor(cr, Color::White());
    cairo_fill_preserve(cr);
    Stroke(cr, f.mouthInk, 0.03f * f.s);
    cairo_move_to(cr, mouth.x - size.x / 2, mouth.y + 0.03f * f.s);
    // Six steps of 0.05 cross the full width of 0.3, alternating between 0 and 0.06 below the
    // mouth point. Both heights stay inside the rounded box, which spans -0.03 to 0.09.
    for (int i = 1; i <= 6; ++i) {
        float x = mouth.x - size.x / 2 + size.x * static_cast<float>(i) / 6;
        cairo_line_to(cr, x, mouth.y + ((i % 2) ? -0.0f : 0.06f) * f.s);
    }
    Stroke(cr, f.mouthInk, 0.022f * f.s);
}

}  // namespace

Color FacePainter::Ink(const FruitLook& look) {
    // With eye patches the eyes are drawn over the pattern colour, so the contrast is tested
    // against that instead of the body.
    bool patch = look.pattern == FruitPattern::EyePatches || look.pattern == FruitPattern::EyePatch;
    return InkOver(look, patch ? look.patternColor : look.body);
}

Color FacePainter::InkOver(const FruitLook& look, Color under) {
    if (Contrast(look.face, under) >= MIN_CONTRAST) return look.face;
    // Only a dark surface switches to near-white ink, tinted slightly by the surface. On a lighter
    // surface the face colour stays even when its contrast is below the minimum.
    return Luminance(under) < 0.4f ? Mix(Color::White(), under, 0.08f) : look.face;
}

void FacePainter::Draw(cairo_t* cr, const FruitLook& look, const FaceLayout& layout,
                       FaceMood mood) {
    // A muzzle puts the accent colour under the mouth, so the mouth ink can turn light while the
    // eyes stay dark, or the other way round.
    Color mouthUnder = look.detail == FruitDetail::Muzzle ? look.accent : look.body;
    FaceFrame f{layout.center, layout.scale, Ink(look), InkOver(look, mouthUnder)};
    bool nose = look.nose != FruitNose::None;
    Vec2 mouth = f.Mouth(nose);
    // The trunk is painted later and would cover a centred mouth. Moved by 0.22, the happy smile
    // starts at 0.22 - 0.09 = 0.13, just beyond the trunk's half width of 0.12.
    if (look.nose == FruitNose::Trunk) mouth = mouth + Vec2{0.22f * f.s, -0.02f * f.s};
    switch (mood) {
        case FaceMood::Happy:
            HappyFace(cr, look, f, nose, mouth);
            break;
        case FaceMood::Sad:
            SadFace(cr, look, f, nose, mouth);
            break;
        case FaceMood::Excited:
            ExcitedFace(cr, look, f, mouth);
            break;
        case FaceMood::Frozen:
            FrozenFace(cr, look, f, mouth);
            break;
    }
    // The mood is passed on because it decides whether a beak is open. Colour and line settings
    // remain changed in the context after this call.
    Nose(cr, look, f, mood);
    (void)PI;
}

}  // namespace vyr::art
