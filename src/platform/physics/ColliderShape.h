#pragma once

#include <variant>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Vec2.h"

namespace vyr::physics_detail {

/// Maps a collider's local points (before its object's scale) into its body's frame, scale,
/// offsets and any turn of in-between objects included.
struct ShapeFrame {
    float linear[2][2] = {{1, 0}, {0, 1}};
    b2Vec2 translation{0, 0};
    float radiusScale = 1.0f;  ///< a circle grows with the larger of the object's x and y scales

    b2Vec2 Apply(Vec2 local) const {
        return {linear[0][0] * local.x + linear[0][1] * local.y + translation.x,
                linear[1][0] * local.x + linear[1][1] * local.y + translation.y};
    }
};

/// One Box2D shape of a collider (a collider may need several, such as a concave polygon).
using ShapeDef = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

/// A convex polygon from up to 8 body-frame points, or false when the points are too close or
/// too thin for Box2D (it would otherwise put a unit box in their place).
bool MakePolygon(const b2Vec2* points, int count, b2PolygonShape& out);

/// Splits a simple outline (either winding) into convex pieces of at most 8 points. An outline
/// that crosses itself gives false; `pieces` then holds its convex hull cut into triangles.
bool SplitIntoConvex(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces);

}  // namespace vyr::physics_detail
