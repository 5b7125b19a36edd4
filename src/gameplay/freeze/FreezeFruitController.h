#pragma once

#include <string_view>

#include "framework/EventInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

class GamePlayGroup;
struct FreezeFruitConfig;

/// Frozen fruits: while the feature is on (`Game::isFruitFreeze`), the configuration has a
/// usable record and the player's survival level is above 0, every fruit handed to the player
/// may freeze one fruit ("GAMEPLAY_CHECK_FREEZE_FRUIT"): the board's unfrozen fruits of the
/// configured smallest type or larger, or the fruit in hand. The chance grows by its step
/// after every spawn that froze nothing and falls back to the start after a freeze; nothing
/// new freezes while more than `maxFruitFreeze` are frozen. The ice-break event
/// ("GAMEPLAY_ICE_BREAK_HELPER_USE") thaws about half of the ice; a merge thaws its
/// neighbours (the fruit's own rule).
///
/// Scene building: a controller under the event bus (`Controllers::Get<FreezeFruitController>`).
/// Main thread only.
class FreezeFruitController : public _BaseBehaviour, public IController, public IEventListener {
public:
    /// The chance that the next spawn freezes a fruit; the first new game sets the start rate.
    float currentRate = 0.2f;

    /// The player's survival level is above 0.
    bool levelCanFreeFruit() const;

    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// `currentRate` = the configured start rate.
    void ResetRateFreeze();
    /// One spawn's chance to freeze a fruit (see above).
    void CheckFreezeFruit();
    /// Thaws the frozen fruits at even positions of the frozen ones (in board order) and the
    /// last one: 1, 2, 2, 3, 3 of 1 to 5 frozen fruits.
    void UsingHelperBreakIce();

private:
    bool Enabled() const;
    const FreezeFruitConfig& Settings() const;
    GamePlayGroup* Field() const;
};

}  // namespace vyr
