#pragma once

#include <optional>
#include <string>

#include "config/FruitLook.h"
#include "config/FruitTemplate.h"
#include "config/PhysicsMaterial2D.h"
#include "config/Picture.h"
#include "config/TypeFruit.h"
#include "platform/core/Color.h"

namespace vyr {

/// The looks, body, score and name of one fruit type in a theme (a value record). A default
/// record is the all-empty entry of a type the theme does not describe.
struct ThemeData {
    TypeFruit typeFruit = TypeFruit::T0;
    Picture fruitIcon;
    Picture spriteFruit;
    Picture spriteFruitSad;
    Picture spriteFruitEmo;
    FruitTemplate objTemplate;
    Color lineColor = Color::Clear();  ///< colour of the drop guide while this type is held
    int scoreGet = 0;                  ///< points for merging two fruits of this type
    std::string fruitName;
    std::optional<PhysicsMaterial2D> materialPFruit;  ///< empty: the theme's default
    Picture spriteFruitFreeze;
    Picture spriteFruitIce;
    /// Drawing parameters of all the pictures above.
    FruitLook look;
};

}  // namespace vyr
