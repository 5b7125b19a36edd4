#pragma once

#include <string>
#include <vector>

#include "config/TypeVariousShape.h"
#include "framework/_BaseBehaviour.h"
#include "gameplay/ContainerParts.h"

namespace vyr {

class BoxCollider;
class EdgeCollider;
class PolygonCollider;
class SceneObject;

/// One container: its two floor gates, walls, top danger box, danger line and warning, dashed
/// guide line and inner obstacles. The parts are children of this component's object, so they
/// live and die with it; the fields are filled when the container's template is built.
/// Main thread only.
class VariousShape : public _BaseBehaviour {
public:
    /// Seconds a gate takes to swing open.
    static constexpr float GATE_OPEN_SECONDS = 1.0f;

    TypeVariousShape typeVariousShape = TypeVariousShape::ShapeT0;
    /// The two halves of the floor; each turns about its hinge at the wall. The left one is
    /// the play field's floor box.
    BoxCollider* gateBottomLeft = nullptr;
    BoxCollider* gateBottomRight = nullptr;
    BoxCollider* leftBox = nullptr;
    /// The top danger box: the fill-height reference.
    BoxCollider* deadTopBox = nullptr;
    BoxCollider* rightBox = nullptr;
    /// The danger line's trigger (tagged "DeadLine").
    SceneObject* deadLine = nullptr;
    /// The warning glow under the dashed line.
    SceneObject* notificationDeadLine = nullptr;
    /// Floor obstacles: switched off when the floor opens.
    std::vector<EdgeCollider*> listEdgeCollider;
    std::vector<BoxCollider*> lisBoxCollider;
    /// Lower obstacles: switched off and hidden when fruits hang on them during an exchange.
    std::vector<BoxCollider*> listBoxColliderBottom;
    std::vector<EdgeCollider*> listEdgeColliderBottom;
    std::vector<PolygonCollider*> listPolygonColliderBottom;
    /// The dashed warning line, hidden at first activation.
    SceneObject* dashLine = nullptr;

    /// The gates swing down over a second (left to -90 degrees, right to +90) and the floor
    /// obstacles stop colliding.
    void OpenBottomGate();
    /// Every lower obstacle is switched off and hidden.
    void OpenAllColliderBottom();
    /// Shows or hides the danger line (its trigger and what it shows).
    void SetDeadLineActive(bool active);
    /// The world height of the top of the closed floor (the exchange waits for every fruit to
    /// fall below it).
    float GateHeight() const;
    /// What the play field measures with: floor (the left gate), walls, danger box, dashed line.
    ContainerParts Parts() const;
    /// "b00" ... "b06".
    std::string GetNameTrackingShape() const;

    void Awake() override;

private:
    float m_GateHeight = 0.0f;
};

}  // namespace vyr
