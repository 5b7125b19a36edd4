/*
 * Carries out the four helpers. Clear acts at once and shake starts a routine, while bomb and
 * upgrade only arm a pick and act when OnSelectFruitToUseHelper receives a fruit.
 * m_CurrentHelperType and inScreenHelperChooseFruit carry the pick between those calls, and
 * FinishHelperPick closes it both on use and on cancel. Other methods here push the fruits during
 * the shake and report merges to the daily challenge.
 */
#include <algorithm>
#include <vector>

#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/HelperStock.h"
#include "gameplay/IDailyChallengeProgress.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

constexpr TypeFruit LARGEST_SMALL_FRUIT = TypeFruit::T5;
constexpr float SHAKE_IMPULSE = 3.5f;
constexpr std::string_view BOMB_PROMPT = "PICK A FRUIT TO POP!";
constexpr std::string_view UPGRADE_PROMPT = "PICK A FRUIT TO UPGRADE!";

bool IsSmall(const Fruit& fruit) {
    return fruit.typeFruit <= LARGEST_SMALL_FRUIT;
}

}  // namespace

void GamePlayGroup::OnUseHelper(HelperType helperType) {
    switch (helperType) {
        case HelperType::Clear:
            OnClearHelperUse();
            break;
        case HelperType::Bomb:
            OnExplosiveHelperUse();
            break;
        case HelperType::Upgrade:
            OnUpgradeHelperUse();
            break;
        case HelperType::Shake:
            OnShakeHelperUse();
            break;
    }
}

void GamePlayGroup::OnClearHelperUse() {
    // Decided once, before the loop: asked again after the last small fruit went, it would switch
    // to the other rule and start removing large ones.
    const bool anySmall =
        std::any_of(allFruit.begin(), allFruit.end(), [](const Fruit* f) { return IsSmall(*f); });
    // From the last index down, so the indices still to visit stay valid.
    for (int i = static_cast<int>(allFruit.size()) - 1; i >= 0; --i) {
        Fruit* fruit = allFruit[static_cast<std::size_t>(i)];
        // With no fruit up to T5 on the board, every second one goes: of five, indices 4, 2 and 0
        // are removed and 1 and 3 stay.
        const bool remove = anySmall ? IsSmall(*fruit) : i % 2 == 0;
        if (!remove) continue;
        fruit->SpawnMergeEffect(fruit->Position());
        fruit->Owner().SetActive(false);
        allFruit.erase(allFruit.begin() + i);
    }
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
    SaveData();
}

void GamePlayGroup::OnExplosiveHelperUse() {
    ArmHelperPick(HelperType::Bomb, BOMB_PROMPT);
}

void GamePlayGroup::OnUpgradeHelperUse() {
    ArmHelperPick(HelperType::Upgrade, UPGRADE_PROMPT);
}

void GamePlayGroup::ArmHelperPick(HelperType type, std::string_view prompt) {
    m_CurrentHelperType = type;
    inScreenHelperChooseFruit = true;
    ShowFruitPick(true);
    IScreenInGame* screen = ScreenInGame();
    if (!screen) return;
    screen->EnableScreenHelperSelectText(true, prompt);
    screen->UpdateStatusHelper();
}

void GamePlayGroup::ShowFruitPick(bool show) {
    if (IScreenInGame* screen = ScreenInGame()) screen->SetSelectFruitHelperPanelActive(show);
    if (Camera* camera = cameraSelectFruitHelper.Get()) camera->Owner().SetActive(show);
}

void GamePlayGroup::FinishHelperPick() {
    IScreenInGame* screen = ScreenInGame();
    if (screen) screen->EnableScreenHelperSelectText(false, {});
    // Cleared before the refresh below, so the screen updates with the pick already over.
    inScreenHelperChooseFruit = false;
    if (screen) screen->UpdateStatusHelper();
    ShowFruitPick(false);
}

void GamePlayGroup::CancelHelperPick() {
    // Keeps a second cancel, or one after the helper was used, from giving stock back again: from
    // 2 left, one cancel makes 3 and the next changes nothing.
    if (!inScreenHelperChooseFruit) return;
    FinishHelperPick();
    // Finishing the pick leaves m_CurrentHelperType as it was, so it still names the helper to
    // give back.
    AddHelperStock(m_CurrentHelperType, 1);
    // The screen showed the stock as spent; show it given back.
    if (IScreenInGame* screen = ScreenInGame()) screen->UpdateStatusHelper();
}

void GamePlayGroup::OnSelectFruitToUseHelper(Fruit* target) {
    if (!target || !inScreenHelperChooseFruit || target->wasMerge) return;
    // The target must be on the board's list, so a fruit that the clear helper already took off is
    // refused.
    if (std::find(allFruit.begin(), allFruit.end(), target) == allFruit.end()) return;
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
    // The effect needs the fruit's position, so it comes before the removal.
    target->SpawnMergeEffect(target->Position());
    RemoveFruit(target);
    FinishHelperPick();
    SaveData();
}

void GamePlayGroup::OnUpgradeObjFruit(Fruit* target) {
    if (!target) return;
    target->SpawnNewUpgradedFruit();
    FinishHelperPick();
    SaveData();
}

void GamePlayGroup::AddForceToAllFruit() {
    // The shake calls this at the start of each of its six tilts, so a fruit that stays on the
    // board gets six upward impulses of 3.5. Being impulses, they speed up a light body more than
    // a heavy one.
    for (Fruit* fruit : allFruit) {
        if (fruit->rgb2D) fruit->rgb2D->AddImpulse({0.0f, SHAKE_IMPULSE});
    }
}

int GamePlayGroup::GetTotalNumberFreezeInBox() const {
    return static_cast<int>(std::count_if(allFruit.begin(), allFruit.end(),
                                          [](const Fruit* f) { return f->isFreeze; }));
}

void GamePlayGroup::CheckSetNextLevelDailyChallenge(TypeFruit fruitType) {
    // Has is asked before Get, so Get runs only when a challenge is registered.
    if (!m_IsDailyChallenge || !Pool::Has<IDailyChallengeProgress>()) return;
    if (IDailyChallengeProgress* challenge = Pool::Get<IDailyChallengeProgress>()) {
        challenge->CountMerge(fruitType);
    }
}

}  // namespace vyr

namespace vyr {

void GamePlayGroup::SetNewDailyChallenge() {
    IDailyChallengeProgress* challenge =
        Pool::Has<IDailyChallengeProgress>() ? Pool::Get<IDailyChallengeProgress>() : nullptr;
    if (challenge) {
        challenge->StartChallenge();
    } else {
        SetNewGame(false);
    }
}

}  // namespace vyr
