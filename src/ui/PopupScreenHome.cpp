/*
 * Runs the home page: it binds the buttons, derives their state from the player data and leads on
 * to a game, the album or another page. `Show` and `Hide` pass through `SetShow` and `SetHide`,
 * which look at the screens held by `NavigateButton` to tell a move between pages from any other
 * change. `Awake` builds `listHomeMoveOut`, and the album methods then fly its elements out, fly
 * them back or reset them. Games are started by raising events, not by calls into the board.
 */
#include "ui/PopupScreenHome.h"
#include "ui/NumberFormatter.h"

#include <string>

#include "config/GameConfig.h"
#include "config/ThemeConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/IDailyChallengeProgress.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/core/DateTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/IGameAnalytics.h"
#include "ui/IAlbumManager.h"
#include "ui/ITopCurrencyBar.h"
#include "ui/NavigateButton.h"
#include "ui/TweenControl.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

constexpr float DAILY_REWARD_SHRINK_TIME = 0.5f;
constexpr int CURRENCY_TICKET = 0;

RectTransform* RectOf(Button* button) {
    return button ? button->Owner().GetComponent<RectTransform>() : nullptr;
}

void SetVisible(Image* image, bool visible) {
    if (image) image->Owner().SetActive(visible);
}

ITopCurrencyBar* TopBar(SceneObject* bar) {
    return bar ? bar->GetComponent<ITopCurrencyBar>() : nullptr;
}

}  // namespace

void PopupScreenHome::Awake() {
    SetEvent(btnNewGame, [this] { OnNewGameClick(); });
    SetEvent(btnContinueGame, [this] { OnContinueGameClick(); });
    SetEvent(btnDailyReward, [this] { OnDailyRewardClick(); });
    SetEvent(btnDailyChallenge, [this] { OnDailyChallengeClick(); });
    SetEvent(btnOpenAlbum, [this] { OnAlbumButtonClick(); });
    if (UIGroup* ui = UIGroup::Find()) topCurrencyBar = ui->topCurrencyBar;
    InitMoveOutAnimation();
}

void PopupScreenHome::InitMoveOutAnimation() {
    // Clearing first lets the list be rebuilt without doubling its entries.
    listHomeMoveOut.clear();
    UIGroup* ui = UIGroup::Find();
    // The order of the calls below matters: `BackFromAlbum` hangs its completion on whichever
    // element ends up last. Missing elements are skipped here so that the list holds no null
    // targets.
    auto add = [this](RectTransform* target, HomeElementMoveDir dir) {
        if (target) listHomeMoveOut.emplace_back(target, dir);
    };
    add(leftGroups, HomeElementMoveDir::LEFT);
    add(RectOf(btnNewGame), HomeElementMoveDir::LEFT);
    add(RectOf(btnContinueGame), HomeElementMoveDir::LEFT);
    add(ui ? RectOf(ui->buttonSettingHome) : nullptr, HomeElementMoveDir::UP);
    add(RectOf(btnOpenAlbum), HomeElementMoveDir::RIGHT);
    add(rightGroups, HomeElementMoveDir::RIGHT);
    add(ui ? ui->bottomBar : nullptr, HomeElementMoveDir::DOWN);
    add(titleGroup, HomeElementMoveDir::UP);
    add(showcaseGroup, HomeElementMoveDir::LEFT);
}

void PopupScreenHome::Show() {
    ScreenUI::Show();
    SetShow();
}

void PopupScreenHome::SetShow() {
    // Must be read before `CurrentScreen` is overwritten below. `IsOtherPage` is false for this
    // page itself, so after the assignment the panel would no longer start from the left.
    if (IsOtherPage(NavigateButton::CurrentScreen.Get())) SetPosLeft();
    MoveMiddleShow();
    NavigateButton::CurrentScreen = this;
    if (UIGroup* ui = UIGroup::Find()) ui->UpdateCurrencyBar();
    UpdateHomeButtonsState();
    UpdateFruitShowcase();
    SetAlbumDefaultPos();
}

void PopupScreenHome::UpdateFruitShowcase() {
    const GameConfig* config = Pool::Has<GameConfig>() ? Config() : nullptr;
    const PlayerSecret* player = PlayerData();
    // Without a config or a player there is no theme, and each slot that has an image is hidden.
    const auto theme =
        config && player ? config->GetCurrentThemeConfig(player->themeSelected) : nullptr;
    for (const ShowcaseFruit& slot : fruitShowcase) {
        if (!slot.image) continue;
        // With 11 entries in the theme, index 10 is shown, while 11 and -1 hide the slot.
        const bool shown = theme && slot.fruitIndex >= 0 &&
                           std::size_t(slot.fruitIndex) < theme->themeDatas.size();
        slot.image->Owner().SetActive(shown);
        if (shown) {
            slot.image->sprite = GameplayTemplates::Current().SpriteOf(
                theme->themeDatas[std::size_t(slot.fruitIndex)].fruitIcon);
        }
    }
}

