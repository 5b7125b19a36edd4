#include "framework/Controllers.h"
#include "gameplay/BoardSave.h"
#include "gameplay/Fruit.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/screens/IPopupLevelLose.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// Seconds a landed fruit may stay in the danger zone.
constexpr float DANGER_GRACE_SECONDS = 1.0f;

}  // namespace

// Both fruits of a touching pair get reports; the first whose check gets through merges and
// marks the other, so each pair merges once. Stay reports of resting fruits are by far the most
// frequent call of the game, so the checks that cost nothing come first and the front-screen
// look-up is made only when the report could change something.
void Fruit::OnContact(const ContactInfo& info, bool enter) {
    if (!info.other) return;
    GamePlayGroup* field = Field();
    if (!field || field->inChangeShape) return;
    SceneObject& other = *info.other;
    if (other.CompareTag(GameplayNames::TAG_WALL)) {
        if (enter && field->IsScreenInGameFront()) ChangeEmotionToContact(false);
        CollisionBaseStep(*field);
        return;
    }
    if (wasMerge || !other.CompareTag(GameplayNames::TAG_FRUIT)) return;
    Fruit* otherFruit = other.GetComponent<Fruit>();
    const bool merge = otherFruit && otherFruit != this && WouldMerge(*otherFruit);
    if (!merge && !BaseStepWouldChange(*field)) return;
    if (!field->IsScreenInGameFront()) return;
    CollisionBaseStep(*field);
    if (!merge) return;
    // The other fruit is consumed before its own report comes: its touch counts now, so a drop
    // that merges at its first touch still takes its landing snapshot.
    if (otherFruit->BaseStepWouldChange(*field)) otherFruit->CollisionBaseStep(*field);
    DisablePhysic();
    wasMerge = true;
    MergeFruit(*otherFruit);
    if (Game()->isFruitFreeze) {
        CheckDeFrostAnotherFruit();
        otherFruit->CheckDeFrostAnotherFruit();
    }
}

void Fruit::GateStaysOf(Collider& collider) {
    collider.SetStayGate(&Fruit::StayMayMatter, this);
}

void Fruit::OnDestroy() {
    for (Collider* collider : Owner().GetComponents<Collider>()) {
        if (collider->StayListener(&Fruit::StayMayMatter) == this)
            collider->SetStayGate(nullptr, nullptr);
    }
}

// What OnContact does with a stay, told without doing it: a stay matters only when this fruit's
// first touch is still to count, or when the other is a fruit this one would merge with. The
// answer is asked at the stay's delivery, so the handlers before it are seen.
bool Fruit::StayMayMatter(const void* listener, const Collider& other) {
    const Fruit& self = *static_cast<const Fruit*>(listener);
    const GamePlayGroup* field = self.Field();
    if (!field || field->inChangeShape) return false;
    if (self.BaseStepWouldChange(*field)) return true;
    if (self.wasMerge) return false;
    if (const void* fruit = other.StayListener(&Fruit::StayMayMatter)) {
        const Fruit* otherFruit = static_cast<const Fruit*>(fruit);
        return otherFruit != &self && self.WouldMerge(*otherFruit);
    }
    // Not a gated fruit: whatever stands for it decides, as OnContact would.
    return other.ReportObject().CompareTag(GameplayNames::TAG_FRUIT);
}

bool Fruit::BaseStepWouldChange(const GamePlayGroup& field) const {
    return !wasCol || m_AwaitingFirstTouch || field.currentFruit.Get() == this;
}

void Fruit::CollisionBaseStep(GamePlayGroup& field) {
    if (field.currentFruit.Get() == this) {
        field.currentFruit.Reset();
        field.SaveData();
    }
    if (m_AwaitingFirstTouch) {
        // The board of a normal game is kept after every drop, from the moment the dropped fruit
        // lands, so an interrupted game resumes from its last drop.
        m_AwaitingFirstTouch = false;
        field.SaveData();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    wasCol = true;
}

bool Fruit::WouldMerge(const Fruit& other) const {
    if (isFreeze || other.isFreeze) return false;
    const TypeFruit s = typeFruit;
    const TypeFruit o = other.typeFruit;
    if (o == s && s != TypeFruit::T14 && s != TypeFruit::RAINBOW && !other.wasMerge) return true;
    // A rainbow never starts a merge; the fruit touching it does, whatever the rainbow's state.
    return o == TypeFruit::RAINBOW && s != TypeFruit::RAINBOW;
}

void Fruit::OnTriggerEnter(const ContactInfo& info) {
    if (info.other) CheckDead(*info.other);
}

void Fruit::OnTriggerStay(const ContactInfo& info) {
    if (info.other) CheckDead(*info.other);
}

void Fruit::CheckDead(SceneObject& other) {
    // A fruit that has not touched anything yet (in hand, or falling after its drop) is exempt.
    if (!wasCol || !other.CompareTag(GameplayNames::TAG_DEAD_LINE)) return;
    GamePlayGroup* field = Field();
    if (!field || field->imortalContinue || field->IsFront<IPopupLevelLose>()) return;
    // A finished game (a challenge won behind its reward, a game lost) raises no further loss.
    if (const BoardSave* save = Controllers::Get<BoardSave>(); save && save->IsGameOver()) return;
    if (!inCheckDead) {
        inCheckDead = true;
        timeToDead = DANGER_GRACE_SECONDS;
    }
    if (timeToDead < 0.0f) {
        field->ChangeAllFaceFruit();
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    }
}

}  // namespace vyr
