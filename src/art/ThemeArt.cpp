/*
 * Turns a theme's configuration into sprites keyed by picture id. Build walks the chain fruits,
 * then the rainbow, then the theme icon, and a PNG from the bitmap folder wins over the painted
 * version. Painting goes through FruitPainter or, for the icon, through a deferred canvas whose
 * painter holds copies of what it needs. Sprites land in one map by id, while a second map keeps
 * the picture references by fruit type, so a lookup by type and kind ends in a lookup by id.
 * Missing entries and colours are noted as problems and the build goes on.
 */
#include "art/ThemeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include <cairo.h>

#include "art/ArtPaint.h"
#include "art/FruitPainter.h"
#include "platform/core/Log.h"
#include "platform/render/CairoCanvas.h"

namespace vyr {

namespace {

/// A collider radius for entries without a template, so their pictures still have a size.
constexpr float FALLBACK_RADIUS = 0.5f;
const Color FALLBACK_BODY = Color::Rgba8(0xC8, 0xC8, 0xD0);
const Color FALLBACK_INK = Color::Rgba8(0x30, 0x30, 0x38);
// Icons match no collider, so their scale is fixed: a 200-pixel icon is 2 units wide.
constexpr float ICON_PIXELS_PER_UNIT = 100.0f;

/// Picture ids name files under the bitmap folder; only plain relative names qualify.
bool IsSafeId(std::string_view id) {
    // An absolute right-hand path would replace the bitmap folder when joined with `/`, and `..`
    // would climb out of it.
    if (id.empty() || id.front() == '/' || id.find("..") != std::string_view::npos) return false;
    // A slash is allowed so that ids can name subfolders. The cast matters because isalnum is
    // undefined for negative char values.
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-';
    });
}

std::shared_ptr<Texture> BitmapFor(const ArtSettings& settings, const std::string& id) {
    if (settings.bitmapDirectory.empty() || !IsSafeId(id)) return nullptr;
    std::filesystem::path file = std::filesystem::path(settings.bitmapDirectory) / (id + ".png");
    // With the error code overload, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto texture = Texture::Load(file.string());
    if (texture->IsEmpty()) return nullptr;  // Load has logged why
    Log::Info("Theme art: " + id + " from " + file.string());
    return texture;
}

int BodyRadiusPx(float radius, const ArtSettings& settings) {
    int px = static_cast<int>(std::lround(radius * settings.pixelsPerUnit));
    // Raising the upper bound to at least the lower one keeps clamp's precondition when the
    // settings contradict each other: with a minimum of 40 and a maximum of 20, the result is 40.
    return std::clamp(px, settings.minBodyRadiusPx,
                      std::max(settings.minBodyRadiusPx, settings.maxBodyRadiusPx));
}

/// A fruit of the theme standing on the window's sill.
struct Guest {
    TypeFruit type;
    float x;     // centre, share of the width
    float size;  // share of the height
};
// Array order is paint order, so a later guest covers an earlier one where they overlap.
constexpr Guest GUESTS[] = {
    {TypeFruit::T3, 0.2f, 0.5f}, {TypeFruit::T5, 0.8f, 0.62f}, {TypeFruit::T9, 0.5f, 0.88f}};

