/*
 * Resolves the selected theme id; `themeConfig` serves only when the collection's look-up yields
 * null.
 */
#include "config/GameConfig.h"

namespace vyr {

std::shared_ptr<const ThemeConfig> GameConfig::GetCurrentThemeConfig(int themeSelected) const {
    auto selected = themeCollectionConfig.GetThemeConfigWithID(themeSelected);
    return selected ? selected : themeConfig;
}

}  // namespace vyr
