#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ThemeConfig.h"
#include "config/ThemeType.h"
#include "framework/BaseConfig.h"

namespace vyr {

/// One theme of the collection.
struct ThemeCollectionItemData {
    ThemeType themeType = ThemeType::FRUIT;
    std::shared_ptr<const ThemeConfig> themeConfig;  ///< its `idItem` is the theme's id
    int unlockPrice = 100;                           ///< shards
    bool IsDefault = false;                          ///< owned from the start

    /// The theme type's name with underscores as blanks ("COMING SOON").
    std::string GetThemeName() const;
};

/// The themes of the collection in display order.
struct ThemeCollectionConfig : BaseConfig {
    std::vector<ThemeCollectionItemData> themeCollectionItemDatas;

    /// Ids below 2 count as 1; the theme of the first entry with that id, or the first entry's
    /// theme when no entry has it or the entry has no theme. Null only for an empty collection.
    std::shared_ptr<const ThemeConfig> GetThemeConfigWithID(int id) const;
};

}  // namespace vyr
