#include "art/ThemeArt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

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
constexpr float ICON_PIXELS_PER_UNIT = 100.0f;

/// Picture ids name files under the bitmap folder; only plain relative names qualify.
bool IsSafeId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.find("..") != std::string_view::npos) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-';
    });
}

std::shared_ptr<Texture> BitmapFor(const ArtSettings& settings, const std::string& id) {
    if (settings.bitmapDirectory.empty() || !IsSafeId(id)) return nullptr;
    std::filesystem::path file = std::filesystem::path(settings.bitmapDirectory) / (id + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto texture = Texture::Load(file.string());
    if (texture->IsEmpty()) return nullptr;  // Load has logged why
    Log::Info("Theme art: " + id + " from " + file.string());
    return texture;
}

int BodyRadiusPx(float radius, const ArtSettings& settings) {
    int px = static_cast<int>(std::lround(radius * settings.pixelsPerUnit));
    return std::clamp(px, settings.minBodyRadiusPx,
                      std::max(settings.minBodyRadiusPx, settings.maxBodyRadiusPx));
}

}  // namespace

std::shared_ptr<const ThemeArt> ThemeArt::Build(const ThemeConfig& theme,
                                                const ArtSettings& settings) {
    auto art = std::shared_ptr<ThemeArt>(new ThemeArt());
    art->m_ThemeId = theme.idItem;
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
    art->AddThemeIcon(theme, settings);
    return art;
}

void ThemeArt::AddEntry(const ThemeData& data, const ArtSettings& settings) {
    std::string what = m_ThemeName + " " + TypeFruitName(data.typeFruit);
    FruitLook look = data.look;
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
    std::shared_ptr<Texture> texture = BitmapFor(settings, m_IconId);
    if (!texture) {
        // A rounded tile in the theme's colours with its middle fruit on it.
        const ThemeData* hero = theme.FindDataFruit(TypeFruit::T6);
        if (!hero) hero = theme.themeDatas.empty() ? nullptr : &theme.themeDatas.front();
        int size = settings.iconSize;
        CairoCanvas canvas(size, size);
        if (cairo_t* cr = canvas.Context(); cr && hero) {
            FruitLook look = hero->look;
            float s = static_cast<float>(size);
            art::RoundRectPath(cr, {s / 2, s / 2}, {s * 0.94f, s * 0.94f}, s * 0.2f);
            art::SetRadial(cr, {s * 0.3f, s * 0.25f}, {s / 2, s / 2}, s * 0.7f,
                           art::Lighten(look.highlight, 0.6f), art::Lighten(look.body, 0.35f));
            cairo_fill(cr);
            auto fruit = FruitPainter::Paint(look, hero->typeFruit, PictureKind::Icon,
                                             static_cast<int>(s * 0.86f));
            float offset = (s - static_cast<float>(fruit->Width())) / 2.0f;
            art::DrawTexture(cr, *fruit, {offset, offset});
        }
        texture = canvas.ToTexture();
    }
    Put(theme.spriteIcon, Sprite::FromTexture(std::move(texture), ICON_PIXELS_PER_UNIT));
}

void ThemeArt::Put(const Picture& picture, Sprite sprite) {
    auto [it, added] = m_Sprites.insert_or_assign(picture.id, std::move(sprite));
    if (added) m_Order.push_back(picture.id);
}

void ThemeArt::Problem(std::string text) {
    Log::Warning("Theme art: " + text);
    m_Problems.push_back(std::move(text));
}

const Sprite* ThemeArt::Find(std::string_view pictureId) const {
    if (pictureId.empty()) return nullptr;
    auto it = m_Sprites.find(std::string(pictureId));
    return it == m_Sprites.end() ? nullptr : &it->second;
}

const Sprite* ThemeArt::Get(TypeFruit type, PictureKind kind) const {
    auto it = m_ByType.find(static_cast<int>(type));
    if (it == m_ByType.end()) return nullptr;
    for (const Picture& picture : it->second) {
        if (picture.kind == kind) return Find(picture.id);
    }
    return nullptr;
}

}  // namespace vyr
