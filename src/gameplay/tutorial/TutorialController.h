#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/EventInterfaces.h"
#include "framework/EventYieldWait.h"
#include "framework/_BaseBehaviour.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Object.h"

namespace vyr {

class SceneObject;

/// The first-play tutorial: two hint overlays, the first (how to drop) until the player's
/// first merge, the second (merging) after it for two seconds of real time with the game in
/// front (not behind the card of the new fruit that merge made); at the second the player
/// record's `wasShowTutorial` is set for good and saved.
///
/// It runs at a normal game (new or resumed) of a player who has not seen it, and only then:
/// a new game also lays the prepared starting board (`GameConfig::tutorialConfig`), except the
/// game the program opens with while a board is kept for resuming (the starting fruits would
/// replace it before any drop). A game
/// started again before the first merge shows it again from the first overlay; a daily
/// challenge stops it (its merges do not count) until the next normal game.
///
/// Scene building: a controller under the event bus, after the game flow (which clears the
/// board before the starting fruits are laid) and the user interface controller; the scene
/// gives it the two overlay objects. Main thread only.
class TutorialController : public _BaseBehaviour, public IController, public IEventListener {
public:
    /// Overlay steps as the automation door reports them.
    enum class Step { None = 0, Drop = 1, Merge = 2 };

    /// Seconds of real time the second overlay stays.
    static constexpr float STEP_2_SECONDS = 2.0f;

    /// Pending event waiters by event name; a waiter is released and removed when its event
    /// is raised.
    std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;
    WeakRef<SceneObject> tutorialStep1;
    WeakRef<SceneObject> tutorialStep2;

    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// A new waiter for `gameEvent`, replacing an earlier one for the same name (which then
    /// waits for ever).
    std::shared_ptr<EventYieldWait> WaitForEvent(std::string_view gameEvent);
    /// The tutorial routine: step 1 until "GAMEPLAY_TUTORIAL_STEP_1", then the flag, step 2
    /// for `STEP_2_SECONDS` of real time with the game in front.
    Routine IEnumTemplateTutorial();
    /// The overlay shown now.
    Step CurrentStep() const;

private:
    void OnGameStarted(std::string_view gameEvent);
    void StartTutorial(bool layStartingBoard);
    void StopTutorial();
    void ReleaseWaiter(std::string_view gameEvent);
    static void Show(const WeakRef<SceneObject>& overlay, bool show);
    void OnStep1Done();

    RoutineId m_Routine = 0;
    /// A game has started in this run (the first one is opened by the program itself).
    bool m_GameSeen = false;
};

}  // namespace vyr
