#include "ui/PopupContinue.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameSound.h"
#include "framework/StringHelper.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/PositionEvents.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/IGameAnalytics.h"
#include "ui/ScreenAds.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

void PopupContinue::Awake() {
    BasePopup::Awake();
    SetEvent(continueButton, [this] { OnContinueButtonClick(); });
    onShowDone.RemoveAll();
    onHide.RemoveAll();
    onShowDone.Add([this] { _showCompleted = true; });
    onHide.Add([this] {
        _btnContinueClicked = false;
        _countdownStarted = false;
        _showCompleted = false;
    });
}

void PopupContinue::LocateScreen() {
    BasePopup::LocateScreen();
    Pool::Set<IPopupContinue>(this);
}

void PopupContinue::OnDestroy() {
    if (Pool::Has<IPopupContinue>() && Pool::Get<IPopupContinue>() == this) {
        Pool::Set(&typeid(IPopupContinue), nullptr);
    }
    BasePopup::OnDestroy();
}

void PopupContinue::Show() {
    if (IsShow()) return;
    BasePopup::Show();
    _countdownStarted = true;
    _currentCountdown = countdownTime;
    // Whatever follows this popup is its own decision, not the stack's.
    onHideDone.RemoveAll();
}

void PopupContinue::Update() {
    if (_countdownStarted && !_btnContinueClicked) UpdateCountdown();
}

void PopupContinue::UpdateCountdown() {
    _currentCountdown = std::max(0.0f, _currentCountdown - Time::DeltaTime());
    UpdateCountdownDisplay();
    if (_currentCountdown <= 0.0f) OnCancelContinueGame();
}

void PopupContinue::UpdateCountdownDisplay() {
    const float share = countdownTime > 0.0f ? _currentCountdown / countdownTime : 0.0f;
    if (countdownFillImage) countdownFillImage->fillAmount = share;
    const int seconds = static_cast<int>(std::floor(_currentCountdown));
    if (countDownText) {
        const std::string& text = StringHelper::GetNumber(seconds);
        if (countDownText->text != text) {
            if (!countDownText->text.empty()) PlaySound(SoundCue::CountdownTick, seconds);
            countDownText->SetText(text);
        }
    }
}

void PopupContinue::OnCancelContinueGame() {
    if (!IsShow() || !_showCompleted || _btnContinueClicked || !_countdownStarted) return;
    _countdownStarted = false;
    // The listener goes in before the hide: a popup without animation ends its hide inside
    // Hide(), and the game over must still follow. It fires once, whatever hides it again.
    onHideDone.RemoveAll();
    auto raised = std::make_shared<bool>(false);
    onHideDone.Add([raised] {
        if (*raised) return;
        *raised = true;
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_GAME_OVER);
    });
    Hide();
}

void PopupContinue::OnHideClick() {
    OnCancelContinueGame();
}

void PopupContinue::OnContinueButtonClick() {
    if (!IsShow() || !_showCompleted || !_countdownStarted || _btnContinueClicked) return;
    _countdownStarted = false;
    _btnContinueClicked = true;
    m_WaitingForReward = true;
    ScreenAds::Rewarded(
        *this, [this] { OnRewardGranted(); }, [this] { OnRewardNotGranted(); });
}

void PopupContinue::OnRewardGranted() {
    m_WaitingForReward = false;
    // An offer closed some other way meanwhile (a new game) has nothing left to continue.
    if (!IsShow()) return;
    if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
        analytics->PushEvent(tracking::SRApostition(tracking::SraPosition::ContinueGame));
    }
    Hide();
    ContinueGame();
}

void PopupContinue::ContinueGame() {
    if (UIGroup* ui = UIGroup::Find()) {
        if (vyr::ScreenInGame* screen = ui->ScreenInGame()) {
            screen->Show();
            // The stack would hand the focus back at the end of this popup's hide; this popup
            // has dropped that listener, so it hands it back itself.
            screen->HaveFocus();
        }
    }
    if (Pool::Has<GamePlayGroup>()) {
        if (GamePlayGroup* field = GamePlay()) field->ContinueAfterReward();
    }
}

void PopupContinue::OnRewardNotGranted() {
    m_WaitingForReward = false;
    if (!IsShow()) return;
    // No ad, a failed one or one closed early: the offer goes on, and still ends.
    _btnContinueClicked = false;
    _countdownStarted = true;
}

void PopupContinue::OnApplicationFocus(bool hasFocus) {
    // The player is watching the ad they asked for (an ad takes the focus on a phone): only
    // its outcome may restart the countdown.
    if (m_WaitingForReward) return;
    if (!hasFocus) {
        _btnContinueClicked = false;
    } else if (!_btnContinueClicked && IsShow()) {
        _countdownStarted = true;
    }
}

}  // namespace vyr
