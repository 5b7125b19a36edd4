/*
 * Makes display text from a theme's family and finds a theme by id, handing out shared ownership
 * so that a caller's theme stays alive independently of the collection.
 */
#include "config/ThemeCollectionConfig.h"

#include <algorithm>

namespace vyr {

std::string ThemeCollectionItemData::GetThemeName() const {
    std::string name = ThemeTypeName(themeType);
    // Edits a local copy, so `ThemeTypeName` still gives the underscored form.
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::shared_ptr<const ThemeConfig> ThemeCollectionConfig::GetThemeConfigWithID(int id) const {
    if (themeCollectionItemDatas.empty()) return nullptr;
    int wanted = id < 2 ? 1 : id;
    for (const ThemeCollectionItemData& entry : themeCollectionItemDatas) {
        if (entry.themeConfig && entry.themeConfig->idItem == wanted) return entry.themeConfig;
    }
    return themeCollectionItemDatas.front().themeConfig;
}

}  // namespace vyr
