#pragma once

#include <string_view>

#include "config/ComboConfig.h"
#include "config/TypeFruit.h"
#include "platform/core/Vec3.h"

namespace vyr {

/// What the gameplay asks of the in-game screen (the heads-up display over the play field).
/// The screen lives in the UI layer; it implements this interface and registers itself under it
/// when it locates itself (`Pool::Set<IScreenInGame>(this)`), and clears its entry when it is
/// destroyed (`Pool::Set(&typeid(IScreenInGame), nullptr)`).
///
/// "The in-game screen is in front" means `GamePlayGroup::GameState` is the object registered
/// here. Every call comes from the main thread, during updates, physics reports (merges) or
/// tween callbacks; none may destroy the play field or its fruits.
class IScreenInGame {
public:
    virtual ~IScreenInGame() = default;

    /// Shows `GamePlayGroup::currentScore` and "BEST: " with the player's best score, raising the
    /// stored best score first when the current one is higher.
    virtual void UpdateScore() = 0;

    /// Chooses the next fruit (`GamePlayGroup::GetNextTFAdjustment()`, with the screen's own
    /// first-fruits rule), shows it in the preview and appends it to
    /// `GamePlayGroup::listFruitWasSpawn`.
    virtual void SetNextFruit() = 0;
    /// The fruit handed to the player next; `T0` while none is chosen.
    virtual TypeFruit TypeNextFruit() const = 0;
    /// The gameplay sets it back to `T0` at every new game.
    virtual void SetTypeNextFruit(TypeFruit type) = 0;

    /// The combo banner for `GamePlayGroup::comboCount`: shown for rows whose `multiply` is
    /// above 1, hidden otherwise.
    virtual void SetTextCombo() = 0;
    /// The combo banner of the given row, restarted from its first frame. The row is only valid
    /// during the call.
    virtual void SetTextCombo(const ComboConfigData& dataCombo) = 0;

    /// Refreshes the four helper buttons (enabled while the board holds a fruit and no pick is
    /// pending; while one is, only the armed helper, which cancels it) and their counts.
    virtual void UpdateStatusHelper() = 0;
    /// Switches all helper buttons off at once (rapid boost, shake).
    virtual void DisableAllHelper() = 0;
    /// Shows (status true) or hides the pick-a-fruit prompt; a non-empty text replaces the
    /// prompt's text, an empty one keeps it.
    virtual void EnableScreenHelperSelectText(bool status, std::string_view helperText) = 0;
    /// Shows or hides the dim panel laid over the game while a fruit is picked for a helper.
    virtual void SetSelectFruitHelperPanelActive(bool active) = 0;

    /// The screen's currency display plays its claim effect: `addAmount` flies from the world
    /// point `worldPos` (world units) to the counter, which then shows `endAmount`; `delay` in
    /// seconds of game time.
    virtual void SpawnClaimEffectFromWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                              float delay) = 0;

    /// What the menu button does (Escape on a desktop): opens the in-game menu unless a fruit
    /// is being picked for a helper.
    virtual void OpenMenu() = 0;
    /// The daily-challenge panel: "Goal: n", the merges so far, and the icon of fruit entry
    /// `currentFruitIndex` (0-based) of the current theme.
    virtual void UpdateDailyChallengeDisplay(int challengeGoal, int currentMerged,
                                             int currentFruitIndex) = 0;
};

}  // namespace vyr
