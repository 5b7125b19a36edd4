/*
 * Turns outlines into polygons that Box2D accepts. SplitIntoConvex cleans an outline, makes it
 * counter-clockwise, then keeps it whole, fans it or clips ears from it, with a convex hull as
 * fallback. MakePolygon is the separate last gate that rejects degenerate points before they reach
 * Box2D. The helpers share one sign convention: a positive cross product is a left turn.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

namespace vyr::physics_detail {

namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Flat corners pass, as only a right turn fails. The outline must already be counter-clockwise.
bool IsConvexCcw(const std::vector<Vec2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0.0f) return false;
    }
    return true;
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so EarClip refuses
// an ear that another corner touches.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// True only for a proper crossing; segments that merely touch or lie in line give false.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
           d4 != 0;
}

// Tests pairs of edges that are not neighbours; with four points that is just 0 with 2 and 1 with
// 3.
bool SelfIntersects(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours share a point
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Monotone chain: the first pass builds the lower side, the second the upper. Needs at least one
// point. Points in line are dropped, and the start point, reached again at the end, is cut off.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Gives n - 2 triangles around the first point, valid because the input is convex.
void Fan(const std::vector<Vec2>& convex, std::vector<std::vector<Vec2>>& pieces) {
    for (std::size_t i = 1; i + 1 < convex.size(); ++i)
        pieces.push_back({convex[0], convex[i], convex[i + 1]});
}

// Works on its own copy, cutting off one corner at a time. On false, pieces may hold a partial
// result, which the caller clears.
bool EarClip(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& pieces) {
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0, n = p.size(); i < n && !clipped; ++i) {
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (PointInTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (p.size() == 3) pieces.push_back(p);
    return true;
}

}  // namespace

bool MakePolygon(const b2Vec2* points, int count, b2PolygonShape& out) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    float area2 = 0.0f, longest = 0.0f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % count];
        area2 += a.x * b.y - b.x * a.y;
        longest = std::max(longest, (b - a).Length());
        if (!a.IsValid()) return false;
    }
    // Box2D welds points nearer than half a slop and needs some thickness left after that.
    if (longest <= 0.0f || std::fabs(area2) / longest <= 2.0f * b2_linearSlop) return false;
    out.Set(points, count);
    return true;
}

bool SplitIntoConvex(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> p;
    for (const Vec2& v : outline) {
        if (p.empty() || Vec2::Distance(p.back(), v) > 1e-6f) p.push_back(v);
    }
    while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
    // Too few distinct points: false with no pieces at all, unlike the hull fallback below.
    if (p.size() < 3) return false;
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    if (IsConvexCcw(p)) {
        if (p.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
            pieces.push_back(p);
        } else {
            // Too many corners for one Box2D polygon: ten points become eight triangles.
            Fan(p, pieces);
        }
        return true;
    }
    // Reached by concave outlines; a crossing, or a round in which no ear is found, leads to the
    // hull.
    if (!SelfIntersects(p) && EarClip(p, pieces)) return true;
    pieces.clear();
    Fan(ConvexHull(p), pieces);
    return false;
}

}  // namespace vyr::physics_detail
