#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/scene/Template.h"

namespace vyr {

/// The coin flight: coins burst out at one marker and fly one after the other to another, then
/// the amount is credited and the player record saved. Registered in `Pool` as
/// `EffectCoinGroup`. Main thread only.
class EffectCoinGroup : public _BaseBehaviour, public IGroup {
public:
    /// One coin; copies are made under `coinParent` as needed.
    Template coinTemplate;
    WeakRef<SceneObject> coinParent;
    /// How far the coins scatter around the start, world units.
    float spawnRadius = 0.8f;
    /// Seconds of game time of one coin's flight.
    float timeFly = 0.5f;
    /// The coins made so far (grown on demand, never shrunk).
    std::vector<WeakRef<SceneObject>> m_ListCoin;
    /// Start and end markers.
    WeakRef<SceneObject> coinMoveFromT;
    WeakRef<SceneObject> coinMoveToT;
    /// Called with the amount once the first coins have arrived; may be empty.
    std::function<void(int)> actionAddGold;

    /// Plays the flight of `coinNumber` coins worth `addNumber` in all, ending the previous one.
    void ShowEffect(int addNumber, int coinNumber);
    /// The tween id of this group's flights.
    std::string TweenId() const;

    void LocateGroup() override;

private:
    void GrowCoins(int coinNumber);
    uint64_t m_InstanceId = NextInstanceId();
    static uint64_t NextInstanceId();
};

}  // namespace vyr
