/*
 * Turns a physics overlap query into the shown or hidden state of the play field's dash line, once
 * per frame. The list of overlapping fruits is cached under the physics query stamp and the layer
 * mask, while each fruit's landed flag is read anew. Enabling and disabling drop the cache and
 * switch the pose watching that the stamp relies on.
 */
#include "gameplay/NotificationObj.h"

#include <algorithm>

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

bool AnyLanded(const std::vector<const Fruit*>& fruits) {
    // Colliders without a fruit arrive as null entries, hence the null test; an empty list gives
    // false.
    return std::any_of(fruits.begin(), fruits.end(),
                       [](const Fruit* fruit) { return fruit && fruit->wasCol; });
}

}  // namespace

void NotificationObj::Start() {
    m_Started = true;
}

void NotificationObj::OnEnable() {
    Owner().AddPoseWatcher();
    // Moves made while the object was not watched may have left the stamp unchanged, so an equal
    // stamp proves nothing here.
    m_ZoneKnown = false;
}

void NotificationObj::OnDisable() {
    Owner().RemovePoseWatcher();
    m_ZoneKnown = false;
}

std::vector<const Fruit*> NotificationObj::FruitsInZone() const {
    const Transform& transform = Owner().transform;
    const Vec3 scale = transform.LossyScale();
    std::vector<const Fruit*> fruits;
    for (Collider* collider : Physics::OverlapBox(GetScene(), transform.Position().XY(),
                                                  {scale.x, scale.y}, 0.0f, m_LayerMask)) {
        fruits.push_back(collider->ReportObject().GetComponent<Fruit>());
    }
    return fruits;
}

const std::vector<const Fruit*>& NotificationObj::FruitsInZoneNow() {
    const std::uint64_t stamp = Physics::QueryStamp();
    // The mask is compared separately because writing that public field does not touch the stamp.
    if (!m_ZoneKnown || stamp != m_ZoneStamp || m_LayerMask != m_ZoneMask) {
        m_ZoneFruits = FruitsInZone();
        m_ZoneStamp = stamp;
        m_ZoneMask = m_LayerMask;
        m_ZoneKnown = true;
    }
    return m_ZoneFruits;
}

bool NotificationObj::CheckLandedFruitInZone() const {
    return AnyLanded(FruitsInZone());
}

void NotificationObj::Update() {
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    SceneObject* dashLine = field ? field->DashLine.Get() : nullptr;
    if (!dashLine) return;
    // Landing changes no query's answer, so it is read afresh every frame.
    dashLine->SetActive(AnyLanded(FruitsInZoneNow()));
}

}  // namespace vyr
