/*
 * Gives the outlines of container obstacles, the plain set of shapes, the look-up by kind and the
 * choice of the next survival shape. `GetNextShape` works from its arguments and `Random` alone
 * and returns just a kind; its data comes from `GetShape`, which can return null.
 */
#include "config/VariousShapeConfig.h"

#include <cmath>
#include <vector>

#include "platform/core/Random.h"

namespace vyr {

std::vector<Vec2> ShapePiece::Outline() const {
    if (kind != Kind::Box) return points;
    const float radians = angle * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    std::vector<Vec2> corners;
    for (Vec2 corner :
         {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
        // Scaled first, then turned, then moved, so `size` is measured along the box's own axes.
        // With size (2, 1), angle 90 and centre (0, 0), corner (0.5, -0.5) becomes (1, -0.5) and
        // ends at (0.5, 1).
        const Vec2 local{corner.x * size.x, corner.y * size.y};
        corners.push_back(
            {centre.x + local.x * c - local.y * s, centre.y + local.x * s + local.y * c});
    }
    return corners;
}

VariousShapeConfig VariousShapeConfig::PlainShapes() {
    VariousShapeConfig config;
    for (int kind = 0; kind <= 6; ++kind) {
        config.variousShapeConfig.push_back({static_cast<TypeVariousShape>(kind), "plain", {}});
    }
    return config;
}

const VariousShapeData* VariousShapeConfig::GetShape(TypeVariousShape type) const {
    for (const VariousShapeData& shape : variousShapeConfig) {
        // Points into the vector, so the result is valid only while the list stays unchanged.
        if (shape.typeVariousShape == type) return &shape;
    }
    return nullptr;
}

TypeVariousShape VariousShapeConfig::GetNextShape(bool forceChangeShape, int level,
                                                  bool levelChangesShape,
                                                  TypeVariousShape current) {
    if (level == 0 && !forceChangeShape) return TypeVariousShape::ShapeT1;
    bool changeDue = false;
    // True for levels 4, 9, 14 and so on. With `ShapeT6` already installed, the draw below runs
    // even if nothing else asks for a change.
    if ((level + 1) % 5 == 0) {
        if (current != TypeVariousShape::ShapeT6) return TypeVariousShape::ShapeT6;
        changeDue = true;
    }
    if (!changeDue && !levelChangesShape && !forceChangeShape) return current;
    // A uniform draw among ShapeT1 ... ShapeT5 without the installed one.
    std::vector<TypeVariousShape> choices;
    for (int type = 1; type <= 5; ++type) {
        if (static_cast<TypeVariousShape>(type) != current) {
            choices.push_back(static_cast<TypeVariousShape>(type));
        }
    }
    // The upper bound is exclusive. At least four choices remain, five when `current` is `ShapeT0`
    // or `ShapeT6`.
    return choices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

std::string VariousShapeConfig::GetNameTrackingShape(TypeVariousShape type) {
    const int value = static_cast<int>(type);
    if (!IsTypeVariousShape(value)) return "-b99 ";
    return "b0" + std::to_string(value);
}

}  // namespace vyr
