/*
 * Builds gradient paints by filling in their fields; the short radial form passes on to the full
 * one, and points, radii and stops are stored as given.
 */
#include "platform/render/Paint.h"

#include <utility>

namespace vyr {

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint paint;
    paint.kind = Kind::Linear;
    paint.from = from;
    paint.to = to;
    paint.stops = std::move(stops);
    return paint;
}

Paint Paint::Radial(Vec2 center, float radius, std::vector<GradientStop> stops) {
    // A zero inner radius with both circles on center gives a plain gradient from the middle
    // outwards.
    return Radial(center, 0.0f, center, radius, std::move(stops));
}

Paint Paint::Radial(Vec2 focus, float innerRadius, Vec2 center, float radius,
                    std::vector<GradientStop> stops) {
    Paint paint;
    paint.kind = Kind::Radial;
    paint.from = focus;
    paint.innerRadius = innerRadius;
    paint.to = center;
    paint.outerRadius = radius;
    paint.stops = std::move(stops);
    return paint;
}

}  // namespace vyr
