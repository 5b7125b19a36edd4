/*
 * Plays a coin flight as one tween sequence over a reusable set of coin objects. `ShowEffect` ends
 * the previous flight by its id, lets `GrowCoins` fill the set, then puts the scatter, the flight,
 * the credit and the save event on a single timeline.
 */
#include "gameplay/EffectCoinGroup.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace vyr {

namespace {

// Seconds between two coins' departures.
constexpr float COIN_STAGGER = 0.02f;
// Share of the flight time the scatter takes.
constexpr float SCATTER_SHARE = 0.3f;

Vec2 RandomInsideUnitCircle() {
    // Points are drawn from the square until one falls inside the circle, which spreads them
    // evenly over its area.
    for (;;) {
        const Vec2 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

}  // namespace

// Numbers start at 1 and are not reused, so killing one group's flight by id leaves other groups'
// flights running.
uint64_t EffectCoinGroup::NextInstanceId() {
    static uint64_t next = 0;
    return ++next;
}

void EffectCoinGroup::LocateGroup() {
    Pool::Set<EffectCoinGroup>(this);
}

std::string EffectCoinGroup::TweenId() const {
    return "EffectCoin" + std::to_string(m_InstanceId);
}

void EffectCoinGroup::GrowCoins(int coinNumber) {
    // Dead references go first: they would count as coins here, and `ShowEffect` uses the entries
    // without a null check.
    std::erase_if(m_ListCoin, [](const WeakRef<SceneObject>& coin) { return !coin; });
    while (static_cast<int>(m_ListCoin.size()) < coinNumber) {
        SceneObject* coin = GetScene().Instantiate(coinTemplate, coinParent.Get());
        coin->transform.SetLocalScale(Vec3::One());
        m_ListCoin.emplace_back(coin);
    }
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber) {
    TweenManager::KillById(TweenId());
    const SceneObject* from = coinMoveFromT.Get();
    const SceneObject* to = coinMoveToT.Get();
    if (!from || !to) return;
    GrowCoins(coinNumber);
    const Vec3 start = from->transform.Position();
    const Vec3 end = to->transform.Position();
    // Covers the whole list, since a flight killed midway can leave coins visible that the new one
    // does not use.
    for (const WeakRef<SceneObject>& coin : m_ListCoin) {
        coin->transform.SetPosition(start);
        coin->SetActive(false);
    }
    const float scatter = timeFly * SCATTER_SHARE;
    Sequence flight = Sequence::Create({.id = TweenId(), .target = this});
    for (int i = 0; i < coinNumber && i < static_cast<int>(m_ListCoin.size()); ++i) {
        SceneObject* coin = m_ListCoin[static_cast<std::size_t>(i)].Get();
        coin->SetActive(true);
        const Vec3 spot = start + Vec3{RandomInsideUnitCircle() * spawnRadius, 0.0f};
        flight.Insert(0.0f,
                      Tween::Move(coin->transform, spot, scatter, {.ease = EaseType::InQuart}));
        // With `timeFly` 0.5 the scatter lasts 0.15 seconds, so coin 3 leaves at 0.21 and arrives
        // at 0.71.
        const float leave = scatter + COIN_STAGGER * static_cast<float>(i);
        flight.Insert(leave,
                      Tween::Move(coin->transform, end, timeFly, {.ease = EaseType::InQuart}));
        WeakRef<SceneObject> ref(coin);
        flight.InsertCallback(leave + timeFly, [ref] {
            if (SceneObject* arrived = ref.Get()) arrived->SetActive(false);
        });
    }
    WeakRef<EffectCoinGroup> self(this);
    // At 0.67 seconds with the same values, when the second coin would arrive; the moment does not
    // depend on the number of coins.
    flight.InsertCallback(scatter + timeFly + COIN_STAGGER, [self, addNumber] {
        EffectCoinGroup* group = self.Get();
        if (group && group->actionAddGold) group->actionAddGold(addNumber);
    });
    // Appended last so that the save follows the credit; raised earlier, it would store the record
    // without the new amount.
    flight.AppendCallback([] { EventController::RaiseEvent(EventList::SAVE_DATA); });
}

}  // namespace vyr
