/*
 * Polls the physics world once per frame for a landed fruit inside the object's box and switches
 * the play field's dash line on or off with the answer.
 */
#include "gameplay/NotificationObj.h"

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void NotificationObj::Start() {
    m_Started = true;
}

bool NotificationObj::CheckLandedFruitInZone() const {
    const Transform& transform = Owner().transform;
    const Vec3 scale = transform.LossyScale();
    for (Collider* collider : Physics::OverlapBox(GetScene(), transform.Position().XY(),
                                                  {scale.x, scale.y}, 0.0f, m_LayerMask)) {
        // The fruit component is looked up on the reporting object; colliders without one are
        // passed over, as are fruits whose `wasCol` is still false.
        const Fruit* fruit = collider->ReportObject().GetComponent<Fruit>();
        if (fruit && fruit->wasCol) return true;
    }
    return false;
}

void NotificationObj::Update() {
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    SceneObject* dashLine = field ? field->DashLine.Get() : nullptr;
    if (!dashLine) return;
    dashLine->SetActive(CheckLandedFruitInZone());
}

}  // namespace vyr
