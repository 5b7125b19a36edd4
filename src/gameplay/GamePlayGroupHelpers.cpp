#include <algorithm>
#include <vector>

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/IDailyChallengeProgress.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

constexpr TypeFruit LARGEST_SMALL_FRUIT = TypeFruit::T5;
constexpr float SHAKE_IMPULSE = 3.5f;

bool IsSmall(const Fruit& fruit) {
    return fruit.typeFruit <= LARGEST_SMALL_FRUIT;
}

}  // namespace

void GamePlayGroup::OnClearHelperUse() {
    const bool anySmall =
        std::any_of(allFruit.begin(), allFruit.end(), [](const Fruit* f) { return IsSmall(*f); });
    // From the last index down, so the indices still to visit stay valid.
    for (int i = static_cast<int>(allFruit.size()) - 1; i >= 0; --i) {
        Fruit* fruit = allFruit[static_cast<std::size_t>(i)];
        const bool remove = anySmall ? IsSmall(*fruit) : i % 2 == 0;
        if (!remove) continue;
        fruit->SpawnMergeEffect(fruit->Position());
        fruit->Owner().SetActive(false);
        allFruit.erase(allFruit.begin() + i);
    }
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    SaveData();
}

void GamePlayGroup::OnSelectFruitToUseHelper(Fruit* target) {
    if (!target) return;
    switch (m_CurrentHelperType) {
        case HelperType::Bomb:
            OnExplosiveObjFruit(target);
            break;
        case HelperType::Upgrade:
            OnUpgradeObjFruit(target);
            break;
        default:
            break;
    }
}

void GamePlayGroup::OnExplosiveObjFruit(Fruit* target) {
    if (!target) return;
    target->SpawnMergeEffect(target->Position());
    RemoveFruit(target);
    if (IScreenInGame* screen = ScreenInGame()) screen->EnableScreenHelperSelectText(false, {});
    inScreenHelperChooseFruit = false;
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    HideFruitPick();
    SaveData();
}

void GamePlayGroup::OnUpgradeObjFruit(Fruit* target) {
    if (!target) return;
    target->SpawnNewUpgradedFruit();
    if (IScreenInGame* screen = ScreenInGame()) screen->EnableScreenHelperSelectText(false, {});
    inScreenHelperChooseFruit = false;
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    HideFruitPick();
    SaveData();
}

void GamePlayGroup::AddForceToAllFruit() {
    for (Fruit* fruit : allFruit) {
        if (fruit->rgb2D) fruit->rgb2D->AddImpulse({0.0f, SHAKE_IMPULSE});
    }
}

int GamePlayGroup::GetTotalNumberFreezeInBox() const {
    return static_cast<int>(std::count_if(allFruit.begin(), allFruit.end(),
                                          [](const Fruit* f) { return f->isFreeze; }));
}

void GamePlayGroup::CheckSetNextLevelDailyChallenge(TypeFruit fruitType) {
    if (!m_IsDailyChallenge || !Pool::Has<IDailyChallengeProgress>()) return;
    if (IDailyChallengeProgress* challenge = Pool::Get<IDailyChallengeProgress>()) {
        challenge->CountMerge(fruitType);
    }
}

}  // namespace vyr
