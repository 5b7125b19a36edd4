#pragma once

#include <vector>

#include "config/ItemShopConfig.h"
#include "config/ThemeData.h"

namespace vyr {

/// A complete set of fruit looks: one entry per fruit type, the rainbow fruit's looks and the
/// physics material of entries that have none. Read-only at run time.
struct ThemeConfig : ItemShopConfig {
    std::vector<ThemeData> themeDatas;
    PhysicsMaterial2D defaultMaterialPFruit;
    ThemeData rainbowFruit;

    /// The first entry of type t, or the all-empty record when there is none.
    ThemeData GetDataFruit(TypeFruit t) const;
    /// The entry's material, or `defaultMaterialPFruit` when it has none or there is no entry.
    PhysicsMaterial2D GetPhysic2DMaterialFruit(TypeFruit t) const;
    /// For `RAINBOW` the rainbow record's picture; otherwise the entry's (empty when none).
    Picture GetSpriteTheme(TypeFruit t) const;
    Picture GetSpriteSadTheme(TypeFruit t) const;
    FruitTemplate GetTemplateTheme(TypeFruit t) const;
    /// The entry's score; 0 when there is no entry (so the rainbow scores 0).
    int GetScoreTheme(TypeFruit t) const;

    /// The first entry of type t, or null (no copy).
    const ThemeData* FindDataFruit(TypeFruit t) const;
};

}  // namespace vyr