/// The theme's window: a rounded pane shaded in the colours of its middle fruit, with a small,
/// a large and a middle fruit of the theme standing on its sill, the large one in front.
std::shared_ptr<Texture> PaintThemeWindow(const ThemeConfig& theme, const ArtSettings& settings) {
    const float w = static_cast<float>(std::max(16, settings.themeIconWidth));
    const float h = static_cast<float>(std::max(16, settings.themeIconHeight));
    // This fruit gives the window its tint. Without it the first entry does, and a theme with no
    // entries gets a texture of the icon's size and no painter.
    const ThemeData* hero = theme.FindDataFruit(TypeFruit::T6);
    if (!hero) hero = theme.themeDatas.empty() ? nullptr : &theme.themeDatas.front();
    if (!hero) return CairoCanvas::Deferred(static_cast<int>(w), static_cast<int>(h), {});
    // Looks are copied because the painter can run after this function has returned. An absent
    // fruit leaves its slot empty and is skipped when painting.
    std::array<std::optional<FruitLook>, std::size(GUESTS)> guests;
    for (std::size_t i = 0; i < guests.size(); ++i) {
        if (const ThemeData* data = theme.FindDataFruit(GUESTS[i].type)) guests[i] = data->look;
    }
    return CairoCanvas::Deferred(
        static_cast<int>(w), static_cast<int>(h),
        [tint = hero->look, guests, w, h](CairoCanvas& canvas) {
            cairo_t* cr = canvas.Context();
            if (!cr) return;
            // The pane is inset 2 pixels on each side, so the 4-pixel border, centred on this
            // path, ends at the texture's edge.
            art::RoundRectPath(cr, {w / 2, h / 2}, {w - 4, h - 4}, h * 0.16f);
            art::SetRadial(cr, {w * 0.3f, h * 0.2f}, {w / 2, h / 2}, w * 0.7f,
                           art::Lighten(tint.highlight, 0.7f), art::Lighten(tint.body, 0.3f));
            // Keeps the path, which the border stroke below uses again.
            cairo_fill_preserve(cr);
            art::SetColor(cr, art::Darken(tint.body, 0.15f), 0.6f);
            cairo_set_line_width(cr, 4.0);
            cairo_stroke(cr);
            // The sill the fruits stand on.
            art::RoundRectPath(cr, {w / 2, h - h * 0.09f}, {w - 24, h * 0.1f}, h * 0.05f);
            art::SetColor(cr, art::Darken(tint.body, 0.25f), 0.35f);
            cairo_fill(cr);
            for (std::size_t i = 0; i < guests.size(); ++i) {
                if (!guests[i]) continue;
                const Guest& guest = GUESTS[i];
                const int size = static_cast<int>(h * guest.size);
                auto fruit = FruitPainter::Paint(*guests[i], guest.type, PictureKind::Icon, size);
                const float left = w * guest.x - static_cast<float>(fruit->Width()) / 2.0f;
                // Each fruit's bottom edge sits at 0.94 of the height, within the sill, which
                // spans 0.86 to 0.96. At 200 pixels high that is 188, with the sill from 172 to
                // 192.
                const float top = h * 0.94f - static_cast<float>(fruit->Height());
                art::DrawTexture(cr, *fruit, {left, top});
            }
        });
}

}  // namespace

std::shared_ptr<const ThemeArt> ThemeArt::Build(const ThemeConfig& theme,
                                                const ArtSettings& settings) {
    auto art = std::shared_ptr<ThemeArt>(new ThemeArt());
    art->m_ThemeId = theme.idItem;
    // AddEntry starts its messages with this name, so it must be set before the first entry is
    // added.
    art->m_ThemeName = theme.name;
    for (int t = static_cast<int>(FIRST_CHAIN_FRUIT); t <= static_cast<int>(LAST_CHAIN_FRUIT);
         ++t) {
        const ThemeData* data = theme.FindDataFruit(static_cast<TypeFruit>(t));
        if (!data) {
            art->Problem(theme.name + " has no entry for " +
                         TypeFruitName(static_cast<TypeFruit>(t)) + "; it has no pictures");
            continue;
        }
        art->AddEntry(*data, settings);
    }
    if (theme.rainbowFruit.typeFruit == TypeFruit::RAINBOW) {
        art->AddEntry(theme.rainbowFruit, settings);
    } else {
        art->Problem(theme.name + " has no rainbow record; the rainbow has no pictures");
    }
    // Comes last, so an icon id equal to a fruit's picture id replaces that fruit's sprite.
    art->AddThemeIcon(theme, settings);
    return art;
}

