#pragma once

#include <string_view>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

/// Turns the gameplay's level events into screen changes: a new, loaded or daily-challenge
/// game shows the in-game screen (and may offer the rapid boost), a loss opens the continue
/// popup once, a game over the game-over popup, a win the win screen or the first-time helper
/// popups of levels 2 and 3. A controller of the event bus.
class UIController : public _BaseBehaviour,
                     public IController,
                     public IEventListener,
                     public IEventAwake,
                     public IEventStart {
public:
    void LocateController() override;
    /// Whether its object is active.
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

    /// Shows the rapid-boost offer when the feature is on, the board is empty, the tutorial has
    /// been seen and the survival level is above 1.
    void CheckShowRapidBoost();
    /// Level 2: the change-helper popup; level 3: the bomb-helper popup; otherwise the win
    /// screen.
    void OnShowWinScreen();

private:
    void OnLevelLose();
};

}  // namespace vyr
