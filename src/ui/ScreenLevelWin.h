#pragma once

#include "gameplay/screens/IScreenLevelWin.h"
#include "ui/ScreenUI.h"

namespace vyr {

class Button;

/// The level-won screen. Its one-shot "next" button pushes "click_btn_next" and starts a new
/// game, after an interstitial unless the first level blocks ads. Whenever it appears the
/// pick-a-fruit overlay and camera of a helper are switched off. Registered under
/// `IScreenLevelWin` too (`GamePlayGroup::IsWin`). Main thread only.
class ScreenLevelWin : public ScreenUI, public IScreenLevelWin {
public:
    Button* btnNext = nullptr;

    /// Makes `btnNext` one-shot and binds it.
    void Awake() override;
    /// The helper's pick overlay and camera off.
    void OnEnable() override;
    /// Registers under its type and under `IScreenLevelWin`.
    void LocateScreen() override;
    void OnDestroy() override;

    /// "next": the event, then the interstitial (when allowed) and "GamePlay.NEW_GAME".
    void OnNextClick();
};

}  // namespace vyr