void PopupScreenHome::Hide() {
    SetHide();
}

void PopupScreenHome::SetHide() {
    // Relies on `CurrentTargetScreen` being set before `Hide` is called. On the way to another
    // page the bars are left alone, since that page shows them too.
    if (IsOtherPage(NavigateButton::CurrentTargetScreen.Get())) {
        MoveLeftHide();
        return;
    }
    ScreenUI::Hide();
    HideHomeBarsUnlessAPageIsShown();
}

void PopupScreenHome::SetActive(bool isActive) {
    ScreenUI::SetActive(isActive);
    if (!isActive) HideHomeBarsUnlessAPageIsShown();
}

void PopupScreenHome::Update() {
    // `UpdateHomeButtonsState` stamps `m_ShownDay` itself, so the refresh runs once per change of
    // day and not on every frame. The test is for a different day, not a later one, so a clock set
    // back also refreshes.
    if (IsShow() && DateTime::Now().Date().Ticks() != m_ShownDay) UpdateHomeButtonsState();
}

void PopupScreenHome::UpdateHomeButtonsState() {
    m_ShownDay = DateTime::Now().Date().Ticks();
    const PlayerSecret* player = PlayerData();
    const bool dailyReward = player && player->IsDailyRewardAvailable();
    const bool hasCalendar = UIGroup::Find() && UIGroup::Find()->FindScreen("PopupDailyReward");
    // A due reward alone is not enough: without the calendar popup there would be nothing to
    // collect it from.
    SetVisible(dailyRewardNoti, hasCalendar && dailyReward);
    const bool challenge = IsDailyChallengeAvailable();
    SetVisible(dailyChallengeNoti, challenge);
    // Also shown when the feature is absent, because `IsDailyChallengeAvailable` is false in that
    // case too.
    SetVisible(dailyChallengeUnavailableImage, !challenge);
    SetVisible(albumNotiImage, albumManager && albumManager->IsAlbumRewardAvailable());
    UpdateSideButtons();
    if (btnContinueGame) btnContinueGame->Owner().SetActive(CanContinueGame());
    if (bestScoreText)
        bestScoreText->SetText(
            NumberFormatter::MinifySuperCashValue(player ? player->bestScore : 0));
}

void PopupScreenHome::UpdateSideButtons() {
    UIGroup* ui = UIGroup::Find();
    const PlayerSecret* player = PlayerData();
    if (btnDailyReward) {
        SceneObject& object = btnDailyReward->Owner();
        // Missing player data counts as a calendar not yet completed, so the button stays visible.
        const bool visible = !player || !player->dailyRewardCompleted;
        // A button shrunk away by a finished calendar comes back whole if the calendar is
        // started over.
        if (visible && !object.ActiveSelf()) object.transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        object.SetActive(visible);
        btnDailyReward->SetInteractable(ui && ui->FindScreen("PopupDailyReward"));
    }
    if (btnDailyChallenge) btnDailyChallenge->SetInteractable(HasDailyChallenge());
    if (btnOpenAlbum) btnOpenAlbum->SetInteractable(albumManager != nullptr);
    if (ui && ui->buttonSettingHome) {
        ui->buttonSettingHome->SetInteractable(ui->FindScreen("PopupSettingHome") != nullptr);
    }
}

bool PopupScreenHome::CanContinueGame() const {
    // The type needs its namespace because `Game` alone names the accessor function called on the
    // same line.
    const vyr::Game* game = Game();
    const PlayerSecret* player = PlayerData();
    return game && game->isSaveProgress && player &&
           !player->playerLevelDataSave.allFruitData.empty();
}

bool PopupScreenHome::HasDailyChallenge() {
    if (!Pool::Has<IDailyChallengeProgress>()) return false;
    const IDailyChallengeProgress* challenge = Pool::Get<IDailyChallengeProgress>();
    return challenge && challenge->IsOfferedToday();
}

void PopupScreenHome::SetAlbumDefaultPos() {
    // Each `SetShow` ends here, so a page shown again never stays in album mode with its elements
    // off screen.
    m_IsAlbumMode = false;
    for (HomeMoveOutAnimation& element : listHomeMoveOut) element.SetPosDefault();
    if (albumManager) {
        albumManager->SetUIObjectOut();
        albumManager->ShowAlbumHomeScene();
    }
}

