/*
 * Answers the spawn event by creating one floating gift at the spawn point. The fruit is drawn
 * from those on top of the pile, and the copy's LuckyGiftMoving component then takes over its
 * movement and picture.
 */
#include "gameplay/rapid_boost/LuckyGiftController.h"

#include <vector>

#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/RandomUtils.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/rapid_boost/LuckyGiftMoving.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void LuckyGiftController::LocateController() {
    Controllers::Add(this);
}

bool LuckyGiftController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void LuckyGiftController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::GAMEPLAY_SPAWN_LUCKY_GIFT) SpawnLuckyGift();
}

LuckyGiftMoving* LuckyGiftController::SpawnLuckyGift() {
    SceneObject* spawn = luckyGiftSpawnObj.Get();
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    // Checked before anything is created, so a missing spawn point, field or template leaves the
    // scene unchanged.
    if (!spawn || !field || !luckyGiftObj.build) return nullptr;
    const std::vector<TypeFruit> top = field->GetAllObjectOnTop();
    const TypeFruit* drawn = RandomUtils::Sample(top);
    SceneObject* object = GetScene().Instantiate(luckyGiftObj, spawn->Parent());
    object->transform.SetPosition(spawn->transform.Position());
    auto* gift = object->GetComponent<LuckyGiftMoving>();
    if (!gift) return nullptr;
    // Woken before it was placed: it starts from the spawn point.
    gift->_startPosition = spawn->transform.Position();
    // An empty board gives no drawn fruit, and the gift then carries T1.
    gift->SettingFruitSprite(drawn ? *drawn : TypeFruit::T1);
    return gift;
}

}  // namespace vyr
