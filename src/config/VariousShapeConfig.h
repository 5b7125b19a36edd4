#pragma once

#include <string>
#include <vector>

#include "config/TypeVariousShape.h"
#include "platform/core/Vec2.h"

namespace vyr {

/// One inner obstacle of a container: a box, an edge chain or a polygon, in container units
/// (x from the centre, y up from the floor's top; world units once installed).
struct ShapePiece {
    enum class Kind { Box, Edge, Polygon };
    /// `Floor` pieces belong to the floor: they are switched off with it when the container
    /// opens. `Lower` pieces stay until fruits hang on them during an exchange, then vanish.
    enum class Role { Floor, Lower };

    Kind kind = Kind::Box;
    Role role = Role::Lower;
    /// Box: centre and full size, turned by `angle` degrees (counter-clockwise).
    Vec2 centre{};
    Vec2 size{};
    float angle = 0.0f;
    /// Edge and polygon: the outline points in order.
    std::vector<Vec2> points;

    /// The outline the piece covers: the box's four corners, or `points`.
    std::vector<Vec2> Outline() const;
};

/// The authored data of one container shape: its kind and its inner obstacles. Floor, gates,
/// walls, danger box and danger line are the same for every shape.
struct VariousShapeData {
    TypeVariousShape typeVariousShape = TypeVariousShape::ShapeT0;
    std::string name;
    std::vector<ShapePiece> obstacles;
};

/// The container shapes, one per kind `ShapeT0` ... `ShapeT6` in kind order once loaded (a
/// kind the file lacks is the plain container). Read-only at run time.
struct VariousShapeConfig {
    std::vector<VariousShapeData> variousShapeConfig;

    /// Every kind as the plain container (no obstacles).
    static VariousShapeConfig PlainShapes();
    /// The shape of that kind; null when there is none.
    const VariousShapeData* GetShape(TypeVariousShape type) const;

    /// What the survival rules install next, given the player's survival `level`, whether that
    /// level changes the shape (even and at least 2), the installed shape `current` and whether
    /// a change is forced (the change-shape helper):
    /// - level 0, not forced: `ShapeT1`;
    /// - every fifth level (level + 1 a multiple of 5): `ShapeT6`, unless it is installed;
    /// - then, when that case found `ShapeT6` installed, the level changes shape or a change is
    ///   forced: one of `ShapeT1` ... `ShapeT5` other than `current`, drawn uniformly;
    /// - otherwise `current` again.
    static TypeVariousShape GetNextShape(bool forceChangeShape, int level, bool levelChangesShape,
                                         TypeVariousShape current);

    /// "b00" ... "b06" for the shapes, "-b99 " for any other value: the analytics name.
    static std::string GetNameTrackingShape(TypeVariousShape type);
};

}  // namespace vyr
