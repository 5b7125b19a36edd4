/*
 * Runs the daily challenge from its start to its reward. StartChallenge prepares stage 0, draws a
 * container shape for each stage and raises the field's challenge flag. From then on CountMerge
 * drives the run: it counts matching merges, moves to the next stage when the goal is met and ends
 * the challenge after the last one. Progress lives on the play field and the goals in the
 * configuration, so the methods look both up on each call and do nothing when either is absent.
 * The one state kept here is m_Completed, which lets the ending run once per challenge.
 */
#include "gameplay/daily_challenge/DailyChallengeController.h"

#include <algorithm>
#include <string>

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "gameplay/GameController.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/IContainerShape.h"
#include "gameplay/screens/IPopupLevelWin.h"
#include "gameplay/screens/IScreenInGame.h"
#include "gameplay/shapes/VariousButtonShapeController.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace vyr {

namespace {

constexpr int FIRST_STAGE_SHAPE = 1;
constexpr int LAST_STAGE_SHAPE = 6;

}  // namespace

void DailyChallengeController::LocateController() {
    Controllers::Add(this);
    // This second entry, under the interface type, lets code that knows only
    // IDailyChallengeProgress reach the controller.
    Pool::Set<IDailyChallengeProgress>(this);
}

bool DailyChallengeController::IsActive() {
    return Owner().ActiveInHierarchy();
}

// Only logs; StartChallenge makes the same check again for itself before it sets anything up.
void DailyChallengeController::BehaviourStart() {
    if (!IsOfferedToday()) {
        Log::Info("No daily challenge today: the configuration has no row for weekday " +
                  std::to_string(static_cast<int>(DateTime::Now().WeekDay())) + " or no stage");
    }
}

