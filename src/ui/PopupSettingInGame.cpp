/*
 * Handles the in-game settings and the ways out of them: home, replay and continue. Each exit
 * first passes `BeginLeaving`, which accepts one choice per opening through the shared `m_Leaving`
 * flag. Home and replay then give their remaining steps to `AfterInterstitial`, while continue
 * hides the popup directly.
 */
#include "ui/PopupSettingInGame.h"

#include <memory>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/GamePlayGroup.h"
#include "gameplay/tracking/ButtonEvents.h"
#include "gameplay/tracking/PositionEvents.h"
#include "platform/scene/SceneObject.h"
#include "services/IGameAds.h"
#include "services/IGameAnalytics.h"
#include "ui/NavigateButton.h"
#include "ui/PopupScreenHome.h"
#include "ui/SettingButton.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

void Report(const AnalyticEvent& event) {
    if (IGameAnalytics* analytics = _BaseBehaviour::Services<IGameAnalytics>()) {
        analytics->PushEvent(event);
    }
}

GamePlayGroup* Field() {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

}  // namespace

void PopupSettingInGame::Awake() {
    BasePopup::Awake();
    SetEvent(homeBtn, [this] { OnButtonHomeClick(); });
    SetEvent(replayButton, [this] { OnReplayButtonClick(); });
    SetEvent(continueButton, [this] { OnContinueButtonClick(); });
    SetEvent(howToPlayButton, [] {
        if (UIGroup* ui = UIGroup::Find()) ui->ShowScreen(ui->FindScreen("PopupSurvivalTutorial"));
    });
}

void PopupSettingInGame::Show() {
    // Without this reset a popup that was left once would refuse every choice the next time it
    // opens.
    m_Leaving = false;
    BasePopup::Show();
    SettingButton::UpdateAllUnder(Owner());
}

void PopupSettingInGame::OnHideClick() {
    // Closing counts as continuing, so it takes the same lock and sends the same click report.
    OnContinueButtonClick();
}

bool PopupSettingInGame::BeginLeaving() {
    // A second tap while an ad is pending gets false, as does a tap that arrives after the popup
    // was hidden.
    if (m_Leaving || !IsShow()) return false;
    m_Leaving = true;
    return true;
}

bool PopupSettingInGame::IsDailyChallenge() const {
    const GamePlayGroup* field = Field();
    return field && field->IsDailyChallenge();
}

void PopupSettingInGame::AfterInterstitial(float interval, std::function<void()> continuation) {
    // The flag is shared by all copies of the callback. A plain bool captured by value would
    // belong to one copy, and a second answer through another copy would run the continuation
    // again.
    auto done = std::make_shared<bool>(false);
    auto once = [self = WeakRef<PopupSettingInGame>(this), done,
                 continuation = std::move(continuation)] {
        // The continuations capture a bare `this`, so the weak reference tested here is what keeps
        // them from running on a destroyed popup.
        if (*done || !self) return;
        *done = true;
        continuation();
    };
    IGameAds* ads = Services<IGameAds>();
    // Without an ads service the player leaves at once and is not held on the popup.
    if (!ads) {
        once();
        return;
    }
    ads->ShowFullAdsWithTime(interval, once);
}

void PopupSettingInGame::OnButtonHomeClick() {
    if (!BeginLeaving()) return;
    Report(tracking::ClickBtn(tracking::ButtonName::Home));
    // Kept before the ad: whatever happens during it, the game left for home resumes from
    // exactly this board.
    if (GamePlayGroup* field = Field()) field->SaveData();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    AfterInterstitial(Game()->timeDelayFullAdsLong, [this] {
        Report(tracking::SFApostition::HomeFromSetting(IsDailyChallenge()));
        Hide();
        UIGroup* ui = UIGroup::Find();
        PopupScreenHome* home = UIGroup::GetScreen<PopupScreenHome>();
        if (!ui || !home) return;
        home->Show();
        if (NavigateButton* tab = ui->GetNavigateButton(home)) tab->OnShowScreen();
    });
}

void PopupSettingInGame::OnReplayButtonClick() {
    if (!BeginLeaving()) return;
    Report(tracking::ClickBtn(tracking::ButtonName::Retry));
    AfterInterstitial(Game()->timeDelayFullAds, [this] {
        // Read once, before the event starts another game, so the report and the restarted mode
        // agree.
        const bool dailyChallenge = IsDailyChallenge();
        Report(tracking::SFApostition::RetryFromSetting(dailyChallenge));
        Hide();
        EventController::RaiseEvent(dailyChallenge ? EventList::GamePlay::DAILY_CHALLENGE
                                                   : EventList::GamePlay::NEW_GAME);
    });
}

void PopupSettingInGame::OnContinueButtonClick() {
    if (!BeginLeaving()) return;
    Hide();
    Report(tracking::ClickBtn(tracking::ButtonName::Continue));
}

}  // namespace vyr
