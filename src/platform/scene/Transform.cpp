/*
 * Builds and combines the 3x4 matrices that place scene objects, and turns a transform's
 * parent-relative values into world values and back. Nothing is cached: the world getters climb
 * the parent chain on every call, so a read costs more the deeper the object sits. The world
 * setters convert into the parent's terms and then go through the local setters, where values are
 * checked, stored and counted as a change.
 */
#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

constexpr float DEG_TO_RAD = 0.017453292519943295f;

}  // namespace

// The product applies `o` first and this matrix second. The implied fourth row is 0 0 0 1, so only
// column 3 picks up this matrix's own translation.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Dividing by a zero determinant would fill the result with infinities or NaN. Very small
    // scales end here too: a uniform 0.00005 gives about 1.25e-13.
    if (std::fabs(det) < 1e-12f) return Affine{};
    const float inv = 1.0f / det;
    Affine r;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[0][1] = (c * h - b * i) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv;
    r.m[2][1] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    for (int row = 0; row < 3; ++row) {
        // Needs the inverted 3x3 part above to be complete. With scale 2 and translation 10 on x,
        // the inverse gets 0.5 and -(0.5 * 10) = -5.
        r.m[row][3] = -(r.m[row][0] * m[0][3] + r.m[row][1] * m[1][3] + r.m[row][2] * m[2][3]);
    }
    return r;
}

Affine Affine::TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    const float cx = std::cos(eulerDegrees.x * DEG_TO_RAD),
                sx = std::sin(eulerDegrees.x * DEG_TO_RAD);
    const float cy = std::cos(eulerDegrees.y * DEG_TO_RAD),
                sy = std::sin(eulerDegrees.y * DEG_TO_RAD);
    const float cz = std::cos(eulerDegrees.z * DEG_TO_RAD),
                sz = std::sin(eulerDegrees.z * DEG_TO_RAD);
    // R = Ry * Rx * Rz: a point is turned about z first, then x, then y.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Affine a;
    // Scale multiplies whole columns, so it acts on the point before the rotation does.
    a.m[0][0] = r00 * scale.x;
    a.m[0][1] = r01 * scale.y;
    a.m[0][2] = r02 * scale.z;
    a.m[0][3] = position.x;
    a.m[1][0] = r10 * scale.x;
    a.m[1][1] = r11 * scale.y;
    a.m[1][2] = r12 * scale.z;
    a.m[1][3] = position.y;
    a.m[2][0] = r20 * scale.x;
    a.m[2][1] = r21 * scale.y;
    a.m[2][2] = r22 * scale.z;
    a.m[2][3] = position.z;
    return a;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (!p.IsFinite()) {
        Log::Warning("Transform: refused a non-finite position for '" + m_Owner.Name() + "'");
        return;
    }
    m_LocalPosition = p;
    // Counts every accepted write, even one that stores the same value; a refused write leaves the
    // count alone.
    ++m_Version;
    m_Owner.NoteWatchedChange();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    if (!degrees.IsFinite()) {
        Log::Warning("Transform: refused a non-finite rotation for '" + m_Owner.Name() + "'");
        return;
    }
    m_LocalEuler = degrees;
    ++m_Version;
    m_Owner.NoteWatchedChange();
}

void Transform::SetLocalScale(Vec3 s) {
    if (!s.IsFinite()) {
        Log::Warning("Transform: refused a non-finite scale for '" + m_Owner.Name() + "'");
        return;
    }
    m_LocalScale = s;
    ++m_Version;
    m_Owner.NoteWatchedChange();
}

Affine Transform::WorldMatrix() const {
    Affine local = LocalMatrix();
    SceneObject* parent = m_Owner.Parent();
    return parent ? parent->transform.WorldMatrix() * local : local;
}

Vec3 Transform::Position() const {
    SceneObject* parent = m_Owner.Parent();
    return parent ? parent->transform.WorldMatrix().Apply(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vec3 p) {
    SceneObject* parent = m_Owner.Parent();
    // Under a parent whose matrix cannot be inverted, `p` is stored unchanged as the local
    // position.
    SetLocalPosition(parent ? parent->transform.WorldMatrix().Inverse().Apply(p) : p);
}

Vec3 Transform::EulerAngles() const {
    SceneObject* parent = m_Owner.Parent();
    return parent ? parent->transform.EulerAngles() + m_LocalEuler : m_LocalEuler;
}

void Transform::SetEulerAngles(Vec3 degrees) {
    SceneObject* parent = m_Owner.Parent();
    // Subtracts what EulerAngles adds: under a parent at 30 degrees, asking for 90 stores 60.
    // Angles are not wrapped, so sums may pass 360.
    SetLocalEulerAngles(parent ? degrees - parent->transform.EulerAngles() : degrees);
}

Vec3 Transform::LossyScale() const {
    SceneObject* parent = m_Owner.Parent();
    return parent ? Vec3::Scale(parent->transform.LossyScale(), m_LocalScale) : m_LocalScale;
}

}  // namespace vyr