GamePlayGroup* DailyChallengeController::Field() const {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

// Returns a pointer into the registered GameConfig, or null while none is registered. Callers
// borrow it and must not delete it. A non-null result also tells them that Config() can be used.
const DailyChallengeConfig* DailyChallengeController::Challenge() const {
    const GameConfig* config = Pool::Has<GameConfig>() ? Config() : nullptr;
    return config ? &config->dailyChallengeConfig : nullptr;
}

bool DailyChallengeController::IsOfferedToday() const {
    const DailyChallengeConfig* challenge = Challenge();
    return challenge && challenge->IsOfferedToday();
}

void DailyChallengeController::StartChallenge() {
    GamePlayGroup* field = Field();
    const DailyChallengeConfig* challenge = Challenge();
    if (!field || !challenge) return;
    IContainerShape* shapes = Controllers::Get<IContainerShape>();
    // Without a challenge today the player still gets a game: shape 0 and a normal new game, with
    // the challenge progress left as it was.
    if (!IsOfferedToday()) {
        Log::Warning("The daily challenge has no row or no stage for today: a normal game starts");
        if (shapes) shapes->SetupBottomShape(0);
        field->SetNewGame(false);
        return;
    }
    // Clears the mark of an earlier run; otherwise HandleDailyChallengeCompleted would return at
    // once and this run could never end.
    m_Completed = false;
    field->SetCurrentDailyChallengeLevel(0);
    field->SetCurrentDailyChallengeFruitMerged(0);
    DrawStageShapes(*field, challenge->GetDailyChallengeLevelCount());
    // The order matters: the target is worked out from the stage number set above, and the display
    // then reads that target from the field.
    GetCurrentDailyChallengeFruit();
    UpdateDailyChallengeDisplay();
    if (shapes) shapes->SetupBottomShape(field->listDailyChallengeBottomShapes.front());
    field->SetNewGame(false);
    // CountMerge ignores merges while this flag is down, so a stage can progress only once it is
    // set.
    field->SetIsDailyChallenge(true);
    field->ChangeCameraSizeByAspecratio(true);
}

// Draws one shape per stage from 1 to 6, drawing again whenever a shape is already in the list.
// For three stages, draws of 4, 2, 4 and 5 keep 4, 2 and 5, since the second 4 is rejected. The
// list is cleared first, so no shape of an earlier run remains.
void DailyChallengeController::DrawStageShapes(GamePlayGroup& field, int stages) const {
    // The configuration holds at most six stages, so a distinct shape is always left.
    stages = std::min(stages, LAST_STAGE_SHAPE - FIRST_STAGE_SHAPE + 1);
    std::vector<int>& list = field.listDailyChallengeBottomShapes;
    list.clear();
    for (int stage = 0; stage < stages; ++stage) {
        int shape = Random::Range(FIRST_STAGE_SHAPE, LAST_STAGE_SHAPE + 1);
        while (std::find(list.begin(), list.end(), shape) != list.end()) {
            shape = Random::Range(FIRST_STAGE_SHAPE, LAST_STAGE_SHAPE + 1);
        }
        list.push_back(shape);
    }
    // Entry i belongs to stage i, so sorting makes the shape numbers rise from stage to stage: 4,
    // 2, 5 becomes 2, 4, 5.
    std::sort(list.begin(), list.end());
}

// Returns nothing despite its name: it stores the target fruit of the current stage on the field.
// It must run again after each stage change, before the display is updated.
void DailyChallengeController::GetCurrentDailyChallengeFruit() {
    GamePlayGroup* field = Field();
    const DailyChallengeConfig* challenge = Challenge();
    if (!field || !challenge) return;
    const GameConfig* config = Config();
    const int fruits = config->themeConfig
                           ? static_cast<int>(config->themeConfig->themeDatas.size())
                           : static_cast<int>(TypeFruit::T11);
    const int target =
        challenge->GetCurrentDailyChallengeTargetFruit(field->CurrentDailyChallengeLevel());
    // Keeps the target within the chain: with 11 fruits a target of 13 becomes 11, and 0 becomes
    // 1. The inner max keeps the upper bound at 1 or more for an empty theme, because std::clamp
    // is undefined when its upper bound lies below its lower one.
    field->SetCurrentDailyChallengeFruitTarget(std::clamp(target, 1, std::max(1, fruits)));
}

void DailyChallengeController::UpdateDailyChallengeDisplay() {
    GamePlayGroup* field = Field();
    const DailyChallengeConfig* challenge = Challenge();
    IScreenInGame* screen = field ? field->ScreenInGame() : nullptr;
    if (!screen || !challenge) return;
    // The icon is the target's own: entry type - 1 of the theme's chain.
    screen->UpdateDailyChallengeDisplay(
        challenge->GetCurrentDailyChallengeTarget(field->CurrentDailyChallengeLevel()),
        field->CurrentDailyChallengeFruitMerged(), field->CurrentDailyChallengeFruitTarget() - 1);
}

// False when the field or the configuration is absent, so a missing goal never counts as reached.
bool DailyChallengeController::IsDailyChallengeLevelCompleted() const {
    const GamePlayGroup* field = Field();
    const DailyChallengeConfig* challenge = Challenge();
    return field && challenge &&
           field->CurrentDailyChallengeFruitMerged() >=
               challenge->GetCurrentDailyChallengeTarget(field->CurrentDailyChallengeLevel());
}

void DailyChallengeController::CountMerge(TypeFruit fruitType) {
    GamePlayGroup* field = Field();
    const DailyChallengeConfig* challenge = Challenge();
    if (!field || !challenge || !field->IsDailyChallenge()) return;
    // Works the target out afresh before comparing, so the merge is judged against the current
    // configuration and theme rather than a stored value.
    GetCurrentDailyChallengeFruit();
    if (static_cast<int>(fruitType) != field->CurrentDailyChallengeFruitTarget()) return;
    field->SetCurrentDailyChallengeFruitMerged(field->CurrentDailyChallengeFruitMerged() + 1);
    UpdateDailyChallengeDisplay();
    // With a goal of 3, the first two matching merges stop here with counts 1 and 2, and the third
    // goes on.
    if (!IsDailyChallengeLevelCompleted()) return;
    // Asked with the stage just finished, before the stage number is raised.
    if (challenge->CheckDailyChallengeCompleted(field->CurrentDailyChallengeLevel())) {
        HandleDailyChallengeCompleted();
        return;
    }
    // The count restarts at 0 for the next stage, before the display below reads it.
    field->SetCurrentDailyChallengeFruitMerged(0);
    field->SetCurrentDailyChallengeLevel(field->CurrentDailyChallengeLevel() + 1);
    const std::vector<int>& shapes = field->listDailyChallengeBottomShapes;
    const auto stage = static_cast<std::size_t>(field->CurrentDailyChallengeLevel());
    // The list may be shorter than the number of stages, as it holds at most six shapes; a stage
    // beyond its end keeps the present container.
    if (auto* controller = Controllers::Get<VariousButtonShapeController>();
        controller && stage < shapes.size()) {
        controller->ChangeBottomShape(shapes[stage]);
    }
    GetCurrentDailyChallengeFruit();
    UpdateDailyChallengeDisplay();
}

void DailyChallengeController::HandleDailyChallengeCompleted() {
    GamePlayGroup* field = Field();
    const DailyChallengeConfig* challenge = Challenge();
    if (m_Completed || !field || !challenge) return;
    // Set before the calls below, so that if one of them leads back here the reward is not given
    // twice.
    m_Completed = true;
    // Lowering the flag stops CountMerge from counting merges that still happen after the win.
    field->SetIsDailyChallenge(false);
    if (PlayerSecret* player = PlayerData()) player->SaveTimeDailyChallengeCompleted();
    // Credited here, with the completion: the save below stores both or neither.
    if (IPopupLevelWin* popup =
            Pool::Has<IPopupLevelWin>() ? Pool::Get<IPopupLevelWin>() : nullptr) {
        popup->ShowDailyChallengeReward(challenge->rewardType,
                                        challenge->GetCurrentDailyChallengeReward());
    } else {
        Log::Warning("No level-win popup: the daily challenge's reward is not paid");
    }
    // The challenge is over and won: no danger line behind the reward, no board kept.
    if (GameController* flow = Controllers::Get<GameController>()) flow->OnGameOver(true);
}

}  // namespace vyr
