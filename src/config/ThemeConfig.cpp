/*
 * Looks up the properties of one fruit type in a theme. The getters share the linear search of
 * `FindDataFruit` and turn its null into an empty or default value, so their callers need no null
 * check. The rainbow has its own record outside `themeDatas`, which is why the picture and body
 * getters test for it before searching.
 */
#include "config/ThemeConfig.h"

namespace vyr {

// The pointer leads into `themeDatas`, so it is valid only while the theme lives and that vector
// is unchanged.
const ThemeData* ThemeConfig::FindDataFruit(TypeFruit t) const {
    for (const ThemeData& data : themeDatas) {
        if (data.typeFruit == t) return &data;
    }
    return nullptr;
}

ThemeData ThemeConfig::GetDataFruit(TypeFruit t) const {
    const ThemeData* data = FindDataFruit(t);
    return data ? *data : ThemeData{};
}

PhysicsMaterial2D ThemeConfig::GetPhysic2DMaterialFruit(TypeFruit t) const {
    const ThemeData* data = FindDataFruit(t);
    // The null test must come first, as the second condition dereferences the entry.
    if (data == nullptr || !data->materialPFruit) return defaultMaterialPFruit;
    return *data->materialPFruit;
}

Picture ThemeConfig::GetSpriteTheme(TypeFruit t) const {
    if (t == TypeFruit::RAINBOW) return rainbowFruit.spriteFruit;
    const ThemeData* data = FindDataFruit(t);
    return data ? data->spriteFruit : Picture{};
}

Picture ThemeConfig::GetSpriteSadTheme(TypeFruit t) const {
    if (t == TypeFruit::RAINBOW) return rainbowFruit.spriteFruitSad;
    const ThemeData* data = FindDataFruit(t);
    return data ? data->spriteFruitSad : Picture{};
}

FruitTemplate ThemeConfig::GetTemplateTheme(TypeFruit t) const {
    if (t == TypeFruit::RAINBOW) return rainbowFruit.objTemplate;
    const ThemeData* data = FindDataFruit(t);
    return data ? data->objTemplate : FruitTemplate{};
}

int ThemeConfig::GetScoreTheme(TypeFruit t) const {
    const ThemeData* data = FindDataFruit(t);
    return data ? data->scoreGet : 0;
}

}  // namespace vyr
