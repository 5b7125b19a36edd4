#include "scene/PlayFieldLayout.h"

#include "art/ContainerArt.h"
#include "art/DropperArt.h"
#include "art/EffectArt.h"
#include "gameplay/ConfettiGroup.h"
#include "gameplay/ContainerParts.h"
#include "gameplay/EffectCoinGroup.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/NotificationObj.h"
#include "gameplay/ObjectPooling.h"
#include "gameplay/UserControl.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventTrigger.h"
#include "scene/DropperFigure.h"

namespace vyr {

namespace {

// Sorting orders of the world pass, back to front.
constexpr int BACKGROUND_ORDER = -100;
constexpr int PANEL_ORDER = -50;
constexpr int WARNING_ORDER = -40;
constexpr int WALL_ORDER = 10;
constexpr int LINE_ORDER = 12;
constexpr int DROP_LINE_ORDER = 5;
constexpr int DROPPER_ORDER = 20;
constexpr int COIN_ORDER = 60;
constexpr int CONFETTI_ORDER = 80;

constexpr float CAMERA_SIZE = 11.0f;

// Lower than the art's default, so that at the play field's camera size the dropper floating
// above the held fruit stays clear of the in-game screen's top row, and the helper buttons
// (lifted over the banner strip) clear of the floor.
constexpr float INNER_HEIGHT = 9.0f;

const ContainerGeometry& Geometry() {
    static const ContainerGeometry geometry = [] {
        ContainerGeometry g;
        g.innerHeight = INNER_HEIGHT;
        return g;
    }();
    return geometry;
}

SceneObject* SpriteObject(SceneObject& parent, const char* name, const Sprite& sprite, Vec2 at,
                          int order) {
    SceneObject* object = parent.GetScene().CreateObject(name, &parent);
    object->transform.SetPosition({at, 0.0f});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return object;
}

BoxCollider* BoxPart(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, const char* tag,
                     bool trigger) {
    SceneObject* object = parent.GetScene().CreateObject(name, &parent);
    object->transform.SetPosition({centre, 0.0f});
    object->SetTag(tag);
    auto* box = object->AddComponent<BoxCollider>(size);
    box->SetIsTrigger(trigger);
    return box;
}

/// A wall: a collider from the floor's bottom far up, centred on the danger line (the top scan
/// of the play field looks down from the wall's centre), and its picture where it shows.
BoxCollider* Wall(SceneObject& container, const char* name, float x, const Sprite& look) {
    const ContainerGeometry& g = Geometry();
    const float bottom = PlayFieldLayout::FLOOR_TOP - g.floorThickness;
    const float line = PlayFieldLayout::LineHeight();
    const float halfHeight = std::max(line - bottom, PlayFieldLayout::WALL_TOP - line);
    BoxCollider* wall = BoxPart(container, name, {x, line}, {g.wallThickness, halfHeight * 2.0f},
                                GameplayNames::TAG_WALL.data(), false);
    SpriteObject(wall->Owner(), "Look", look, {x, bottom + g.WallHeight() * 0.5f}, WALL_ORDER);
    return wall;
}

ContainerParts BuildContainer(SceneObject& parent, const ContainerArt& art) {
    const ContainerGeometry& g = Geometry();
    const float floorTop = PlayFieldLayout::FLOOR_TOP;
    const float line = PlayFieldLayout::LineHeight();
    SceneObject* container = parent.GetScene().CreateObject("ShapeT0", &parent);
    SpriteObject(*container, "BackPanel", art.backPanel,
                 {0.0f, floorTop + (g.innerHeight + g.wallAbove) * 0.5f}, PANEL_ORDER);

    ContainerParts parts;
    const float gateY = floorTop - g.floorThickness * 0.5f;
    const Vec2 gateSize{g.GateWidth(), g.floorThickness};
    parts.bottomBox = BoxPart(*container, "GateLeft", {-g.GateWidth() * 0.5f, gateY}, gateSize,
                              GameplayNames::TAG_WALL.data(), false);
    SpriteObject(parts.bottomBox->Owner(), "Look", art.gateLeft, {-g.GateWidth() * 0.5f, gateY},
                 WALL_ORDER + 1);
    BoxCollider* gateRight = BoxPart(*container, "GateRight", {g.GateWidth() * 0.5f, gateY},
                                     gateSize, GameplayNames::TAG_WALL.data(), false);
    SpriteObject(gateRight->Owner(), "Look", art.gateRight, {g.GateWidth() * 0.5f, gateY},
                 WALL_ORDER + 1);

    const float wallX = (g.innerWidth + g.wallThickness) * 0.5f;
    parts.leftBox = Wall(*container, "LeftWall", -wallX, art.leftWall);
    parts.rightBox = Wall(*container, "RightWall", wallX, art.rightWall);

    parts.topDeadBox = BoxPart(*container, "TopDeadBox", {0.0f, line + 0.5f}, {g.innerWidth, 1.0f},
                               "Untagged", true);
    BoxPart(*container, "DeadLine", {0.0f, line + PlayFieldLayout::DANGER_ZONE * 0.5f},
            {g.innerWidth, PlayFieldLayout::DANGER_ZONE}, GameplayNames::TAG_DEAD_LINE.data(),
            true);

    // The warning: the dashed red line and its glow, shown while a landed fruit is near it.
    parts.dashLine = SpriteObject(*container, "DashLine", art.dangerLine, {0.0f, line}, LINE_ORDER);
    SpriteObject(*parts.dashLine, "Glow", art.dangerWarning, {0.0f, line - 0.5f}, WARNING_ORDER);
    SceneObject* watch = parent.GetScene().CreateObject("NotificationObj", container);
    watch->transform.SetPosition({0.0f, line - 0.6f, 0.0f});
    watch->transform.SetLocalScale({g.innerWidth, 1.2f, 1.0f});
    watch->AddComponent<NotificationObj>()->m_LayerMask =
        PhysicsLayers::MaskOf(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    return parts;
}

/// The drop point: the dropper figure above the held fruit and the drop guide below it.
void BuildDropPoint(GamePlayGroup& field, SceneObject& drop) {
    static const DropperArt dropper = DropperArt::Build();
    field.spawnDropperObj = BuildDropperFigure(dropper, drop.GetScene(), drop, DROPPER_ORDER);
    const float length = PlayFieldLayout::DROP_ABOVE_LINE + Geometry().innerHeight;
    EmitterArt line = EffectArt::DropLine(length);
    SceneObject* lineObject = drop.GetScene().CreateObject("DropLine", &drop);
    lineObject->transform.SetLocalPosition({0.0f, -length * 0.5f, 0.0f});
    auto* particles = lineObject->AddComponent<ParticleSystem>(line.settings);
    particles->sprite = line.sprite;
    particles->blend = line.blend;
    particles->sortingOrder = DROP_LINE_ORDER;
    field.lineDropPar = particles;
}

void BuildEffects(SceneObject& parent) {
    Scene& scene = parent.GetScene();
    const ContainerGeometry& g = Geometry();
    SceneObject* confettiObject = scene.CreateObject("ConfettiGroup", &parent);
    auto* confetti = confettiObject->AddComponent<ConfettiGroup>();
    confetti->areaX = {-g.innerWidth * 0.5f, g.innerWidth * 0.5f};
    confetti->areaY = {PlayFieldLayout::FLOOR_TOP, PlayFieldLayout::LineHeight() + 4.0f};
    ConfettiArt art = EffectArt::Confetti(confetti->areaX, confetti->areaY);
    for (const EmitterArt& emitter : art.emitters) {
        SceneObject* o = scene.CreateObject("Confetti", confettiObject);
        o->transform.SetPosition({art.center, 0.0f});
        ParticleSettings settings = emitter.settings;
        settings.playOnAwake = false;
        auto* particles = o->AddComponent<ParticleSystem>(settings);
        particles->sprite = emitter.sprite;
        particles->blend = emitter.blend;
        particles->sortingOrder = CONFETTI_ORDER;
        if (!confetti->mainVfx) confetti->mainVfx = particles;
    }

    SceneObject* coinsObject = scene.CreateObject("EffectCoinGroup", &parent);
    auto* coins = coinsObject->AddComponent<EffectCoinGroup>();
    Sprite coin = EffectArt::Coin();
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
    camera->clearFlags = CameraClear::Nothing;
    camera->overUi = true;
    camera->cullingMask =
        PhysicsLayers::MaskOf(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));
    object->SetActive(false);
    return camera;
}

}  // namespace

float PlayFieldLayout::LineHeight() {
    return FLOOR_TOP + Geometry().innerHeight;
}

GamePlayGroup* PlayFieldLayout::Build(SceneObject& parent, EventTrigger* inputSurface) {
    Scene& scene = parent.GetScene();
    EnsureGameplayLayers();
    const ContainerArt art = ContainerArt::Build(Geometry());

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
    const ContainerParts parts = BuildContainer(*fieldObject, art);
    field->boxFruit = scene.CreateObject("BoxFruit", fieldObject);
    SceneObject* drop = scene.CreateObject("SpawnObj", fieldObject);
    drop->transform.SetPosition({0.0f, LineHeight() + DROP_ABOVE_LINE, 0.0f});
    field->spawnObj = drop;
    BuildDropPoint(*field, *drop);
    field->SetNewShape(parts);

    // After the field, so the pool fills once the field is registered.
    scene.CreateObject("ObjectPooling", &parent)->AddComponent<ObjectPooling>();
    auto* control = scene.CreateObject("UserControl", &parent)->AddComponent<UserControl>();
    control->gamePlayGroup = field;
    control->mainCamera = camera;
    control->m_EventTrigger = inputSurface;
    BuildEffects(parent);
    return field;
}

}  // namespace vyr
