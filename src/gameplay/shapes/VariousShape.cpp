/*
 * Runs one container's floor and warning parts. Waking hides the dashed line and measures the top
 * of the floor, opening swings the two gates and disables the floor obstacles, and a further step
 * takes away the lower obstacles. The floor height is kept relative to the container, so it must
 * be measured while the gates are still closed.
 */
#include "gameplay/shapes/VariousShape.h"

#include "config/VariousShapeConfig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace vyr {

namespace {

constexpr float GATE_OPEN_DEGREES = 90.0f;

// Null entries are skipped, and a repeated call changes nothing, which the exchange relies on
// because it may ask again at each later check.
template <class C>
void SwitchOffAndHide(const std::vector<C*>& colliders) {
    for (C* collider : colliders) {
        if (!collider) continue;
        collider->SetEnabled(false);
        collider->Owner().SetActive(false);
    }
}

}  // namespace

void VariousShape::Awake() {
    if (dashLine) dashLine->SetActive(false);
    if (gateBottomLeft) {
        // With the container at y -25 and a gate 1 high centred at -29.5, the top is -29 and the
        // stored height -4; once the container stands at 0, GateHeight gives -4.
        const Vec3 centre =
            gateBottomLeft->Owner().transform.TransformPoint(Vec3{gateBottomLeft->Offset(), 0.0f});
        m_GateHeight =
            centre.y + gateBottomLeft->WorldSize().y * 0.5f - Owner().transform.Position().y;
    }
}

void VariousShape::OpenBottomGate() {
    if (gateBottomLeft) {
        Tween::LocalRotate(gateBottomLeft->Owner().transform, {0.0f, 0.0f, -GATE_OPEN_DEGREES},
                           GATE_OPEN_SECONDS);
    }
    if (gateBottomRight) {
        Tween::LocalRotate(gateBottomRight->Owner().transform, {0.0f, 0.0f, GATE_OPEN_DEGREES},
                           GATE_OPEN_SECONDS);
    }
    // The gates keep their colliders and stay solid while they swing; only the obstacles stop
    // colliding, and at once.
    for (EdgeCollider* edge : listEdgeCollider) {
        if (edge) edge->SetEnabled(false);
    }
    for (BoxCollider* box : lisBoxCollider) {
        if (box) box->SetEnabled(false);
    }
}

void VariousShape::OpenAllColliderBottom() {
    SwitchOffAndHide(listBoxColliderBottom);
    SwitchOffAndHide(listEdgeColliderBottom);
    SwitchOffAndHide(listPolygonColliderBottom);
}

void VariousShape::SetDeadLineActive(bool active) {
    if (deadLine) deadLine->SetActive(active);
}

float VariousShape::GateHeight() const {
    // Measured above the container's origin once awake: it moves with the container, the
    // gates' swing does not count.
    return Owner().transform.Position().y + m_GateHeight;
}

ContainerParts VariousShape::Parts() const {
    return ContainerParts{gateBottomLeft, leftBox, rightBox, deadTopBox, dashLine};
}

std::string VariousShape::GetNameTrackingShape() const {
    return VariousShapeConfig::GetNameTrackingShape(typeVariousShape);
}

}  // namespace vyr
