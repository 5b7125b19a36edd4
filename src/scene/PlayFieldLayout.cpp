/*
 * Lays out the world side of the game: cameras, background, container, drop point, fruit pool,
 * touch control and effects. PlayFieldLayout::Build creates the objects and hands the same field,
 * camera and input trigger to the parts that share them, while the helpers fill in one area each.
 * Heights derive from FLOOR_TOP and the shared container geometry, so the danger line, drop point,
 * drop guide and confetti area move together. GameScene::Build calls it while the scene root is
 * switched off.
 */
#include "scene/PlayFieldLayout.h"

#include "art/ContainerArt.h"
#include "art/DropperArt.h"
#include "art/EffectArt.h"
#include "gameplay/ConfettiGroup.h"
#include "gameplay/EffectCoinGroup.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/UserControl.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "gameplay/shapes/VariousShape.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventTrigger.h"
#include "scene/ContainerShapeLayout.h"
#include "scene/DropperFigure.h"
#include "scene/ui/ConfettiEmitters.h"

namespace vyr {

namespace {

// Sorting orders of the world pass, back to front.
constexpr int BACKGROUND_ORDER = -100;
// The guide is drawn behind the dropper, with coins and then confetti over both. The lucky gift's
// 150 and 151 lie above all of these.
constexpr int DROP_LINE_ORDER = 5;
constexpr int DROPPER_ORDER = 20;
constexpr int COIN_ORDER = 60;
constexpr int CONFETTI_ORDER = 80;

// Both cameras are built with this size, so change it for the two together.
constexpr float CAMERA_SIZE = 11.0f;

// Lower than the art's default, so that at the play field's camera size the dropper floating
// above the held fruit stays clear of the in-game screen's top row, and the helper buttons
// (lifted over the banner strip) clear of the floor.
constexpr float INNER_HEIGHT = 9.0f;

SceneObject* SpriteObject(SceneObject& parent, const char* name, const Sprite& sprite, Vec2 at,
                          int order) {
    SceneObject* object = parent.GetScene().CreateObject(name, &parent);
    object->transform.SetPosition({at, 0.0f});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return object;
}

/// The shape controller's templates, and the plain container installed as the scene starts.
void InstallContainers(GamePlayGroup& field, VariousButtonShapeController& shapes,
                       const VariousShapeConfig& config, const ContainerArt& art) {
    // Without templates the function stops here, leaving the field's parts and boxCollider and the
    // controller's currentShapeBox as they were.
    shapes.variousShapeTemplates = ContainerShapeLayout::Templates(config, art);
    if (shapes.variousShapeTemplates.empty()) return;
    SceneObject* container =
        field.GetScene().Instantiate(shapes.variousShapeTemplates.front(), &field.Owner());
    auto* shape = container->GetComponent<VariousShape>();
    // The controller and the field must refer to this same instance, the one made from the first
    // template.
    shapes.currentShapeBox = shape;
    field.SetNewShape(shape->Parts());
    field.boxCollider = shape;
}

/// The drop point: the dropper figure above the held fruit and the drop guide below it.
void BuildDropPoint(GamePlayGroup& field, SceneObject& drop) {
    // Built at the first call and reused by later fields in the same process.
    static const DropperArt dropper = DropperArt::Build();
    field.spawnDropperObj = BuildDropperFigure(dropper, drop.GetScene(), drop, DROPPER_ORDER);
    // From the drop point down to the floor: 1.5 above the line plus 9.0 inside the container
    // gives 10.5.
    const float length =
        PlayFieldLayout::DROP_ABOVE_LINE + PlayFieldLayout::Container().innerHeight;
    EmitterArt line = EffectArt::DropLine(length);
    SceneObject* lineObject = drop.GetScene().CreateObject("DropLine", &drop);
    // Centres the emitter halfway between the drop point and the floor: 5.25 below 4.0 is -1.25,
    // the middle of 4.0 and -6.5.
    lineObject->transform.SetLocalPosition({0.0f, -length * 0.5f, 0.0f});
    auto* particles = lineObject->AddComponent<ParticleSystem>(line.settings);
    particles->sprite = line.sprite;
    particles->blend = line.blend;
    particles->sortingOrder = DROP_LINE_ORDER;
    field.lineDropPar = particles;
}

void BuildEffects(SceneObject& parent) {
    Scene& scene = parent.GetScene();
    const ContainerGeometry& g = PlayFieldLayout::Container();
    SceneObject* confettiObject = scene.CreateObject("ConfettiGroup", &parent);
    auto* confetti = confettiObject->AddComponent<ConfettiGroup>();
    confetti->areaX = {-g.innerWidth * 0.5f, g.innerWidth * 0.5f};
    // Reaches 4 units above the danger line: with the line at 2.5, the area runs from -6.5 to 6.5.
    confetti->areaY = {PlayFieldLayout::FLOOR_TOP, PlayFieldLayout::LineHeight() + 4.0f};
    const auto emitters =
        BuildConfettiEmitters(*confettiObject, confetti->areaX, confetti->areaY, CONFETTI_ORDER);
    // The first emitter becomes the main one; with none built, mainVfx is left alone.
    if (!emitters.empty()) confetti->mainVfx = emitters.front();

    SceneObject* coinsObject = scene.CreateObject("EffectCoinGroup", &parent);
    auto* coins = coinsObject->AddComponent<EffectCoinGroup>();
    Sprite coin = EffectArt::Coin();
    // The sprite is captured by value because the template outlives this function and its local
    // copy.
    coins->coinTemplate = Template{"Coin", [coin](SceneObject& root) {
                                       auto* renderer = root.AddComponent<SpriteRenderer>();
                                       renderer->sprite = coin;
                                       renderer->sortingOrder = COIN_ORDER;
                                   }};
    coins->coinParent = coinsObject;
}

/// The camera of a helper's fruit pick: it draws the fruits on the board over the in-game
/// screen's dim panel, so they stand out to be picked. Switched on by the pick only.
Camera* BuildFruitPickCamera(SceneObject& parent) {
    SceneObject* object = parent.GetScene().CreateObject("CameraSelectFruitHelper", &parent);
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    // Clearing nothing keeps the picture already drawn, so the fruits land on top of it.
    camera->clearFlags = CameraClear::Nothing;
    camera->overUi = true;
    camera->cullingMask =
        PhysicsLayers::MaskOf(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    object->SetActive(false);
    return camera;
}

}  // namespace

// Made once at first use, so the returned reference stays valid. Only the inner height is changed;
// the other measures keep the defaults of ContainerGeometry.
const ContainerGeometry& PlayFieldLayout::Container() {
    static const ContainerGeometry geometry = [] {
        ContainerGeometry g;
        g.innerHeight = INNER_HEIGHT;
        return g;
    }();
    return geometry;
}

// -6.5 plus 9.0 puts the line at 2.5.
float PlayFieldLayout::LineHeight() {
    return FLOOR_TOP + Container().innerHeight;
}

GamePlayGroup* PlayFieldLayout::Build(SceneObject& parent, EventTrigger* inputSurface,
                                      const VariousShapeConfig& shapeConfig,
                                      VariousButtonShapeController& shapes) {
    Scene& scene = parent.GetScene();
    // Comes before the pick camera is built, as that looks the fruit layer up by name for its
    // culling mask.
    EnsureGameplayLayers();
    // Drawn from the same geometry that gives the line and drop heights, so picture and layout
    // agree.
    const ContainerArt art = ContainerArt::Build(Container());

    SceneObject* cameraObject = scene.CreateObject("Main Camera", &parent);
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);

