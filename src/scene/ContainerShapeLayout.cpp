#include "scene/ContainerShapeLayout.h"

#include <algorithm>
#include <memory>
#include <string>

#include "art/ContainerArt.h"
#include "art/ContainerPieceArt.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/NotificationObj.h"
#include "gameplay/shapes/VariousShape.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/PlayFieldLayout.h"

namespace vyr {

namespace {

// Sorting orders of the world pass, back to front (as the rest of the play field).
constexpr int PANEL_ORDER = -50;
constexpr int WARNING_ORDER = -40;
constexpr int OBSTACLE_ORDER = 9;
constexpr int WALL_ORDER = 10;
constexpr int LINE_ORDER = 12;

SceneObject* Child(SceneObject& parent, const char* name, Vec2 at) {
    SceneObject* object = parent.GetScene().CreateObject(name, &parent);
    object->transform.SetLocalPosition({at, 0.0f});
    return object;
}

SceneObject* SpriteObject(SceneObject& parent, const char* name, const Sprite& sprite, Vec2 at,
                          int order) {
    SceneObject* object = Child(parent, name, at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return object;
}

BoxCollider* BoxPart(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, const char* tag,
                     bool trigger) {
    SceneObject* object = Child(parent, name, centre);
    object->SetTag(tag);
    auto* box = object->AddComponent<BoxCollider>(size);
    box->SetIsTrigger(trigger);
    return box;
}

/// A wall: a collider from the floor's bottom far up, centred on the danger line (the top scan
/// of the play field looks down from the wall's centre), and its picture where it shows.
BoxCollider* Wall(SceneObject& container, const char* name, float x, const Sprite& look) {
    const ContainerGeometry& g = PlayFieldLayout::Container();
    const float bottom = PlayFieldLayout::FLOOR_TOP - g.floorThickness;
    const float line = PlayFieldLayout::LineHeight();
    const float halfHeight = std::max(line - bottom, PlayFieldLayout::WALL_TOP - line);
    BoxCollider* wall = BoxPart(container, name, {x, line}, {g.wallThickness, halfHeight * 2.0f},
                                GameplayNames::TAG_WALL.data(), false);
    SpriteObject(wall->Owner(), "Look", look, {0.0f, bottom + g.WallHeight() * 0.5f - line},
                 WALL_ORDER);
    return wall;
}

/// A floor gate hinged at its wall end: the collider and picture lie beside the hinge, so the
/// gate swings down about the wall when it turns.
BoxCollider* Gate(SceneObject& container, const char* name, bool left, const Sprite& look) {
    const ContainerGeometry& g = PlayFieldLayout::Container();
    const float side = left ? -1.0f : 1.0f;
    const Vec2 hinge{side * g.GateWidth(), PlayFieldLayout::FLOOR_TOP - g.floorThickness * 0.5f};
    SceneObject* object = Child(container, name, hinge);
    object->SetTag(GameplayNames::TAG_WALL.data());
    auto* gate = object->AddComponent<BoxCollider>(Vec2{g.GateWidth(), g.floorThickness});
    const Vec2 middle{-side * g.GateWidth() * 0.5f, 0.0f};
    gate->SetOffset(middle);
    SpriteObject(*object, "Look", look, middle, WALL_ORDER + 1);
    return gate;
}

/// The picture of an obstacle, drawn once per template: a box upright in its own frame (its
/// object turns it), an edge chain or polygon in container units.
ContainerPieceArt PieceLook(const ShapePiece& piece) {
    if (piece.kind == ShapePiece::Kind::Box) {
        const ShapePiece upright{ShapePiece::Kind::Box, piece.role, {}, piece.size, 0.0f, {}};
        return ContainerPieceArt::Build(upright.Outline(), true);
    }
    return ContainerPieceArt::Build(piece.points, piece.kind == ShapePiece::Kind::Polygon);
}

/// One inner obstacle: its collider in container units (origin at the floor's top centre) and
/// its picture, under `parent` (a gate for floor pieces, so they swing with it).
void Obstacle(VariousShape& shape, SceneObject& parent, const ShapePiece& piece,
              const ContainerPieceArt& look, int index) {
    const Vec3 parentAt = &parent == &shape.Owner() ? Vec3{} : parent.transform.LocalPosition();
    Vec3 at{-parentAt.x, PlayFieldLayout::FLOOR_TOP - parentAt.y, 0.0f};
    if (piece.kind == ShapePiece::Kind::Box) at = at + Vec3{piece.centre, 0.0f};
    SceneObject* object =
        parent.GetScene().CreateObject("Obstacle" + std::to_string(index), &parent);
    object->transform.SetLocalPosition(at);
    object->SetTag(GameplayNames::TAG_WALL.data());
    const bool floor = piece.role == ShapePiece::Role::Floor;
    switch (piece.kind) {
        case ShapePiece::Kind::Box: {
            object->transform.SetLocalEulerAngles({0.0f, 0.0f, piece.angle});
            auto* box = object->AddComponent<BoxCollider>(piece.size);
            (floor ? shape.lisBoxCollider : shape.listBoxColliderBottom).push_back(box);
            break;
        }
        case ShapePiece::Kind::Edge: {
            auto* edge = object->AddComponent<EdgeCollider>(piece.points);
            (floor ? shape.listEdgeCollider : shape.listEdgeColliderBottom).push_back(edge);
            break;
        }
        case ShapePiece::Kind::Polygon:
            shape.listPolygonColliderBottom.push_back(
                object->AddComponent<PolygonCollider>(piece.points));
            break;
    }
    SpriteObject(*object, "Look", look.sprite, look.centre, OBSTACLE_ORDER);
}

void BuildShape(SceneObject& root, const VariousShapeData& data,
                const std::vector<ContainerPieceArt>& looks, const ContainerArt& art) {
    const ContainerGeometry& g = PlayFieldLayout::Container();
    const float floorTop = PlayFieldLayout::FLOOR_TOP;
    const float line = PlayFieldLayout::LineHeight();
    auto* shape = root.AddComponent<VariousShape>();
    shape->typeVariousShape = data.typeVariousShape;
    SpriteObject(root, "BackPanel", art.backPanel,
                 {0.0f, floorTop + (g.innerHeight + g.wallAbove) * 0.5f}, PANEL_ORDER);

    shape->gateBottomLeft = Gate(root, "GateLeft", true, art.gateLeft);
    shape->gateBottomRight = Gate(root, "GateRight", false, art.gateRight);
    const float wallX = (g.innerWidth + g.wallThickness) * 0.5f;
    shape->leftBox = Wall(root, "LeftWall", -wallX, art.leftWall);
    shape->rightBox = Wall(root, "RightWall", wallX, art.rightWall);

    shape->deadTopBox =
        BoxPart(root, "TopDeadBox", {0.0f, line + 0.5f}, {g.innerWidth, 1.0f}, "Untagged", true);
    const float zoneMiddle = line + PlayFieldLayout::DANGER_ZONE * 0.5f;
    shape->deadLine =
        &BoxPart(root, "DeadLine", {0.0f, zoneMiddle}, {g.innerWidth, PlayFieldLayout::DANGER_ZONE},
                 GameplayNames::TAG_DEAD_LINE.data(), true)
             ->Owner();
    // The indicator watches the zone just under the line; it is off while the line is.
    SceneObject* watch =
        Child(*shape->deadLine, "NotificationObj", {0.0f, line - 0.6f - zoneMiddle});
    watch->transform.SetLocalScale({g.innerWidth, 1.2f, 1.0f});
    watch->AddComponent<NotificationObj>()->m_LayerMask =
        PhysicsLayers::MaskOf(PhysicsLayers::NameToLayer(GameplayNames::LAYER_FRUIT_OBJ));

    // The warning: the dashed red line and its glow, shown while a landed fruit is near it.
    shape->dashLine = SpriteObject(root, "DashLine", art.dangerLine, {0.0f, line}, LINE_ORDER);
    shape->notificationDeadLine =
        SpriteObject(*shape->dashLine, "Glow", art.dangerWarning, {0.0f, -0.5f}, WARNING_ORDER);

    for (std::size_t i = 0; i < data.obstacles.size(); ++i) {
        const ShapePiece& piece = data.obstacles[i];
        SceneObject* parent = &root;
        if (piece.role == ShapePiece::Role::Floor) {
            float sum = 0.0f;
            for (Vec2 p : piece.Outline()) sum += p.x;
            parent =
                sum < 0.0f ? &shape->gateBottomLeft->Owner() : &shape->gateBottomRight->Owner();
        }
        Obstacle(*shape, *parent, piece, looks[i], static_cast<int>(i));
    }
}

}  // namespace

std::vector<Template> ContainerShapeLayout::Templates(const VariousShapeConfig& config,
                                                      const ContainerArt& art) {
    std::vector<Template> templates;
    for (const VariousShapeData& shape : config.variousShapeConfig) {
        templates.push_back(ShapeTemplate(shape, art));
    }
    return templates;
}

Template ContainerShapeLayout::ShapeTemplate(const VariousShapeData& shape,
                                             const ContainerArt& art) {
    auto data = std::make_shared<const VariousShapeData>(shape);
    auto look = std::make_shared<const ContainerArt>(art);
    auto pieces = std::make_shared<std::vector<ContainerPieceArt>>();
    for (const ShapePiece& piece : shape.obstacles) pieces->push_back(PieceLook(piece));
    return Template{
        "ShapeT" + std::to_string(static_cast<int>(shape.typeVariousShape)),
        [data, pieces, look](SceneObject& root) { BuildShape(root, *data, *pieces, *look); }};
}

}  // namespace vyr
