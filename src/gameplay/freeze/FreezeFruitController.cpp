/*
 * Decides when fruits freeze and thaws some of them when the ice-break helper is used. It is
 * driven by events: a new game resets the chance, a check event rolls against it, and the helper
 * event thaws part of the ice. The state between events is currentRate, which climbs with each
 * failed roll and returns to its start after a freeze. The frozen marks themselves sit on the
 * fruits.
 */
#include "gameplay/freeze/FreezeFruitController.h"

#include <vector>

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/RandomUtils.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/screens/IScreenInGame.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

void FreezeFruitController::LocateController() {
    Controllers::Add(this);
}

bool FreezeFruitController::IsActive() {
    return Owner().ActiveInHierarchy();
}

bool FreezeFruitController::levelCanFreeFruit() const {
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? Pool::Get<PlayerSecret>() : nullptr;
    return player && player->currentLevelSurvival > 0;
}

// Dereferences the registered configuration without a check, so callers must first make sure that
// a GameConfig is registered.
const FreezeFruitConfig& FreezeFruitController::Settings() const {
    return Pool::Get<GameConfig>()->freezeFruitConfig;
}

// The order of the tests matters: Settings() may only be evaluated once Pool::Has has confirmed
// the configuration.
bool FreezeFruitController::Enabled() const {
    return Game()->isFruitFreeze && Pool::Has<GameConfig>() && Settings().available &&
           levelCanFreeFruit();
}

GamePlayGroup* FreezeFruitController::Field() const {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

void FreezeFruitController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        // Runs even while the feature is off, so the rate is already at its start if freezing
        // becomes enabled during the game.
        ResetRateFreeze();
    } else if (gameEvent == EventList::GamePlay::GAMEPLAY_CHECK_FREEZE_FRUIT) {
        if (Enabled()) CheckFreezeFruit();
    } else if (gameEvent == EventList::GamePlay::GAMEPLAY_ICE_BREAK_HELPER_USE) {
        if (!Enabled()) return;
        UsingHelperBreakIce();
        GamePlayGroup* field = Field();
        if (IScreenInGame* screen = field ? field->ScreenInGame() : nullptr) {
            screen->UpdateStatusHelper();
        }
    }
}

void FreezeFruitController::ResetRateFreeze() {
    if (Pool::Has<GameConfig>()) currentRate = Settings().startRateFreezeFruit;
}

void FreezeFruitController::CheckFreezeFruit() {
    GamePlayGroup* field = Field();
    if (!field) return;
    const FreezeFruitConfig& settings = Settings();
    if (field->GetTotalNumberFreezeInBox() > settings.maxFruitFreeze) return;
    std::vector<Fruit*> candidates;
    for (Fruit* fruit : field->allFruit) {
        if (!fruit->isFreeze && fruit->typeFruit >= settings.minimumTypeFruitCanFreeze) {
            candidates.push_back(fruit);
        }
    }
    // With no candidate on the board the method ends before the roll, and the rate neither rises
    // nor resets.
    if (candidates.empty()) return;
    // With a start of 0.2 and a step of 0.1, two failed rolls raise the rate to 0.3 and then 0.4;
    // a successful one brings it back to 0.2.
    if (Random::Value() < currentRate) {
        Fruit* held = field->currentFruit.Get();
        if (held && held->typeFruit >= settings.minimumTypeFruitCanFreeze) {
            candidates.push_back(held);
        }
        (*RandomUtils::Sample(candidates))->FreezeFruit();
        currentRate = settings.startRateFreezeFruit;
    } else {
        currentRate += settings.stepIncreaseRateFruit;
    }
}

void FreezeFruitController::UsingHelperBreakIce() {
    GamePlayGroup* field = Field();
    if (!field) return;
    // The frozen fruits are collected before the first one thaws, so their positions stay fixed
    // while the loop below picks by index.
    std::vector<Fruit*> frozen;
    for (Fruit* fruit : field->allFruit) {
        if (fruit->isFreeze) frozen.push_back(fruit);
    }
    for (std::size_t i = 0; i < frozen.size(); ++i) {
        // Of four frozen fruits, indexes 0 and 2 thaw as even ones and 3 as the last. Of five,
        // index 4 meets both conditions but thaws once.
        if (i % 2 == 0 || i + 1 == frozen.size()) frozen[i]->DeFrostFruit();
    }
}

}  // namespace vyr
