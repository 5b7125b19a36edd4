#pragma once

#include <string_view>
#include <vector>

#include "config/TypeFruit.h"
#include "gameplay/screens/IScreenInGame.h"
#include "platform/tween/Sequence.h"
#include "ui/ScreenUI.h"

namespace vyr {

class BaseHelper;
class Button;
class ICurrencyGroup;
class Image;
class Label;
class SceneObject;
class SkeletonAnimation;
class SpriteRenderer;
struct ComboConfigData;

/// The heads-up display over the play field: current and best score, the next fruit, the
/// theme's evolution strip, the four helper buttons, the daily-challenge panel, the combo
/// banner with its light burst, the pick-a-fruit prompt and the menu button. The only screen
/// that does not pause the game: the play field runs while this screen is in front. Shows
/// what the gameplay pushes into it; its own state is the next fruit's type. Registered in
/// `Pool` under its type and under `IScreenInGame`. Main thread only.
class ScreenInGame : public ScreenUI, public IScreenInGame {
public:
    /// Developer buttons: raise "GamePlay.LEVEL_WIN" / "GamePlay.LEVEL_LOSE". Hidden outside
    /// development builds.
    Button* btnLevelWin = nullptr;
    Button* btnLevelLose = nullptr;
    /// The evolution strip: image i shows fruit i of the current theme.
    std::vector<Image*> fruitMergeTutIcons;
    Image* imageNextFruit = nullptr;
    /// The fruit handed to the player next; `T0` while none is chosen.
    TypeFruit typeNextFruit = TypeFruit::T0;
    /// A currency display on the screen (the hammers won by large merges fly into it).
    ICurrencyGroup* claimCurrencyGroup = nullptr;
    /// Opens the in-game menu.
    Button* btnMenu = nullptr;
    /// The helper buttons Bomb, Clear, Upgrade and Shake, each with a `BaseHelper` on its
    /// object.
    Button* explosiveHelper = nullptr;
    Button* clearHelper = nullptr;
    Button* upgradeHelper = nullptr;
    Button* shakeHelper = nullptr;
    Label* scoreTarget = nullptr;
    /// The pick-a-fruit prompt and the dim overlay while a fruit is picked.
    Label* selectFruitHelperText = nullptr;
    Image* selectFruitHelperBlackPanel = nullptr;
    /// Shown with the prompt: how to back out of the pick.
    Label* cancelPickHint = nullptr;
    Label* currentScore = nullptr;
    Label* bestScore = nullptr;
    /// The score display of a normal game and the daily-challenge display.
    SceneObject* scoreObj = nullptr;
    SceneObject* challengeGoalObj = nullptr;
    Label* challengeGoalText = nullptr;
    Label* dailyChallengeCurrentMergedText = nullptr;
    Image* dailyChallengeCurrentFruitIcon = nullptr;
    /// The combo banner (a world sprite) and its light burst.
    SpriteRenderer* comboTextInGame = nullptr;
    SkeletonAnimation* comboBoneEffect = nullptr;
    /// The banner's running animation.
    Sequence sequenceComboText;

    bool IS_PAUSE_GAME() const override { return false; }
    /// Registers under its type and under `IScreenInGame`.
    void LocateScreen() override;
    /// ScreenUI::Show, then the evolution strip and the helper buttons refreshed.
    void Show() override;

    /// Binds the developer buttons (hidden outside development) and the menu button.
    void Awake() override;
    /// Clears the `IScreenInGame` entry it holds.
    void OnDestroy() override;

    /// A normal game: the score shown, the challenge panel, pick overlay, prompt, banner and
    /// light burst hidden.
    void SetNewGame();
    /// As SetNewGame, with the challenge panel instead of the score.
    void SetNewDailyChallenge();
    /// Image i of the strip shows fruit i of the current theme at its native size.
    void UpdateMergeFruitTutorial();
    /// The next-fruit box shows the next fruit in the current theme.
    void ShowNextFruitIcon();
    /// After a theme change: the strip and the next-fruit box in the new theme.
    void UpdateThemeIcons();
    /// Every helper's count reloaded and shown.
    void UpdateHelperUI();
    /// While the container changes shape: all helper buttons off (without their icon
    /// change); afterwards: as UpdateStatusHelper.
    void DisableButtonForChangeShape();
    void EnableButtonForChangeShape();
    /// "Goal: n", the merges so far, and the icon of fruit `currentFruitIndex` (0-based) of
    /// the current theme.
    void UpdateDailyChallengeDisplay(int challengeGoal, int currentMerged,
                                     int currentFruitIndex) override;
    /// Whether the pick overlay is up (active and enabled): helpers and the menu do nothing.
    bool IsPickPanelShown() const;
    /// The four helper components in the order Bomb, Clear, Upgrade, Shake (missing ones left
    /// out).
    std::vector<BaseHelper*> Helpers() const;

    // IScreenInGame
    void UpdateScore() override;
    void SetNextFruit() override;
    TypeFruit TypeNextFruit() const override { return typeNextFruit; }
    void SetTypeNextFruit(TypeFruit type) override { typeNextFruit = type; }
    void SetTextCombo() override;
    void SetTextCombo(const ComboConfigData& dataCombo) override;
    void UpdateStatusHelper() override;
    void DisableAllHelper() override;
    void EnableScreenHelperSelectText(bool status, std::string_view helperText) override;
    void SetSelectFruitHelperPanelActive(bool active) override;
    void SpawnClaimEffectFromWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                      float delay) override;
    /// The menu button's action (the touch control calls it for Escape): `Show()` on the
    /// in-game menu when one is in the scene, unless a fruit is being picked.
    void OpenMenu() override;

private:
    void HideCombo();
};

}  // namespace vyr
