/*
 * Builds fruits, merge effects and combo labels, using the record's custom templates where they
 * are set and plain built-in objects otherwise. Each maker wraps the chosen recipe in a second
 * template that places the root first and then builds it, and hands that to the scene. The sprite
 * look-ups go through the record's resolvers in the same spirit, with an empty sprite as the
 * fallback.
 */
#include "gameplay/GameplayTemplates.h"

#include <set>
#include <string>

#include "framework/Pool.h"
#include "gameplay/ComboTextEffect.h"
#include "gameplay/Fruit.h"
#include "gameplay/FruitBody.h"
#include "gameplay/MergeEffect.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// Each missing type is reported once per run.
std::set<TypeFruit>& Reported() {
    static std::set<TypeFruit> reported;
    return reported;
}

const EngineState::Facility kReported{[] { Reported().clear(); }};

void ReportMissingEntry(TypeFruit type) {
    // The insert reports false for a type already in the set, so only its first miss is logged.
    if (!Reported().insert(type).second) return;
    Log::Error("Gameplay: the theme has no fruit of type " + TypeFruitName(type) +
               "; no fruit is made");
}

}  // namespace

const ThemeData* ThemeEntry(const ThemeConfig& theme, TypeFruit type) {
    if (type == TypeFruit::RAINBOW) return &theme.rainbowFruit;
    return theme.FindDataFruit(type);
}

const GameplayTemplates& GameplayTemplates::Current() {
    return *Pool::Get<GameplayTemplates>();
}

Fruit* GameplayTemplates::InstantiateFruit(Scene& scene, const ThemeConfig& theme, TypeFruit type,
                                           SceneObject* parent, Vec3 position) const {
    const ThemeData* entry = ThemeEntry(theme, type);
    // Callers must expect null: a type the theme lacks and an entry with an empty template both
    // end here.
    if (!entry || entry->objTemplate.IsEmpty()) {
        ReportMissingEntry(type);
        return nullptr;
    }
    Template recipe;
    if (fruitTemplate) {
        recipe = fruitTemplate(theme, *entry);
    } else {
        recipe.name = entry->objTemplate.name;
        recipe.build = [&theme, entry](SceneObject& root) {
            FruitBody::Build(root, theme, *entry);
        };
    }
    // The lambda refers to the local recipe, so it has to run before this function returns. The
    // position is set ahead of the build, so the parts are made on a root already in its final
    // place.
    Template placed{recipe.name, [&recipe, position](SceneObject& root) {
                        root.transform.SetPosition(position);
                        if (recipe.build) recipe.build(root);
                    }};
    SceneObject* object = scene.Instantiate(placed, parent);
    Fruit* fruit = object->GetComponent<Fruit>();
    // A custom template may build anything, so its result is checked; an object without a Fruit is
    // destroyed rather than left in the scene with no one holding it.
    if (!fruit) {
        Log::Error("Gameplay: the fruit template '" + recipe.name + "' made no Fruit component");
        scene.Destroy(object);
        return nullptr;
    }
    return fruit;
}

SceneObject* GameplayTemplates::InstantiateEffect(Scene& scene, const EffectTemplate& effect,
                                                  Vec3 position, float scale) const {
    if (effect.IsEmpty()) return nullptr;
    Template recipe;
    if (effectTemplate) {
        recipe = effectTemplate(effect);
    } else {
        recipe.name = effect.name;
        // The effect row is captured by reference, not copied, so it must stay alive until the
        // build has run.
        recipe.build = [&effect](SceneObject& root) { MergeEffect::Build(root, effect); };
    }
    // Placed before it wakes, so the burst starts where it belongs.
    Template placed{recipe.name, [&recipe, position, scale](SceneObject& root) {
                        root.transform.SetPosition(position);
                        root.transform.SetLocalScale({scale, scale, scale});
                        if (recipe.build) recipe.build(root);
                    }};
    return scene.Instantiate(placed, nullptr);
}

SceneObject* GameplayTemplates::InstantiateComboLabel(Scene& scene, Vec3 position) const {
    // Name and build function are tested apart: a record with only a name gives the plain label
    // under that name.
    Template placed{textCombo3dObj.name.empty() ? std::string("ComboText") : textCombo3dObj.name,
                    [this, position](SceneObject& root) {
                        root.transform.SetPosition(position);
                        if (textCombo3dObj.build) {
                            textCombo3dObj.build(root);
                        } else {
                            ComboTextEffect::BuildPlain(root);
                        }
                    }};
    return scene.Instantiate(placed, nullptr);
}

Sprite GameplayTemplates::SpriteOf(const Picture& picture) const {
    // Calling an empty std::function throws, so a missing resolver is caught before the call.
    if (!pictureSprite || picture.IsEmpty()) return {};
    return pictureSprite(picture);
}

Sprite GameplayTemplates::SpriteOf(const LabelPicture& label) const {
    if (!labelSprite || label.IsEmpty()) return {};
    return labelSprite(label);
}

}  // namespace vyr
