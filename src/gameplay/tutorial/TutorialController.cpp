#include "gameplay/tutorial/TutorialController.h"

#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/BoardSave.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/screens/IScreenInGame.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

bool IsGameInFront() {
    const GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    return !field || field->IsScreenInGameFront();
}

}  // namespace

void TutorialController::LocateController() {
    Controllers::Add(this);
}

bool TutorialController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void TutorialController::OnEventRaise(std::string_view gameEvent, EventParam) {
    using GamePlay = EventList::GamePlay;
    if (gameEvent == GamePlay::NEW_GAME || gameEvent == GamePlay::DAILY_CHALLENGE ||
        gameEvent == GamePlay::LOAD_GAME) {
        OnGameStarted(gameEvent);
    }
    ReleaseWaiter(gameEvent);
}

void TutorialController::OnGameStarted(std::string_view gameEvent) {
    Show(tutorialStep1, false);
    Show(tutorialStep2, false);
    const bool startedByProgram = !m_GameSeen;
    m_GameSeen = true;
    const PlayerSecret* player = Pool::Has<PlayerSecret>() ? PlayerData() : nullptr;
    if (!player || player->wasShowTutorial) return;
    // A challenge is no first game: its merges must not end the tutorial behind its back.
    if (gameEvent == EventList::GamePlay::DAILY_CHALLENGE) {
        StopTutorial();
        return;
    }
    // The game the program opens with keeps a board left for resuming until its first drop:
    // starting fruits landing on their own would overwrite it. A game the player starts lays
    // them.
    const bool boardKept = startedByProgram && !player->playerLevelDataSave.allFruitData.empty();
    StartTutorial(gameEvent == EventList::GamePlay::NEW_GAME && !boardKept);
}

void TutorialController::StartTutorial(bool layStartingBoard) {
    StopTutorial();
    if (layStartingBoard) {
        if (BoardSave* board = Controllers::Get<BoardSave>()) board->SpawnMapTutorial();
    }
    if (!Owner().ActiveInHierarchy()) return;
    m_Routine = StartRoutine(IEnumTemplateTutorial());
}

void TutorialController::StopTutorial() {
    if (m_Routine != 0) StopRoutine(m_Routine);
    m_Routine = 0;
    m_DictYieldWait.clear();
}

void TutorialController::ReleaseWaiter(std::string_view gameEvent) {
    const auto found = m_DictYieldWait.find(gameEvent);
    if (found == m_DictYieldWait.end()) return;
    // Removed before the routine resumes, so the waiter it registers next is kept.
    const std::shared_ptr<EventYieldWait> waiter = found->second;
    m_DictYieldWait.erase(found);
    waiter->isKeepWaiting = false;
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(std::string_view gameEvent) {
    auto waiter = std::make_shared<EventYieldWait>();
    m_DictYieldWait.insert_or_assign(std::string(gameEvent), waiter);
    return waiter;
}

Routine TutorialController::IEnumTemplateTutorial() {
    Show(tutorialStep1, true);
    co_await EventYieldWait::Until(WaitForEvent(EventList::GamePlay::GAMEPLAY_TUTORIAL_STEP_1));
    Show(tutorialStep1, false);
    Show(tutorialStep2, true);
    OnStep1Done();
    // The first merge makes a fruit the player has not seen, whose card covers the game for a
    // while: only time with the game in front counts.
    for (float shown = 0.0f; shown < STEP_2_SECONDS;) {
        co_await WaitFrame{};
        if (IsGameInFront()) shown += Time::UnscaledDeltaTime();
    }
    Show(tutorialStep2, false);
    m_Routine = 0;
}

void TutorialController::OnStep1Done() {
    GamePlayGroup* field = Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
    if (IScreenInGame* screen = field ? field->ScreenInGame() : nullptr) {
        screen->UpdateStatusHelper();
    }
    if (PlayerSecret* player = Pool::Has<PlayerSecret>() ? PlayerData() : nullptr) {
        player->wasShowTutorial = true;
        Log::Info("Tutorial: first merge made; the tutorial is done");
    }
    // Stored at once: a player who quits during the second hint has still seen it.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

TutorialController::Step TutorialController::CurrentStep() const {
    const auto shown = [](const WeakRef<SceneObject>& overlay) {
        const SceneObject* object = overlay.Get();
        return object && object->ActiveSelf();
    };
    if (shown(tutorialStep1)) return Step::Drop;
    if (shown(tutorialStep2)) return Step::Merge;
    return Step::None;
}

void TutorialController::Show(const WeakRef<SceneObject>& overlay, bool show) {
    if (SceneObject* object = overlay.Get()) object->SetActive(show);
}

}  // namespace vyr
