#pragma once

#include <map>
#include <memory>

#include "art/ArtSettings.h"
#include "art/ThemeArt.h"
#include "config/Picture.h"
#include "config/ThemeConfig.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// The drawn art of the themes, each drawn the first time it is asked for and kept, so a game
/// starts with only its current theme drawn and the others follow when the player selects them.
/// Themes are keyed by their `idItem`. Main thread only.
class ThemeArtLibrary {
public:
    explicit ThemeArtLibrary(ArtSettings settings = {}) : m_Settings(std::move(settings)) {}

    /// The art of `theme`, made now when it is not held yet; its pictures paint when first
    /// drawn (or in idle time).
    std::shared_ptr<const ThemeArt> Get(const ThemeConfig& theme);
    /// The art of a theme already drawn, or null.
    std::shared_ptr<const ThemeArt> Find(int themeId) const;
    bool IsBuilt(int themeId) const { return m_Themes.count(themeId) != 0; }
    /// Lets go of one theme's art. Copies of its sprites stay valid; pointers from `FindSprite`
    /// and the theme's `Find` die with the last holder of the art.
    void Release(int themeId) { m_Themes.erase(themeId); }

    /// The sprite of any picture of the drawn themes; null when no drawn theme holds it.
    const Sprite* FindSprite(const Picture& picture) const;
    /// The icon of `theme`: the drawn theme's own, or drawn alone and kept (the collection shows
    /// every theme's icon without drawing the themes not in use).
    const Sprite& Icon(const ThemeConfig& theme);

    const ArtSettings& Settings() const { return m_Settings; }

private:
    ArtSettings m_Settings;
    std::map<int, std::shared_ptr<const ThemeArt>> m_Themes;
    std::map<int, Sprite> m_Icons;
};

}  // namespace vyr