void PopupScreenHome::OnAlbumButtonClick() {
    if (!albumManager) return;
    PrepareShowAlbum();
}

void PopupScreenHome::PrepareShowAlbum() {
    m_IsAlbumMode = true;
    for (HomeMoveOutAnimation& element : listHomeMoveOut) element.MoveOut();
    if (albumManager) albumManager->GoInAlbumCollection(true);
    if (ITopCurrencyBar* bar = TopBar(topCurrencyBar)) bar->ChangeBarStateAlbum();
    UpdateHomeButtonsState();
}

void PopupScreenHome::BackFromAlbum() {
    m_IsAlbumMode = false;
    UpdateHomeButtonsState();
    if (ITopCurrencyBar* bar = TopBar(topCurrencyBar)) bar->ChangeBarState(this);
    // The flights outlast this call. The weak reference turns the callback into a no-op if the
    // page is destroyed before they land.
    WeakRef<PopupScreenHome> self(this);
    auto arrived = [self] {
        PopupScreenHome* home = self.Get();
        if (!home || !home->albumManager) return;
        if (ITopCurrencyBar* bar = TopBar(home->topCurrencyBar)) {
            // The amount has to be read before the reset below; the other way round, the effect
            // would get whatever is left after the count is cleared.
            bar->SpawnEffectToGroup(CURRENCY_TICKET, home->albumManager->CurrentRewardAmount());
        }
        home->albumManager->ResetAlbumRewardCount();
    };
    // With no elements there is no flight to carry the callback, so the reward is settled at once.
    if (listHomeMoveOut.empty()) {
        arrived();
        return;
    }
    for (std::size_t i = 0; i < listHomeMoveOut.size(); ++i) {
        // With nine elements only index 8 satisfies 8 + 1 == 9. One flight carries the callback,
        // so the reward effect is spawned once and not nine times.
        const bool last = i + 1 == listHomeMoveOut.size();
        listHomeMoveOut[i].MoveBack(last ? std::function<void()>(arrived) : nullptr);
    }
}

void PopupScreenHome::OnDailyRewardCompleted() {
    // The flag is set before the save is requested, so that the saved data includes it.
    auto complete = [] {
        if (PlayerSecret* player = PlayerData()) player->dailyRewardCompleted = true;
        EventController::RaiseEvent(EventList::SAVE_DATA);
    };
    if (!btnDailyReward) {
        complete();
        return;
    }
    SceneObject& object = btnDailyReward->Owner();
    WeakRef<SceneObject> weak(&object);
    // `complete` runs even if the button object has gone by then: storing the finished calendar
    // must not depend on the picture that shrinks.
    auto shrunk = [weak, complete] {
        if (SceneObject* o = weak.Get()) o->SetActive(false);
        complete();
    };
    TweenControl* tweens = TweenControl::GetInstance();
    // Without the tween helper the button disappears at once, and the completion is stored all the
    // same.
    if (!tweens) {
        shrunk();
        return;
    }
    tweens->ScaleFromOne(object, DAILY_REWARD_SHRINK_TIME, shrunk, EaseType::InBack);
}

void PopupScreenHome::OnNewGameClick() {
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void PopupScreenHome::OnContinueGameClick() {
    // The board may have gone since the page was shown (a reset from the developer panel).
    if (!CanContinueGame()) {
        // The refresh hides the continue button, so the page no longer offers a board that is
        // gone.
        UpdateHomeButtonsState();
        return;
    }
    EventController::RaiseEvent(EventList::GamePlay::LOAD_GAME);
}

void PopupScreenHome::OnDailyRewardClick() {
    UIGroup* ui = UIGroup::Find();
    // Does nothing when the scene has no calendar popup.
    if (ScreenUI* calendar = ui ? ui->FindScreen("PopupDailyReward") : nullptr) calendar->Show();
}

void PopupScreenHome::OnDailyChallengeClick() {
    StartDailyChallenge();
}

bool PopupScreenHome::IsDailyChallengeAvailable() {
    const PlayerSecret* player = PlayerData();
    return HasDailyChallenge() && player && player->IsDailyChallengeAvailable();
}

void PopupScreenHome::StartDailyChallenge() {
    // Checked again at the tap, because the button is disabled only when the feature is absent. A
    // challenge that is already used up leaves the button tappable, and the tap ends here without
    // an event or a report.
    if (!IsDailyChallengeAvailable()) return;
    EventController::RaiseEvent(EventList::GamePlay::DAILY_CHALLENGE);
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::ClickBtn(tracking::ButtonName::DailyChallenge));
    }
}

}  // namespace vyr
