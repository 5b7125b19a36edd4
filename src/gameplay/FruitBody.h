#pragma once

#include <memory>

#include "config/PhysicsMaterial2D.h"
#include "config/ThemeConfig.h"
#include "config/ThemeData.h"

namespace vyr {

class PhysicsMaterial;
class SceneObject;

/// The plain fruit object a theme entry describes: the root (tag "Fruit", layer "Default")
/// carries the `Fruit`, a dynamic body of mass density x area and the entry's gravity scale, and
/// the circle collider of the entry's radius and the theme's surface; below it the face object
/// (`objFace`) holds the picture renderer, the switched-off ice overlay and the hidden debug
/// label. The pictures are drawn at the sprites' own world size, so the art makes each fruit
/// picture about 2 x radius world units across. Custom fruit templates call it and add their
/// decoration to the parts it made.
class FruitBody {
public:
    /// Fills `root` (made by `Scene::Instantiate`, not yet awake).
    static void Build(SceneObject& root, const ThemeConfig& theme, const ThemeData& entry);

    /// The theme's material of a type: the entry's own, else the theme's default.
    static PhysicsMaterial2D MaterialOf(const ThemeConfig& theme, TypeFruit type);
    /// One shared engine material per distinct surface, made on first use and kept, so fruits
    /// of one kind share it and a spawn allocates nothing.
    static const std::shared_ptr<PhysicsMaterial>& SharedMaterial(const PhysicsMaterial2D& surface);
};

}  // namespace vyr
