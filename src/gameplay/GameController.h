#pragma once

#include <string_view>
#include <vector>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

class GamePlayGroup;

/// The game flow: turns the named game events into the start and end of games. It starts a
/// normal game on "GamePlay.NEW_GAME", a restored one on "GamePlay.LOAD_GAME" and a daily
/// challenge on "GamePlay.DAILY_CHALLENGE", records the start and end times of a game, moves
/// the front-screen marker `GamePlayGroup::GameState` when a game is lost, won or over, and
/// reports the play-level and helper milestones to the analytics services. It raises
/// "GamePlay.NEW_GAME" itself at the bus's start phase, so a game is set up as soon as the
/// application runs. The user interface reacts to the same events beside it.
///
/// Scene building: a controller under the event bus, after the data controller and the
/// services hub. The screens it puts in front are the components the UI registers in `Pool`
/// under `IScreenInGame`, `IPopupContinue`, `IPopupLevelLose` and `IScreenLevelWin` (one not
/// registered is looked for in the scene, inactive objects included). The board's snapshot
/// and restore go through the `BoardSave` controller, told of every start and end of a game.
/// Main thread only.
class GameController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart {
public:
    /// Milestones for which a named attribution event is sent, taken at the start phase from
    /// the services' attribution-event configuration (empty when there is none): play counts
    /// of levels ("play_level_{n}", besides the round levels), first plays ("play_level_first_
    /// time_{n}"), uses of the Clear helper and of the three rewarded helpers, interstitials
    /// shown ("inter_{n}").
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> m_ListHelperClearAdjust;
    std::vector<int> m_ListRewardHelper1Adjust;
    std::vector<int> m_ListRewardHelper2Adjust;
    std::vector<int> m_ListRewardHelperRainbowAdjust;
    std::vector<int> ListEventInterAdjust;

    /// Registers this controller in `Controllers`.
    void LocateController() override;
    bool IsActive() override;
    /// At creation: multi-touch input is switched off for the application.
    void Awake() override;
    void BehaviourAwake() override {}
    /// Takes the milestone lists, then raises "GamePlay.NEW_GAME".
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Starts a game: the start time, the play-level report, then the play field's new game
    /// (restoring the saved board when `loadData`).
    void OnNewGame(bool loadData);
    /// Starts a daily challenge: the start time; a challenge is not a played level.
    void OnStartDailyChallenge();
    /// Ends the running game: the end time, a save, the "game_over" report (its result read
    /// from the front screen: the level-win screen means won).
    void OnGameOver();
    /// The same with the result given (a completed daily challenge ends won behind its popup).
    void OnGameOver(bool isWin);
    /// Counts a play of the level `currentLevelSurvival` + 1 in the player record and reports
    /// it ("play_level", "play_level_first_time" for a level not played before, the
    /// milestones), then asks for a save.
    void PushPlayLevelEvent();
    /// Count a use of the helper in the player record and report the listed milestones.
    void PushEventHelperClear();
    void PushEventRewardHelper1();
    void PushEventRewardHelper2();
    void PushEventRewardHelperRainbow();

    /// `level` equals its leading digit times a power of ten: 1 ... 9, 10, 20 ... 90, 100, 200 ...
    static bool IsRoundLevel(int level);

private:
    void ReadMilestoneLists();
    void OnNewGameEvent();
    void OnLevelLose();
    void OnLevelWin();
    void OnLevelGameOver();
    void OnPushShowInter(const EventParam& param);
    /// Puts the screen registered as (or found implementing) `Marker` in front.
    template <class Marker>
    void SetGameState(std::string_view screenName);
    /// Pushes "{prefix}{value}" when `value` is in `milestones`.
    void PushMilestone(std::string_view prefix, long long value,
                       const std::vector<int>& milestones);
    /// A named event with the value 1 and no parameters of its own.
    void PushNamedEvent(std::string_view name);
    GamePlayGroup* Field() const;
};

}  // namespace vyr
