/*
 * Turns an image into triangles and hands them to the renderer. BuildMesh shrinks the rectangle to
 * the sprite's aspect if asked, then appends a full quad, a cropped strip or a radial fan, with
 * positions in layout space and uv running upwards. Draw tints that mesh, maps its uv into the
 * sprite's part of the texture and converts the positions to the screen. An empty fill or a fully
 * transparent tint stops before the renderer is reached.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace vyr {
namespace {

float Clamp01(float v) {
    // NaN passes through std::clamp unchanged, so it has to be caught first; infinities also
    // become 0, not 1.
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, 0.0f, 1.0f);
}

void AddQuad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, std::vector<UiVertex>& vertices,
             std::vector<int>& indices) {
    // Indices count from the vertices already present, so a quad can be appended to a mesh that is
    // not empty.
    int base = static_cast<int>(vertices.size());
    auto at = [&rect](Vec2 uv) { return Vec2{rect.x + uv.x * rect.w, rect.y + uv.y * rect.h}; };
    // Corners run top-left, top-right, bottom-right, bottom-left; the two triangles share the
    // diagonal from the first to the third.
    const Vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, uvMin};
    for (Vec2 uv : uvs) vertices.push_back({at(uv), uv});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

/// The point where a ray from the centre at `degrees` leaves the square [-1, 1]^2.
Vec2 SquareEdgePoint(float degrees) {
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad);
    float s = std::sin(rad);
    // Dividing by the larger component puts that one at 1 or -1. It cannot be zero, as sine and
    // cosine never vanish together. At 45 degrees both are equal, which gives the corner (1, 1).
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

float StartAngle(int origin) {
    switch (static_cast<Origin360>(origin)) {
        case Origin360::Right:
            return 0.0f;
        case Origin360::Top:
            return 90.0f;
        case Origin360::Left:
            return 180.0f;
        case Origin360::Bottom:
        // An origin outside the enum's values also starts at the bottom.
        default:
            return 270.0f;
    }
}

}  // namespace

float Image::ClampedFillAmount() const {
    return Clamp01(fillAmount);
}

void Image::SetNativeSize() {
    auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt || !sprite.IsValid()) return;
    float ppu = sprite.pixelsPerUnit > 0.0f && std::isfinite(sprite.pixelsPerUnit)
                    ? sprite.pixelsPerUnit
                    : REFERENCE_PIXELS_PER_UNIT;
    // With the anchors together the parent's span is zero, so sizeDelta alone is the size. A
    // sprite 64 pixels wide at 50 pixels per unit becomes 64 * (100 / 50) = 128 units wide.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite.SourceRect().Size() * (REFERENCE_PIXELS_PER_UNIT / ppu);
}

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite.IsValid() || rect.w <= 0.0f || rect.h <= 0.0f) return rect;
    Vec2 size = sprite.SourceRect().Size();
    // The smaller ratio makes both sides fit. A 200 by 100 sprite in a 100 by 100 rectangle gets
    // min(0.5, 1) = 0.5 and is drawn 100 by 50.
    float fit = std::min(rect.w / size.x, rect.h / size.y);
    Vec2 drawn = size * fit;
    Vec2 c = rect.Center();
    return {c.x - drawn.x * 0.5f, c.y - drawn.y * 0.5f, drawn.x, drawn.y};
}

void Image::BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices,
                      std::vector<int>& indices) const {
    Rect r = DrawnRect(rect);
    if (type == ImageType::Simple) {
        AddQuad(r, {0, 0}, {1, 1}, vertices, indices);
        return;
    }
    float a = ClampedFillAmount();
    if (a <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
                // AddQuad derives positions from the uv range, so a strip crops the picture
                // instead of squeezing it. A fill of 0.25 from the right covers u from 0.75 to 1.
                AddQuad(r, {1.0f - a, 0}, {1, 1}, vertices, indices);
            } else {
                AddQuad(r, {0, 0}, {a, 1}, vertices, indices);
            }
            break;
        case FillMethod::Vertical:
            if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
                AddQuad(r, {0, 1.0f - a}, {1, 1}, vertices, indices);
            } else {
                AddQuad(r, {0, 0}, {1, a}, vertices, indices);
            }
            break;
        case FillMethod::Radial360:
            AddRadial360(r, a, vertices, indices);
            break;
    }
}

void Image::AddRadial360(const Rect& rect, float amount, std::vector<UiVertex>& vertices,
                         std::vector<int>& indices) const {
    // A fan about the centre through the square's edge points, with every corner the sweep
    // passes, worked out on [-1, 1]^2 and stretched onto the rectangle.
    float start = StartAngle(fillOrigin);
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * 360.0f;
    std::vector<float> travelled{0.0f};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees travelled from the start to this corner in the sweep's direction. Adding 720
        // keeps the dividend positive, since fmod keeps its sign and a negative result would be
        // dropped below. Clockwise from the top (90), the corner at 45 gives 765 mod 360 = 45 and
        // the one at 135 gives 315, so a quarter fill (sweep 90) passes only the first.
        float d = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
        if (d > 0.0f && d < sweep) travelled.push_back(d);
    }
    std::sort(travelled.begin(), travelled.end());
    // The end goes in after the sort; it is the largest value because the corners kept are
    // strictly below it.
    travelled.push_back(sweep);

    auto place = [&rect](Vec2 q) {
        Vec2 uv{(q.x + 1.0f) * 0.5f, (q.y + 1.0f) * 0.5f};
        return UiVertex{{rect.x + uv.x * rect.w, rect.y + uv.y * rect.h}, uv};
    };
    int centre = static_cast<int>(vertices.size());
    vertices.push_back(place({0.0f, 0.0f}));
    for (float d : travelled) vertices.push_back(place(SquareEdgePoint(start + dir * d)));
    int last = static_cast<int>(vertices.size()) - 1;
    // Each triangle joins the centre to two neighbouring edge points. Stops of 0, 45 and 90
    // degrees make two triangles.
    for (int i = centre + 1; i < last; ++i) {
        indices.insert(indices.end(), {centre, i, i + 1});
    }
}

void Image::Draw(Renderer& renderer, const UiGeometry& geometry, float groupAlpha) const {
    Color tint = DrawColor(groupAlpha);
    if (tint.a <= 0.0f) return;
    std::vector<UiVertex> mesh;
    std::vector<int> indices;
    BuildMesh(geometry.rect, mesh, indices);
    if (indices.empty()) return;

    const Texture* texture = sprite.IsValid() ? sprite.texture.get() : nullptr;
    Rect source = texture ? sprite.SourceRect() : Rect{};
    // A size of 1 keeps the uv division below defined when there is no texture.
    float tw = texture ? float(texture->Width()) : 1.0f;
    float th = texture ? float(texture->Height()) : 1.0f;
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.size());
    for (const UiVertex& v : mesh) {
        // Texture rows run top to bottom while the layout's v runs upwards.
        Vec2 uv{(source.x + v.uv.x * source.w) / tw, (source.y + (1.0f - v.uv.y) * source.h) / th};
        vertices.push_back({geometry.ToScreen(v.position), tint, uv});
    }
    renderer.DrawGeometry(texture, vertices, indices);
}

}  // namespace vyr
