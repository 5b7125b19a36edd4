/*
 * Assembles the objects and components of one plain fruit and wires them into its Fruit component.
 * Build makes the parts first and fills the Fruit's pointers last, so those pointers can be relied
 * on only once it has returned. On the way it picks the surface of the fruit's type through
 * MaterialOf and trades it for an engine material through SharedMaterial, whose cache is kept
 * between fruits.
 */
#include "gameplay/FruitBody.h"

#include <map>
#include <numbers>
#include <utility>

#include "gameplay/Fruit.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/GameplayTemplates.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// Fruits are drawn above the container and below the effects and labels.
constexpr int FRUIT_SORTING_ORDER = 10;
constexpr int ICE_SORTING_ORDER = 11;

}  // namespace

PhysicsMaterial2D FruitBody::MaterialOf(const ThemeConfig& theme, TypeFruit type) {
    const ThemeData* entry = ThemeEntry(theme, type);
    if (entry && entry->materialPFruit) return *entry->materialPFruit;
    return theme.defaultMaterialPFruit;
}

const std::shared_ptr<PhysicsMaterial>& FruitBody::SharedMaterial(
    const PhysicsMaterial2D& surface) {
    // Map nodes stay put when others are added, so the returned reference remains valid. Keys
    // match on exact floats: frictions 0.4 and 0.41 make two materials.
    static std::map<std::pair<float, float>, std::shared_ptr<PhysicsMaterial>> materials;
    auto key = std::make_pair(surface.friction, surface.bounciness);
    auto it = materials.find(key);
    if (it == materials.end()) {
        it = materials
                 .emplace(key,
                          PhysicsMaterial::Create("Fruit", surface.friction, surface.bounciness))
                 .first;
    }
    return it->second;
}

void FruitBody::Build(SceneObject& root, const ThemeConfig& theme, const ThemeData& entry) {
    Scene& scene = root.GetScene();
    root.SetTag(std::string(GameplayNames::TAG_FRUIT));
    const FruitTemplate& body = entry.objTemplate;

    // The fruit first: contact handlers look it up on the other object for every report.
    auto* fruit = root.AddComponent<Fruit>();
    auto* rigidBody = root.AddComponent<RigidBody>();
    // Mass grows with the square of the radius: at density 2, radius 0.5 gives about 1.57 and
    // radius 1 about 6.28.
    const float area = std::numbers::pi_v<float> * body.radius * body.radius;
    rigidBody->SetMass(body.density * area);
    rigidBody->SetGravityScale(body.gravityScale);
    rigidBody->SetSharedMaterial(SharedMaterial(MaterialOf(theme, entry.typeFruit)));
    auto* collider = root.AddComponent<CircleCollider>(body.radius);

    // Picture, ice and label all hang below the face, so changing its transform moves them
    // together and leaves the body and collider on the root alone.
    SceneObject* face = scene.CreateObject("Face", &root);
    SceneObject* picture = scene.CreateObject("Body", face);
    auto* renderer = picture->AddComponent<SpriteRenderer>();
    renderer->sortingOrder = FRUIT_SORTING_ORDER;
    SceneObject* ice = scene.CreateObject("Ice", face);
    auto* iceRenderer = ice->AddComponent<SpriteRenderer>();
    iceRenderer->sortingOrder = ICE_SORTING_ORDER;
    ice->SetActive(false);
    SceneObject* label = scene.CreateObject("Label", face);
    auto* text = label->AddComponent<TextRenderer>();

    fruit->typeFruit = entry.typeFruit;
    fruit->collider2D = collider;
    // Leaves a raw pointer to the fruit in the collider; Fruit::OnDestroy takes it out again.
    fruit->GateStaysOf(*collider);
    fruit->rgb2D = rigidBody;
    fruit->bodyFruit = renderer;
    fruit->textTest = text;
    fruit->objFace = face;
    fruit->freezeEffect = iceRenderer;
}

}  // namespace vyr