    SceneObject* fieldObject = scene.CreateObject("GamePlay", &parent);
    auto* field = fieldObject->AddComponent<GamePlayGroup>();
    field->mainCamera = camera;
    field->cameraSelectFruitHelper = BuildFruitPickCamera(parent);
    field->backGround =
        SpriteObject(*fieldObject, "BackGround", art.background, {0.0f, 0.0f}, BACKGROUND_ORDER);
    InstallContainers(*field, shapes, shapeConfig, art);
    field->boxFruit = scene.CreateObject("BoxFruit", fieldObject);
    SceneObject* drop = scene.CreateObject("SpawnObj", fieldObject);
    // 2.5 plus 1.5 places the drop point at 4.0; the dropper and the guide are its children and
    // move with it.
    drop->transform.SetPosition({0.0f, LineHeight() + DROP_ABOVE_LINE, 0.0f});
    field->spawnObj = drop;
    BuildDropPoint(*field, *drop);

    // After the field, so the pool fills once the field is registered.
    scene.CreateObject("ObjectPooling", &parent)->AddComponent<ObjectPooling>();
    auto* control = scene.CreateObject("UserControl", &parent)->AddComponent<UserControl>();
    // The touch control works on the field and camera made above, and takes its input from the
    // caller's UI trigger.
    control->gamePlayGroup = field;
    control->mainCamera = camera;
    control->m_EventTrigger = inputSurface;
    BuildEffects(parent);
    return field;
}

}  // namespace vyr
