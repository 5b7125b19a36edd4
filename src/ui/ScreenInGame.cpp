/*
 * Turns the play field's state into what the player sees during a game. Each refresh reads the
 * field, the theme and the player data from the pool at the time of the call and leaves the
 * display as it is when one it needs is absent. The helper buttons depend on the field's flags: a
 * shape change freezes them, a pick leaves only the armed one pressable, and otherwise they follow
 * whether any fruit lies in the container. The next fruit is chosen, recorded and drawn in one
 * step, and the combo banner replays from the start on every call.
 */
#include "ui/ScreenInGame.h"
#include "ui/NumberFormatter.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "art/ComboBannerArt.h"
#include "art/LightBurstArt.h"
#include "config/GameConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/GameplayTemplates.h"
#include "persistence/PlayerSecret.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Application.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/BaseHelper.h"
#include "ui/ICurrencyGroup.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

// Null when no play field is registered; callers then leave the display untouched.
GamePlayGroup* Field() {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

// The theme in force, or null before the configuration is loaded.
std::shared_ptr<const ThemeConfig> CurrentTheme() {
    if (!Pool::Has<GameConfig>()) return nullptr;
    GameConfig* config = Pool::Get<GameConfig>();
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (!config || !player) return nullptr;
    return config->GetCurrentThemeConfig(player->themeSelected);
}

// The icon of entry `index` of the theme's fruit list, or nothing when the list is shorter.
const Picture* FruitIconAt(const ThemeConfig* theme, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (!theme || index < 0 || std::size_t(index) >= theme->themeDatas.size()) return nullptr;
    return &theme->themeDatas[std::size_t(index)].fruitIcon;
}

// With `nativeSize` the image is resized to its new sprite; without it the image keeps the size it
// has in the layout, as the daily-challenge icon does.
void ShowIcon(Image* image, const Picture& picture, bool nativeSize) {
    if (!image) return;
    image->sprite = GameplayTemplates::Current().SpriteOf(picture);
    if (nativeSize) image->SetNativeSize();
}

// Works through the helper's canvas group, so a helper without one keeps its touch behaviour.
void LetTouchesThrough(BaseHelper& helper, bool through) {
    if (auto* group = helper.Owner().GetComponent<CanvasGroup>()) group->blocksRaycasts = !through;
}

// Accepts null, since the screen's parts are optional and start out null.
void SetObjectActive(Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}

}  // namespace

void ScreenInGame::LocateScreen() {
    ScreenUI::LocateScreen();
    Pool::Set<IScreenInGame>(this);
}

void ScreenInGame::OnDestroy() {
    // Clears the entry only while it still points here, so a screen registered later is not
    // dropped when this one is destroyed.
    if (Pool::Has<IScreenInGame>() && Pool::Get<IScreenInGame>() == this) {
        Pool::Set(&typeid(IScreenInGame), nullptr);
    }
}

void ScreenInGame::Awake() {
    const bool development = Application::IsDevelopment();
    SetEvent(btnLevelWin, [] { EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN); });
    SetEvent(btnLevelLose, [] { EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE); });
    // A player's build must not carry buttons that win or lose on a tap.
    SetObjectActive(btnLevelWin, development);
    SetObjectActive(btnLevelLose, development);
    SetEvent(btnMenu, [this] { OpenMenu(); });
}

void ScreenInGame::Show() {
    ScreenUI::Show();
    UpdateMergeFruitTutorial();
    UpdateStatusHelper();
}

void ScreenInGame::OpenMenu() {
    // The menu button and the touch control both arrive here, so this one check keeps the menu
    // closed during a pick for both.
    if (IsPickPanelShown()) return;
    if (UIGroup* ui = UIGroup::Find()) {
        if (ScreenUI* menu = ui->FindScreen("PopupSettingInGame")) menu->Show();
    }
}

bool ScreenInGame::IsPickPanelShown() const {
    return selectFruitHelperBlackPanel && selectFruitHelperBlackPanel->IsActiveAndEnabled();
}

void ScreenInGame::UpdateMergeFruitTutorial() {
    const auto theme = CurrentTheme();
    if (!theme) return;
    for (std::size_t i = 0; i < fruitMergeTutIcons.size(); ++i) {
        Image* icon = fruitMergeTutIcons[i];
        // An empty slot is skipped without shifting the rest: image 3 still shows entry 3 when
        // slot 2 is null.
        if (!icon) continue;
        // A strip longer than the theme's chain shows only the fruits the theme has.
        const Picture* picture = FruitIconAt(theme.get(), int(i));
        // With 11 images and 9 theme entries, images 9 and 10 are hidden; they come back once a
        // theme has enough entries.
        icon->Owner().SetActive(picture != nullptr);
        if (picture) ShowIcon(icon, *picture, true);
    }
}

