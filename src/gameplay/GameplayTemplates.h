#pragma once

#include <functional>

#include "config/EffectTemplate.h"
#include "config/LabelPicture.h"
#include "config/Picture.h"
#include "config/ThemeConfig.h"
#include "config/ThemeData.h"
#include "config/TypeFruit.h"
#include "platform/core/Vec3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace vyr {

class Fruit;
class Scene;
class SceneObject;

/// Scene data of the gameplay: the templates an editor would attach to the configuration (the
/// theme's fruit templates, the merge effects, the floating combo label) and the drawn sprites
/// of the configuration's picture references. The scene fills the members in and registers the
/// record (`Pool::Set(std::make_shared<GameplayTemplates>(...))`); the gameplay reads it through
/// `Pool::Get<GameplayTemplates>()`. Every member may be left empty: the gameplay then makes the
/// plain objects below (working bodies and labels, nothing drawn), so a headless game needs no
/// art. Read-only once the game runs; main thread only.
class GameplayTemplates {
public:
    /// The template of one fruit type of a theme. Its root must carry a `Fruit` whose
    /// `typeFruit` is `entry.typeFruit` and whose part references are set (see
    /// `FruitBody::Build`, which a custom template may call and then decorate). Empty: the
    /// plain body of `FruitBody::Build`.
    std::function<Template(const ThemeConfig& theme, const ThemeData& entry)> fruitTemplate;
    /// The sprite of a picture reference. Empty, or an invalid sprite: nothing is drawn.
    std::function<Sprite(const Picture& picture)> pictureSprite;
    /// The sprite of a label picture (the combo multipliers "x2", "x3", ...).
    std::function<Sprite(const LabelPicture& label)> labelSprite;
    /// The floating combo label; its root must carry a `ComboTextEffect`. No build function:
    /// the plain label of `ComboTextEffect::BuildPlain`.
    Template textCombo3dObj;
    /// The object of a merge effect row; it must remove itself when done. Empty: the particle
    /// burst of `MergeEffect`.
    std::function<Template(const EffectTemplate& effect)> effectTemplate;

    /// A new fruit of `type` from the theme's template, active, under `parent`, its root at the
    /// world point `position` before it wakes. Null (with an error logged once per type) when the
    /// theme has no entry of that type.
    Fruit* InstantiateFruit(Scene& scene, const ThemeConfig& theme, TypeFruit type,
                            SceneObject* parent, Vec3 position = {}) const;
    /// A new merge effect at `position`, uniformly scaled by `scale` (world units), under the
    /// scene root. An empty effect row makes nothing (null).
    SceneObject* InstantiateEffect(Scene& scene, const EffectTemplate& effect, Vec3 position,
                                   float scale) const;
    /// A new combo label at `position` under the scene root.
    SceneObject* InstantiateComboLabel(Scene& scene, Vec3 position) const;

    /// The sprites of the references (invalid when there is no resolver or no picture).
    Sprite SpriteOf(const Picture& picture) const;
    Sprite SpriteOf(const LabelPicture& label) const;

    /// The record registered in `Pool` (an empty one is made on first use).
    static const GameplayTemplates& Current();
};

/// The theme's entry of a fruit type: its rainbow record for `RAINBOW`, otherwise the first
/// entry of that type; null when there is none.
const ThemeData* ThemeEntry(const ThemeConfig& theme, TypeFruit type);

}  // namespace vyr
