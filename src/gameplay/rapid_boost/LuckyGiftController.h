#pragma once

#include <string_view>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vyr {

class LuckyGiftMoving;
class SceneObject;

/// Sends the lucky gifts: on "GAMEPLAY_SPAWN_LUCKY_GIFT" (the play field's timer) a copy of
/// the gift template appears at the spawn point carrying a fruit drawn uniformly from the
/// fruits seen on top of the pile (`T1` over an empty board).
///
/// Scene building: a controller under the event bus; the template must carry a
/// `LuckyGiftMoving`. Main thread only.
class LuckyGiftController : public _BaseBehaviour, public IController, public IEventListener {
public:
    /// The gift (scene data).
    Template luckyGiftObj;
    /// Where gifts start (scene data).
    WeakRef<SceneObject> luckyGiftSpawnObj;

    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// A new gift; null without a template, spawn point or play field.
    LuckyGiftMoving* SpawnLuckyGift();
};

}  // namespace vyr
