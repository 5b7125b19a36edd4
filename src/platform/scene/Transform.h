#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace vyr {

class SceneObject;

/// A 3D affine matrix (rotation/scale in m[0..2][0..2], translation in m[0..2][3]).
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    Vec3 Apply(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vec3 ApplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Affine operator*(const Affine& o) const;
    /// The inverse; a singular matrix (a zero scale) inverts to the identity.
    Affine Inverse() const;
    /// Translation, then rotation (degrees about z, then x, then y applied to the point: the
    /// z turn first), then scale.
    static Affine TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

/// Position, rotation (degrees about x, y and z) and scale of a scene object relative to its
/// parent; world values are derived through the parents. Units are world units. A 2D game
/// turns about z; x and y turns are used for flips and appear as a squeeze when drawn.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_Owner(owner) {}

    SceneObject& Owner() const { return m_Owner; }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Vec3 LocalEulerAngles() const { return m_LocalEuler; }
    Vec3 LocalScale() const { return m_LocalScale; }
    /// Non-finite values are refused (the value stays) so nothing moves to a non-finite place.
    void SetLocalPosition(Vec3 p);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    /// World rotation: the parents' rotations added to this one.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// World scale: the parents' scales multiplied component-wise into this one.
    Vec3 LossyScale() const;

    Affine LocalMatrix() const { return Affine::TRS(m_LocalPosition, m_LocalEuler, m_LocalScale); }
    Affine WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vec3 degrees) { SetLocalEulerAngles(m_LocalEuler + degrees); }

    /// Bumps on every change of this transform (not of its parents): lets observers such as
    /// physics bodies notice a move made by game code.
    unsigned Version() const { return m_Version; }

private:
    SceneObject& m_Owner;
    Vec3 m_LocalPosition{};
    Vec3 m_LocalEuler{};
    Vec3 m_LocalScale{1.0f, 1.0f, 1.0f};
    unsigned m_Version = 0;
};

}  // namespace vyr
