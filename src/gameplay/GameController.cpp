/*
 * Steers the game between its states: events arrive in OnEventRaise, which picks the front screen
 * through SetGameState and starts or ends a game on the board, the save and the tracking.
 * BehaviourStart raises the first NEW_GAME; LEVEL_LOSE leads to a continue offer, while LEVEL_WIN
 * and LEVEL_GAME_OVER both end in OnGameOver. Beside that flow it counts levels and helper uses in
 * the player's record and pushes a named analytics event when a count is on a milestone list.
 * Board, save and analytics are looked up at each use and skipped when absent.
 */
#include "gameplay/GameController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "config/GameConfig.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/BoardSave.h"
#include "gameplay/ConfettiGroup.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/IContainerShape.h"
#include "gameplay/screens/IPopupContinue.h"
#include "gameplay/screens/IPopupLevelLose.h"
#include "gameplay/screens/IScreenInGame.h"
#include "gameplay/screens/IScreenLevelWin.h"
#include "gameplay/tracking/LevelEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/IGameAnalytics.h"

namespace vyr {

namespace {

// The value stays 64 bits wide for the comparison; narrowed to int, a huge count could match a
// wrong entry.
bool Contains(const std::vector<int>& list, long long value) {
    return std::any_of(list.begin(), list.end(), [value](int v) { return v == value; });
}

/// `value` + 1, staying at the largest int instead of overflowing (a tampered record).
int32_t Next(int32_t value) {
    return value < std::numeric_limits<int32_t>::max() ? value + 1 : value;
}

/// The count carried by "Service.PUSH_SHOW_INTER": a 64-bit integer, or a plain int from a
/// caller that boxed one.
std::optional<long long> InterCount(const EventParam& param) {
    if (const int64_t* count = EventParam::As<int64_t>(param.p0)) return *count;
    if (const int* count = EventParam::As<int>(param.p0)) return *count;
    return std::nullopt;
}

}  // namespace

void GameController::LocateController() {
    Controllers::Add(this);
}

bool GameController::IsActive() {
    return Owner().ActiveInHierarchy();
}

void GameController::Awake() {
    Input::SetMultiTouchEnabled(false);
}

void GameController::BehaviourStart() {
    // The lists are read before NEW_GAME goes out, because starting a game checks its level
    // against them.
    ReadMilestoneLists();
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void GameController::ReadMilestoneLists() {
    const IGameAnalytics* analytics = Services<IGameAnalytics>();
    const AdjustAnalyticEventConfig* events = analytics ? analytics->AdjustEventConfig() : nullptr;
    // Without an event config the lists keep what they hold; round levels do not depend on them
    // and still get their named event.
    if (!events) return;
    m_ListLevelAdjust = events->GetListPlayLevel();
    m_ListLevelFirstTimeAdjust = events->GetListPlayLevelFirstTime();
    ListEventInterAdjust = events->GetListInter();
    m_ListHelperClearAdjust = events->GetListHelperClear();
    m_ListRewardHelper1Adjust = events->GetListRewardHelper1();
    m_ListRewardHelper2Adjust = events->GetListRewardHelper2();
    m_ListRewardHelperRainbowAdjust = events->GetListRewardHelperRainbow();
}

void GameController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    using GamePlay = EventList::GamePlay;
    using Adjust = EventList::Event_Adjust;
    if (gameEvent == GamePlay::NEW_GAME) {
        OnNewGameEvent();
    } else if (gameEvent == GamePlay::LOAD_GAME) {
        SetGameState<IScreenInGame>("in-game screen");
        OnNewGame(true);
    } else if (gameEvent == GamePlay::DAILY_CHALLENGE) {
        SetGameState<IScreenInGame>("in-game screen");
        OnStartDailyChallenge();
    } else if (gameEvent == GamePlay::LEVEL_LOSE) {
        OnLevelLose();
    } else if (gameEvent == GamePlay::LEVEL_WIN) {
        OnLevelWin();
    } else if (gameEvent == GamePlay::LEVEL_GAME_OVER) {
        OnLevelGameOver();
    } else if (gameEvent == Adjust::START_NEW_LEVEL_NON_RESTART) {
        PushPlayLevelEvent();
    } else if (gameEvent == Adjust::USE_HELPER_CLEAR) {
        PushEventHelperClear();
    } else if (gameEvent == Adjust::USE_REWARD_HELPER_1) {
        PushEventRewardHelper1();
    } else if (gameEvent == Adjust::USE_REWARD_HELPER_2) {
        PushEventRewardHelper2();
    } else if (gameEvent == Adjust::USE_REWARD_HELPER_RAINBOW) {
        PushEventRewardHelperRainbow();
    } else if (gameEvent == EventList::Service::PUSH_SHOW_INTER) {
        OnPushShowInter(param);
    }
    // "GamePlay.LEVEL_SKIP" and "GamePlay.APPLY_AB_TEST" are recognised and change nothing.
}

// The selected theme is put in force before OnNewGame sets up the board, since new fruits are made
// from config->themeConfig. Without a player record the theme already in the config stays.
void GameController::OnNewGameEvent() {
    PlayerSecret* player = PlayerData();
    GameConfig* config = Config();
    if (player) {
        player->EquipTheme(player->themeSelected);
        if (config) config->themeConfig = config->GetCurrentThemeConfig(player->themeSelected);
    }
    SetGameState<IScreenInGame>("in-game screen");
    OnNewGame(false);
}

// A loss only opens the continue offer. The game is closed by LEVEL_GAME_OVER, so the board save
// and the analytics are not touched here.
void GameController::OnLevelLose() {
    GamePlayGroup* field = Field();
    // A loss reported again while the continue offer is in front is the same loss.
    if (!field || field->IsFront<IPopupContinue>()) return;
    SetGameState<IPopupContinue>("continue popup");
}

void GameController::OnLevelWin() {
    SetGameState<IScreenLevelWin>("level-win screen");
    OnGameOver(true);
    if (Pool::Has<ConfettiGroup>()) {
        if (ConfettiGroup* confetti = Pool::Get<ConfettiGroup>()) confetti->ShowConfetti();
    }
}

void GameController::OnLevelGameOver() {
    SetGameState<IPopupLevelLose>("level-lose popup");
    OnGameOver(false);
}

void GameController::OnPushShowInter(const EventParam& param) {
    // A payload that is neither of the two integer types is dropped without an event.
    if (std::optional<long long> count = InterCount(param)) {
        PushMilestone("inter_", *count, ListEventInterAdjust);
    }
}

// The order counts: the container is reset and the save is told of the new game before SetNewGame
// runs, so a shape installed by a restore is not overwritten by the plain one.
void GameController::OnNewGame(bool loadData) {
    Game()->SetTimeStartLevel();
    PushPlayLevelEvent();
    // Every game starts in the plain container; a restore installs the saved one.
    if (IContainerShape* shapes = Controllers::Get<IContainerShape>()) shapes->SetupBottomShape(0);
    if (BoardSave* boardSave = Controllers::Get<BoardSave>()) boardSave->OnNewGame(false);
    if (GamePlayGroup* field = Field()) field->SetNewGame(loadData);
}

// Unlike OnNewGame, this pushes no play-level event and does not reset the container shape.
void GameController::OnStartDailyChallenge() {
    Game()->SetTimeStartLevel();
    if (BoardSave* boardSave = Controllers::Get<BoardSave>()) boardSave->OnNewGame(true);
    if (GamePlayGroup* field = Field()) field->SetNewDailyChallenge();
}

// For callers that do not know the result: the field is asked, and a missing field counts as a
// loss.
void GameController::OnGameOver() {
    GamePlayGroup* field = Field();
    OnGameOver(field && field->IsWin());
}

void GameController::OnGameOver(bool isWin) {
    Game()->SetTimeEndLevel();
    // A finished game is not offered for resuming; the cleared board is stored with this save.
    if (BoardSave* boardSave = Controllers::Get<BoardSave>()) boardSave->OnGameOver();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::GameOver(isWin));
    }
}