std::vector<BaseHelper*> ScreenInGame::Helpers() const {
    std::vector<BaseHelper*> helpers;
    for (Button* button : {explosiveHelper, clearHelper, upgradeHelper, shakeHelper}) {
        if (!button) continue;
        if (auto* helper = button->Owner().GetComponent<BaseHelper>()) helpers.push_back(helper);
    }
    return helpers;
}

void ScreenInGame::UpdateStatusHelper() {
    GamePlayGroup* field = Field();
    // During a shape change nothing is touched, so buttons switched off by DisableAllHelper stay
    // off. The field must clear its flag before EnableButtonForChangeShape is called, or that call
    // has no effect.
    if (!field || field->inChangeShape) return;
    if (field->inScreenHelperChooseFruit) {
        // Only the armed helper stays pressable: pressing it again cancels the pick. The others
        // let a pick through to the fruits lying behind them at the foot of the container.
        for (BaseHelper* helper : Helpers()) {
            const bool armed = helper->IsArmedPick();
            helper->SetButtonInteractable(armed);
            LetTouchesThrough(*helper, !armed);
        }
        return;
    }
    // With an empty container there is no fruit for a helper to work on, so all of them are off.
    const bool usable = !field->allFruit.empty();
    for (BaseHelper* helper : Helpers()) {
        helper->SetButtonInteractable(usable);
        // Undoes what a pick left behind; without it the helpers that were not armed would go on
        // letting touches through.
        LetTouchesThrough(*helper, false);
    }
    UpdateHelperUI();
}

void ScreenInGame::UpdateHelperUI() {
    for (BaseHelper* helper : Helpers()) helper->UpdateHelperUI();
}

void ScreenInGame::DisableAllHelper() {
    // Goes to the buttons directly instead of through Helpers(), so a button without a BaseHelper
    // is switched off too.
    for (Button* button : {explosiveHelper, clearHelper, upgradeHelper, shakeHelper}) {
        if (button) button->SetInteractable(false);
    }
}

void ScreenInGame::DisableButtonForChangeShape() {
    DisableAllHelper();
}

void ScreenInGame::EnableButtonForChangeShape() {
    UpdateStatusHelper();
}

void ScreenInGame::UpdateScore() {
    GamePlayGroup* field = Field();
    PlayerSecret* player = PlayerData();
    if (!field || !player) return;
    if (currentScore)
        currentScore->SetText(NumberFormatter::MinifySuperCashValue(field->currentScore));
    // Raised before the best label is written, so both labels agree on a new record: best 900 and
    // current 950 show 950 twice. Only the player data in memory changes here.
    if (player->bestScore < field->currentScore) player->bestScore = field->currentScore;
    if (bestScore)
        bestScore->SetText("BEST: " + NumberFormatter::MinifySuperCashValue(player->bestScore));
}

void ScreenInGame::SetNewGame() {
    SetActive(scoreObj, true);
    SetActive(challengeGoalObj, false);
    SetObjectActive(selectFruitHelperBlackPanel, false);
    HideCombo();
    // The empty text hides the prompt and the cancel hint but leaves the label's last wording in
    // place.
    EnableScreenHelperSelectText(false, {});
}

void ScreenInGame::SetNewDailyChallenge() {
    // The shared reset comes first because it shows the score and hides the challenge panel; the
    // two lines after it swap them.
    SetNewGame();
    SetActive(scoreObj, false);
    SetActive(challengeGoalObj, true);
}

void ScreenInGame::EnableScreenHelperSelectText(bool status, std::string_view helperText) {
    SetObjectActive(cancelPickHint, status);
    if (!selectFruitHelperText) return;
    selectFruitHelperText->Owner().SetActive(status);
    // Empty text means keep the current wording, so a caller can hide the prompt without supplying
    // any.
    if (!helperText.empty()) selectFruitHelperText->SetText(std::string(helperText));
}

void ScreenInGame::SetSelectFruitHelperPanelActive(bool active) {
    SetObjectActive(selectFruitHelperBlackPanel, active);
}

void ScreenInGame::UpdateDailyChallengeDisplay(int challengeGoal, int currentMerged,
                                               int currentFruitIndex) {
    if (challengeGoalText) challengeGoalText->SetText("Goal: " + std::to_string(challengeGoal));
    if (dailyChallengeCurrentMergedText) {
        dailyChallengeCurrentMergedText->SetText(std::to_string(currentMerged));
    }
    const auto theme = CurrentTheme();
    // An index outside the theme's list leaves the previous icon standing, while the two texts
    // above are already updated.
    if (const Picture* picture = FruitIconAt(theme.get(), currentFruitIndex)) {
        ShowIcon(dailyChallengeCurrentFruitIcon, *picture, false);
    }
}

