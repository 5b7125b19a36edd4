/*
 * Caches theme art by theme id: Get builds a theme once and shares it, while the finders read only
 * what is already built. Icons drawn alone sit in a map of their own.
 */
#include "art/ThemeArtLibrary.h"

namespace vyr {

std::shared_ptr<const ThemeArt> ThemeArtLibrary::Get(const ThemeConfig& theme) {
    auto it = m_Themes.find(theme.idItem);
    if (it != m_Themes.end()) return it->second;
    auto art = ThemeArt::Build(theme, m_Settings);
    m_Themes.emplace(theme.idItem, art);
    return art;
}

std::shared_ptr<const ThemeArt> ThemeArtLibrary::Find(int themeId) const {
    auto it = m_Themes.find(themeId);
    return it == m_Themes.end() ? nullptr : it->second;
}

const Sprite* ThemeArtLibrary::FindSprite(const Picture& picture) const {
    if (picture.IsEmpty()) return nullptr;
    for (const auto& [id, art] : m_Themes) {
        if (const Sprite* sprite = art->Find(picture)) return sprite;
    }
    return nullptr;
}

const Sprite& ThemeArtLibrary::Icon(const ThemeConfig& theme) {
    if (auto art = Find(theme.idItem); art && art->Icon()) return *art->Icon();
    // Only a new slot is drawn. An icon that came out invalid is kept too, so it is not tried
    // again.
    auto [it, added] = m_Icons.try_emplace(theme.idItem);
    if (added) it->second = ThemeArt::DrawIcon(theme, m_Settings);
    return it->second;
}

}  // namespace vyr
