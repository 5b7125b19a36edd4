#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "art/ArtSettings.h"
#include "config/Picture.h"
#include "config/ThemeConfig.h"
#include "config/TypeFruit.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// Every picture of one theme, drawn once from the theme's fruit looks and kept as sprites:
/// for each fruit `T1` ... `T11` and the rainbow the normal, sad, emotional and frozen faces,
/// the ice overlay and the icon, plus the theme's own icon. A face sprite's body fills the
/// circle of the type's collider radius (its pixels per unit follow from that radius), so a
/// `SpriteRenderer` on the fruit's picture object at scale 1 matches the collider; the ice
/// overlay has the same size. Icons are `ArtSettings::iconSize` pixels square for UI images.
/// Immutable once built; share it through `std::shared_ptr<const ThemeArt>`.
class ThemeArt {
public:
    /// Draws the whole theme. Entries with unusable parameters are drawn with a fallback and
    /// logged (see `Problems`). When `settings.bitmapDirectory` holds a PNG named after a
    /// picture id, that bitmap is used instead of the drawing. Main thread or a loading thread.
    static std::shared_ptr<const ThemeArt> Build(const ThemeConfig& theme,
                                                 const ArtSettings& settings = {});

    int ThemeId() const { return m_ThemeId; }
    const std::string& ThemeName() const { return m_ThemeName; }

    /// The sprite drawn for a picture reference of this theme; null for an empty reference or
    /// one this theme does not hold. The pointer lives as long as this object.
    const Sprite* Find(const Picture& picture) const { return Find(picture.id); }
    const Sprite* Find(std::string_view pictureId) const;
    /// The sprite of a fruit type and picture kind (`RAINBOW` reads the rainbow record); null
    /// when the theme has no entry for the type.
    const Sprite* Get(TypeFruit type, PictureKind kind) const;
    /// The theme's icon for the collection screens.
    const Sprite* Icon() const { return Find(m_IconId); }
    /// The theme's icon alone, without drawing the rest of the theme: a window in the theme's
    /// colours with three of its fruits standing in it (or the bitmap named after the icon's
    /// id). Invalid when the theme has no icon id.
    static Sprite DrawIcon(const ThemeConfig& theme, const ArtSettings& settings = {});

    std::size_t SpriteCount() const { return m_Sprites.size(); }
    /// Every picture id held, in drawing order.
    const std::vector<std::string>& PictureIds() const { return m_Order; }
    /// The fallbacks taken while building, one line each (also logged as warnings).
    const std::vector<std::string>& Problems() const { return m_Problems; }

private:
    void AddEntry(const ThemeData& data, const ArtSettings& settings);
    void AddThemeIcon(const ThemeConfig& theme, const ArtSettings& settings);
    void Put(const Picture& picture, Sprite sprite);
    void Problem(std::string text);

    int m_ThemeId = 0;
    std::string m_ThemeName;
    std::string m_IconId;
    std::unordered_map<std::string, Sprite> m_Sprites;
    std::unordered_map<int, std::vector<Picture>> m_ByType;
    std::vector<std::string> m_Order;
    std::vector<std::string> m_Problems;
};

}  // namespace vyr