void ThemeArt::AddEntry(const ThemeData& data, const ArtSettings& settings) {
    std::string what = m_ThemeName + " " + TypeFruitName(data.typeFruit);
    FruitLook look = data.look;
    // Zero alpha is taken as no colour. Highlight and outline are replaced together with the body
    // so that the three still match; the face is judged on its own below.
    if (look.body.a <= 0.0f) {
        Problem(what + " has no body colour; drawn grey");
        look.body = FALLBACK_BODY;
        look.highlight = art::Lighten(FALLBACK_BODY, 0.5f);
        look.outline = art::Darken(FALLBACK_BODY, 0.5f);
    }
    if (look.face.a <= 0.0f) {
        Problem(what + " has no face colour; drawn dark grey");
        look.face = FALLBACK_INK;
    }
    float radius = data.objTemplate.radius;
    // Written as a negated comparison so that NaN, which compares false, also takes the fallback;
    // the second test catches infinity.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Problem(what + " has no body radius; its pictures are sized for " +
                std::to_string(FALLBACK_RADIUS));
        radius = FALLBACK_RADIUS;
    }
    int bodyPx = BodyRadiusPx(radius, settings);
    int size = FruitPainter::TextureSize(bodyPx);
    // The body's drawn radius is exact in texture pixels, so the sprite scale follows from it.
    float pixelsPerUnit = FruitPainter::BodyRadiusPx(size) / radius;
    const Picture* pictures[] = {&data.spriteFruit,    &data.spriteFruitSad,
                                 &data.spriteFruitEmo, &data.spriteFruitFreeze,
                                 &data.spriteFruitIce, &data.fruitIcon};
    for (const Picture* picture : pictures) {
        // A skipped picture is not entered under its type either, so Get does not find it.
        if (picture->IsEmpty()) {
            Problem(what + " has a picture without an id; it is not drawn");
            continue;
        }
        bool icon = picture->kind == PictureKind::Icon;
        std::shared_ptr<Texture> texture = BitmapFor(settings, picture->id);
        if (!texture) {
            texture = FruitPainter::Paint(look, data.typeFruit, picture->kind,
                                          icon ? settings.iconSize : size);
        }
        // A bitmap may have another width than the painted picture, and this ratio keeps its world
        // size the same. With a painted size of 200 at 160 pixels per unit, a 400-pixel bitmap
        // gets 320, and both span 1.25 units. The width has to be read before the texture is moved
        // into the sprite.
        float ppu =
            icon ? ICON_PIXELS_PER_UNIT
                 : pixelsPerUnit * static_cast<float>(texture->Width()) / static_cast<float>(size);
        Put(*picture, Sprite::FromTexture(std::move(texture), ppu));
        m_ByType[static_cast<int>(data.typeFruit)].push_back(*picture);
    }
}

void ThemeArt::AddThemeIcon(const ThemeConfig& theme, const ArtSettings& settings) {
    if (theme.spriteIcon.IsEmpty()) return;
    m_IconId = theme.spriteIcon.id;
    Put(theme.spriteIcon, DrawIcon(theme, settings));
}

// Works from its arguments alone, so an icon can be had without a built theme; AddThemeIcon uses
// the same path for the full build.
Sprite ThemeArt::DrawIcon(const ThemeConfig& theme, const ArtSettings& settings) {
    if (theme.spriteIcon.IsEmpty()) return {};
    std::shared_ptr<Texture> texture = BitmapFor(settings, theme.spriteIcon.id);
    if (!texture) texture = PaintThemeWindow(theme, settings);
    return Sprite::FromTexture(std::move(texture), ICON_PIXELS_PER_UNIT);
}

// A repeated id replaces the earlier sprite but keeps its first place in the order, so the order
// list holds an id once.
void ThemeArt::Put(const Picture& picture, Sprite sprite) {
    auto [it, added] = m_Sprites.insert_or_assign(picture.id, std::move(sprite));
    if (added) m_Order.push_back(picture.id);
}

void ThemeArt::Problem(std::string text) {
    // Logging comes first because the next line moves the text away.
    Log::Warning("Theme art: " + text);
    m_Problems.push_back(std::move(text));
}

const Sprite* ThemeArt::Find(std::string_view pictureId) const {
    // Icon passes an empty id when the theme has no icon, and that ends here as null.
    if (pictureId.empty()) return nullptr;
    auto it = m_Sprites.find(std::string(pictureId));
    return it == m_Sprites.end() ? nullptr : &it->second;
}

// The first reference of the wanted kind decides. Its id is then looked up, so the result is the
// sprite last stored under that id.
const Sprite* ThemeArt::Get(TypeFruit type, PictureKind kind) const {
    auto it = m_ByType.find(static_cast<int>(type));
    if (it == m_ByType.end()) return nullptr;
    for (const Picture& picture : it->second) {
        if (picture.kind == kind) return Find(picture.id);
    }
    return nullptr;
}

}  // namespace vyr