void ScreenInGame::SetNextFruit() {
    GamePlayGroup* field = Field();
    if (!field) return;
    // The field is asked even when the tutorial rule below replaces its answer.
    typeNextFruit = field->GetNextTFAdjustment();
    PlayerSecret* player = PlayerData();
    // The first two fruits of a player who has not seen the tutorial are the same mid-sized one.
    if (player && !player->wasShowTutorial &&
        (field->fruitSpawned == 0 || field->fruitSpawned == 1)) {
        typeNextFruit = TypeFruit::T6;
    }
    ShowNextFruitIcon();
    // Appended after the tutorial rule, so the list holds the fruit that is really handed out.
    // SetTypeNextFruit changes the type without adding an entry or redrawing the box.
    field->listFruitWasSpawn.push_back(typeNextFruit);
}

void ScreenInGame::ShowNextFruitIcon() {
    const auto theme = CurrentTheme();
    // Entry type - 1 of the chain; a kind outside the theme's list keeps the last picture.
    const Picture* picture = FruitIconAt(theme.get(), int(typeNextFruit) - 1);
    if (picture && imageNextFruit) {
        imageNextFruit->Owner().SetActive(true);
        ShowIcon(imageNextFruit, *picture, true);
    }
}

void ScreenInGame::UpdateThemeIcons() {
    UpdateMergeFruitTutorial();
    ShowNextFruitIcon();
}

void ScreenInGame::SetTextCombo() {
    GamePlayGroup* field = Field();
    GameConfig* config = Pool::Has<GameConfig>() ? Config() : nullptr;
    const ComboConfigData* row =
        (field && config) ? config->comboConfig.GetConfigCombo(field->comboCount) : nullptr;
    // A row with a multiplier of 1 or less earns no banner, so it is treated like having no row,
    // and a banner still showing is hidden.
    if (row && row->multiply > 1) {
        SetTextCombo(*row);
    } else {
        HideCombo();
    }
}

void ScreenInGame::HideCombo() {
    SetObjectActive(comboTextInGame, false);
    SetObjectActive(comboBoneEffect, false);
}

void ScreenInGame::SetTextCombo(const ComboConfigData& dataCombo) {
    if (comboTextInGame) {
        SpriteRenderer* banner = comboTextInGame;
        banner->sprite = hud::ComboBannerSprite(dataCombo);
        banner->Owner().SetActive(true);
        // The fade at the end of an earlier run leaves the sprite transparent; without this reset
        // the next combo would be invisible.
        banner->color = Color::White();
        Transform& transform = banner->Owner().transform;
        transform.SetLocalScale({0.0f, 0.0f, 1.0f});
        // Stops the previous run, so that two sequences never drive the scale together when combos
        // follow quickly.
        sequenceComboText.Kill();
        // The callbacks run later and hold the banner weakly, so they do nothing if it has been
        // destroyed by then.
        WeakRef<SpriteRenderer> target(banner);
        sequenceComboText = Sequence::Create(
            {.target = banner, .onComplete = [target] {
                 if (!target) return;
                 // The banner stays active, transparent, once the fade ends.
                 Tween::Alpha([target] { return target ? target->color : Color::Clear(); },
                              [target](Color c) {
                                  if (SpriteRenderer* r = target.Get()) r->color = c;
                              },
                              0.0f, 0.5f, {.target = target.Get()});
             }});
        // The pop takes 0.2 + 0.15 + 0.1 = 0.45 seconds and the hold 1.5, so the fade starts after
        // 1.95 seconds and ends at about 2.45.
        sequenceComboText.Append(Tween::Scale(transform, Vec3{1.3f, 1.2f, 1.0f}, 0.2f))
            .Append(Tween::Scale(transform, Vec3{0.8f, 1.0f, 1.0f}, 0.15f))
            .Append(Tween::Scale(transform, Vec3{1.0f, 1.0f, 1.0f}, 0.1f))
            .AppendInterval(1.5f);
    }
    if (comboBoneEffect) {
        comboBoneEffect->Owner().SetActive(true);
        comboBoneEffect->SetAnimation(0, hud::LIGHT_FX_ANIMATION, false);
        // A zero step applies the first pose at once, without waiting for the next animation
        // update.
        comboBoneEffect->UpdateAndApply(0.0f);
    }
}

void ScreenInGame::SpawnClaimEffectFromWorldPos(Vec3 worldPos, int addAmount, int endAmount,
                                                float delay) {
    // Without a currency display no effect is spawned.
    if (claimCurrencyGroup) {
        claimCurrencyGroup->SpawnEffectFromUIWorldPos(worldPos, addAmount, endAmount, {}, delay);
    }
}

}  // namespace vyr
