#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace vyr {

/// One colour of a gradient at `offset` (0 at the start, 1 at the end).
struct GradientStop {
    float offset = 0.0f;
    Color color;
};

/// What a canvas fills or strokes with: one colour, or a linear or radial gradient in canvas
/// pixels. Implicit from a `Color` so `canvas.Fill(Color::White())` reads naturally.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color color = Color::White();
    Vec2 from{};  ///< linear: start point; radial: centre of the inner circle
    Vec2 to{};    ///< linear: end point; radial: centre of the outer circle
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    std::vector<GradientStop> stops;

    Paint() = default;
    Paint(Color c) : color(c) {}  // NOLINT: implicit on purpose

    static Paint Solid(Color c) { return Paint(c); }
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    /// From `center` (offset 0) out to `radius` (offset 1); `focus` moves the inner point for a
    /// lit-from-the-side look.
    static Paint Radial(Vec2 center, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 focus, float innerRadius, Vec2 center, float radius,
                        std::vector<GradientStop> stops);
};

}  // namespace vyr
