#include "gameplay/GamePlayGroup.h"
#include "platform/physics/Physics.h"

namespace vyr {

// Two fruits at rest are not reported to each other every step: their merge check gives the
// same answer until something it reads changes without a body moving. Here that is the screen
// in front (a pair that touched under a popup merges when it closes) and the end of a container
// change; a thaw asks for itself (Fruit::DeFrostFruit).
void GamePlayGroup::FixedUpdate() {
    const Component* front = GameState.Get();
    if (front == m_GateFront.Get() && inChangeShape == m_GateInChangeShape) return;
    m_GateFront = GameState;
    m_GateInChangeShape = inChangeShape;
    Physics::ReportRestingContacts(GetScene());
}

}  // namespace vyr