// A currentLevelSurvival of 4 means level 5. If levelFirstTime is still 4, the level is new:
// levelFirstTime becomes 5, the count of plays restarts at 1 and the first-time events go out.
// Starting again at the same level skips that block and raises the count to 2. The record is
// updated, and its save requested, even without analytics.
void GameController::PushPlayLevelEvent() {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    IGameAnalytics* analytics = Services<IGameAnalytics>();
    player->countPlayLevel = Next(player->countPlayLevel);
    player->levelTracking = Next(player->currentLevelSurvival);
    const int level = player->levelTracking;
    if (level != player->levelFirstTime) {
        player->levelFirstTime = level;
        player->countPlayLevel = 1;
        player->sessionStartLevel = player->session;
        if (analytics) analytics->PushEvent(tracking::PlayLevelFirstTime{});
        PushMilestone("play_level_first_time_", level, m_ListLevelFirstTimeAdjust);
        if (analytics) analytics->SetUserProperty("Level", std::to_string(level));
    }
    if (analytics) analytics->PushEvent(tracking::PlayLevel{});
    if (IsRoundLevel(level) || Contains(m_ListLevelAdjust, level)) {
        PushNamedEvent("play_level_" + std::to_string(level));
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// True when only the leading digit is non-zero: 7, 40 and 300 pass, while 310 fails because 310 %
// 100 is 10. The loop tests a quotient, so power never exceeds level and cannot overflow.
bool GameController::IsRoundLevel(int level) {
    if (level <= 0) return false;
    int power = 1;
    while (level / power >= 10) power *= 10;
    return level % power == 0;
}

// The count sits in the player's record, not on the board, so a new game does not restart it here.
// The three reward-helper methods below work the same way.
void GameController::PushEventHelperClear() {
    if (PlayerSecret* player = PlayerData()) {
        player->numberUseClearHelper = Next(player->numberUseClearHelper);
        PushMilestone("use_helper_clear_", player->numberUseClearHelper, m_ListHelperClearAdjust);
    }
}

void GameController::PushEventRewardHelper1() {
    if (PlayerSecret* player = PlayerData()) {
        player->numberUseRewardHelper1 = Next(player->numberUseRewardHelper1);
        PushMilestone("use_reward_helper1_", player->numberUseRewardHelper1,
                      m_ListRewardHelper1Adjust);
    }
}

void GameController::PushEventRewardHelper2() {
    if (PlayerSecret* player = PlayerData()) {
        player->numberUseRewardHelper2 = Next(player->numberUseRewardHelper2);
        PushMilestone("use_reward_helper2_", player->numberUseRewardHelper2,
                      m_ListRewardHelper2Adjust);
    }
}

void GameController::PushEventRewardHelperRainbow() {
    if (PlayerSecret* player = PlayerData()) {
        player->numberUseRewardHelperRainbow = Next(player->numberUseRewardHelperRainbow);
        PushMilestone("use_helper_rainbow_fruit_", player->numberUseRewardHelperRainbow,
                      m_ListRewardHelperRainbowAdjust);
    }
}

// Fires on an exact match only: with 5 and 10 listed, an "inter_" count of 5 sends "inter_5" and 6
// sends nothing. A count that jumps over an entry does not trigger it later.
void GameController::PushMilestone(std::string_view prefix, long long value,
                                   const std::vector<int>& milestones) {
    if (Contains(milestones, value)) PushNamedEvent(std::string(prefix) + std::to_string(value));
}

void GameController::PushNamedEvent(std::string_view name) {
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        // The number is part of the event's name, so the value is a constant 1 and the parameters
        // stay empty.
        analytics->PushEvent(name, 1.0f, AnalyticParams{});
    }
}

// The template's body sits in this .cpp, so calls from elsewhere cannot instantiate it. Marker is
// a screen interface; the dynamic_cast crosses from it to the Component side of the same object
// and gives null if there is none.
template <class Marker>
void GameController::SetGameState(std::string_view screenName) {
    GamePlayGroup* field = Field();
    if (!field) return;
    Component* screen = nullptr;
    if (Pool::Has<Marker>()) screen = dynamic_cast<Component*>(Pool::Get<Marker>());
    // Second try, for a screen that the scene holds but the pool did not supply.
    if (!screen) screen = dynamic_cast<Component*>(GetScene().FindObjectOfType<Marker>(true));
    if (!screen) {
        // The UI puts its own screen in front then; the game flow goes on without it.
        field->WarnOnce(std::string("gameflow:") + std::string(screenName),
                        "GameController: no " + std::string(screenName) +
                            " in the scene; the front screen is left to the UI");
        return;
    }
    field->GameState = screen;
}

// Has is asked before the field is fetched, so the result is null while none is registered, and
// callers must check it.
GamePlayGroup* GameController::Field() const {
    return Pool::Has<GamePlayGroup>() ? GamePlay() : nullptr;
}

}  // namespace vyr
