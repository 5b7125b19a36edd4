/*
 * Runs the album screen: which chapter is in view, its progress and reward, the controls that fly
 * in and out, and the celebration of a finished chapter. Each change of chapter goes through
 * `ViewChapter`, which ends in `UpdateProgressBar`; that call may complete the chapter through
 * `AlbumData::OnDone`, which calls back into `ShowChapterDoneAnim`. The home scene is the same
 * view with the unbuilt pieces switched off afterwards. `PlayerData()` holds what must last, and
 * `SAVE_DATA` is raised after it is changed here.
 */
#include "progression/AlbumManager.h"

#include <algorithm>
#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "gameplay/tracking/PositionEvents.h"
#include "persistence/PlayerSecret.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/AlbumData.h"
#include "progression/AlbumPiece.h"
#include "progression/Currencies.h"
#include "progression/PopupAlbumChapter.h"
#include "progression/RewardType.h"
#include "services/IGameAnalytics.h"
#include "ui/IPopupClaimReward.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenAds.h"
#include "ui/TweenControl.h"
#include "ui/UIGroup.h"

namespace vyr {

namespace {

void Bind(Button* button, std::function<void()> action) {
    // Old listeners are dropped first, so binding a button again does not make one click act
    // twice. It also removes listeners added elsewhere.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

RectTransform* RectOf(SceneObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void AlbumManager::Awake() {
    Bind(backBtn, [this] { OnBackButtonClick(); });
    Bind(viewChapterButton, [this] { OnViewChapterButtonClick(); });
    Bind(closeViewChapterButton, [this] { OnCloseViewChapterButtonClick(); });
    Bind(rewardButton, [this] { OnRewardButtonClick(); });
    Bind(chapterDoneNextButton, [this] { OnClickNextButtonChapterDone(); });
    // The back references and the flights must be ready before `SelectedCurrentAlbum`: showing a
    // chapter can complete it, and `OnDone` then reaches this album through `manager`.
    for (AlbumData* album : listAlbumData) album->manager = this;
    InitMoveOutAnimation();
    SelectedCurrentAlbum();
    // Has to follow `SelectedCurrentAlbum`, which switches every piece of the chapter on.
    if (currentAlbum) currentAlbum->HideUnbuiltPieces();
    SetShown(backBtn ? &backBtn->Owner() : nullptr, false);
    SetShown(progressbarObj, false);
    SetShown(chapterDoneObj, false);
    SetShown(chapterDoneNextButton ? &chapterDoneNextButton->Owner() : nullptr, false);
}

void AlbumManager::InitMoveOutAnimation() {
    listAlbumMoveOut.clear();
    if (backBtn) listAlbumMoveOut.emplace_back(RectOf(&backBtn->Owner()), HomeElementMoveDir::LEFT);
    if (progressbarObj) {
        listAlbumMoveOut.emplace_back(RectOf(progressbarObj), HomeElementMoveDir::DOWN);
    }
}

AlbumData* AlbumManager::GetAlbum(AlbumChapter chapter) const {
    const int index = static_cast<int>(chapter) - 1;
    if (index < 0 || index >= static_cast<int>(listAlbumData.size())) return nullptr;
    return listAlbumData[static_cast<std::size_t>(index)];
}

void AlbumManager::SelectedCurrentAlbum() {
    // An empty list must leave here, as `std::clamp` needs an upper bound no lower than 1.
    if (listAlbumData.empty()) return;
    const int count = static_cast<int>(listAlbumData.size());
    // With 5 chapters a stored 7 becomes 5 and a stored 0 becomes 1. `ViewChapter` then writes the
    // chapter shown back to the record if it differs.
    const int chapter = std::clamp(PlayerData()->currentAlbum, 1, count);
    currentAlbumSelect = chapter;
    ViewChapter(static_cast<AlbumChapter>(chapter));
}

void AlbumManager::ViewChapter(AlbumChapter chapter) {
    AlbumData* album = GetAlbum(chapter);
    if (!album) return;
    if (IsChooserShown()) chapterPopup->Hide();
    // Set before the calls below, because `UpdateProgressBar` works on `currentAlbum`.
    currentAlbum = album;
    for (AlbumData* other : listAlbumData) other->Owner().SetActive(other == album);
    album->ShowAllPieces();
    PlayerSecret* player = PlayerData();
    // Showing the same chapter again, as each return to the home scene does, raises no save here.
    if (player->currentAlbum != album->ChapterNumber()) {
        player->currentAlbum = album->ChapterNumber();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    currentAlbumSelect = album->ChapterNumber();
    UpdateProgressBar();
    UpdateViewChapterButton();
}

void AlbumManager::UpdateProgressBar() {
    if (!currentAlbum) return;
    std::string text;
    // Must come before `IsDone` is read below: this call sets the flag when the last piece is
    // built or the chapter is already on record.
    const float progress = currentAlbum->GetCurrentProgressPercent(text);
    if (progressBarFillImage) progressBarFillImage->fillAmount = progress;
    if (progressText) progressText->SetText(text);
    if (chapterTitleText) {
        chapterTitleText->SetText("Chapter " + std::to_string(currentAlbum->ChapterNumber()) +
                                  " - " + currentAlbum->title);
    }
    const bool rewardWaiting = currentAlbum->IsDone() && !PlayerData()->CheckAlbumRewardClaimed(
                                                             currentAlbum->ChapterNumber());
    if (rewardButton) rewardButton->SetInteractable(rewardWaiting);
    if (rewardNotiImage) rewardNotiImage->Owner().SetActive(rewardWaiting);
}

bool AlbumManager::IsAlbumRewardAvailable() const {
    const PlayerSecret* player = PlayerData();
    // Asks the player record and not `IsDone`, whose flag is set only once a chapter's progress
    // has been worked out in view. Finished chapters that have not been shown since the start
    // count this way too.
    return std::any_of(listAlbumData.begin(), listAlbumData.end(), [player](AlbumData* album) {
        const int chapter = album->ChapterNumber();
        return player->CheckAlbumDone(chapter) && !player->CheckAlbumRewardClaimed(chapter);
    });
}

bool AlbumManager::IsChooserShown() const {
    return chapterPopup && chapterPopup->IsShow();
}

void AlbumManager::UpdateViewChapterButton() {
    const bool shown = IsChooserShown();
    SetShown(viewChapterButton ? &viewChapterButton->Owner() : nullptr, !shown);
    SetShown(closeViewChapterButton ? &closeViewChapterButton->Owner() : nullptr, shown);
}

void AlbumManager::OnViewChapterButtonClick() {
    if (chapterPopup) chapterPopup->Show();
    UpdateViewChapterButton();
}

void AlbumManager::OnCloseViewChapterButtonClick() {
    if (IsChooserShown()) chapterPopup->Hide();
    UpdateViewChapterButton();
}

void AlbumManager::OnRewardButtonClick() {
    if (!currentAlbum || !currentAlbum->IsDone()) return;
    // `OpenReward` checks neither the chapter nor an earlier claim, so these two guards are what
    // keep a chapter from paying twice.
    if (PlayerData()->CheckAlbumRewardClaimed(currentAlbum->ChapterNumber())) return;
    OpenReward();
    if (rewardButton) rewardButton->SetInteractable(false);
    UpdateProgressBar();
}

void AlbumManager::OpenReward() {
    // Credited and recorded in the same step and the same save: a kill before the tickets have
    // flown in neither loses them nor lets the chapter pay twice.
    PlayerData()->AddAlbumRewardClaimedData(currentAlbum->ChapterNumber());
    Currencies::Add(CurrencyType::Ticket, rewardAmount);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // Adds up over several claims until `ResetAlbumRewardCount`: two chapters at 3 tickets each
    // make 6.
    m_CurrentRewardAmount += rewardAmount;
    // The popup only presents the reward; without one the tickets are already credited.
    if (!Pool::Has<IPopupClaimReward>()) return;
    IPopupClaimReward* popup = Pool::Get<IPopupClaimReward>();
    popup->SetupReward(static_cast<int>(RewardType::Ticket), rewardAmount, true);
    popup->Show();
}

void AlbumManager::GoInAlbumCollection(bool /*fromHome*/) {
    m_InAlbum = true;
    // Shows the chapter afresh, which brings back the unbuilt pieces that the home scene had
    // switched off.
    SelectedCurrentAlbum();
    if (albumState == AlbumState::HOME) MoveUIObjectOut();
    MoveUIObjectIn();
}

void AlbumManager::OnBackButtonClick() {
    // The flag drops on the first click, so further clicks while the controls fly out do nothing.
    if (!m_InAlbum) return;
    m_InAlbum = false;
    albumState = AlbumState::HOME;
    MoveUIObjectOut();
    if (PopupScreenHome* home = UIGroup::GetScreen<PopupScreenHome>()) home->BackFromAlbum();
    ShowAlbumHomeScene();
    ScreenAds::Interstitial(*this, Game()->timeDelayFullAdsLong, [] {
        if (IGameAnalytics* analytics = Services<IGameAnalytics>()) {
            analytics->PushEvent(tracking::SFApostition::AlbumBackHome());
        }
    });
}

void AlbumManager::ShowAlbumHomeScene() {
    m_InAlbum = false;
    SelectedCurrentAlbum();
    albumState = AlbumState::HOME;
    MoveUIObjectOut();
    // `SelectedCurrentAlbum` has just switched all pieces on, so hiding comes after it.
    if (currentAlbum) currentAlbum->HideUnbuiltPieces();
    // Also ends a celebration that `SelectedCurrentAlbum` may have started above. Stopping the
    // routine leaves the banner and next button as they stand, hence the two calls that hide them.
    StopChapterDone();
    SetShown(chapterDoneNextButton ? &chapterDoneNextButton->Owner() : nullptr, false);
    SetShown(chapterDoneObj, false);
}

void AlbumManager::SetupStageUI() {
    if (albumState == AlbumState::HOME) MoveUIObjectOut();
}

void AlbumManager::MoveUIObjectOut() {
    for (HomeMoveOutAnimation& element : listAlbumMoveOut) element.MoveOut();
}

void AlbumManager::SetUIObjectOut() {
    for (HomeMoveOutAnimation& element : listAlbumMoveOut) element.SetPosOut();
}

void AlbumManager::MoveUIObjectIn() {
    // `Awake` switched the controls off, so they must be active before they fly in. Flying out
    // does not switch them off again.
    SetShown(backBtn ? &backBtn->Owner() : nullptr, true);
    SetShown(progressbarObj, true);
    for (HomeMoveOutAnimation& element : listAlbumMoveOut) element.SetOutMoveBack();
}

void AlbumManager::ShowChapterDoneAnim() {
    // Ends a running celebration first, so two routines never work on the same banner.
    StopChapterDone();
    m_ChapterDoneRoutine = StartRoutine(ChapterDoneRoutine());
}

void AlbumManager::StopChapterDone() {
    // An id of 0 means no routine is running.
    if (m_ChapterDoneRoutine != 0) StopRoutine(m_ChapterDoneRoutine);
    m_ChapterDoneRoutine = 0;
    m_NextLeaving = false;
    StopConfetti(true);
}

Routine AlbumManager::ChapterDoneRoutine() {
    RestartConfetti();
    MoveUIObjectOut();
    TweenControl* tweens = TweenControl::GetInstance();
    if (chapterDoneObj && tweens) {
        tweens->ScaleFromZero(*chapterDoneObj, BANNER_TIME, {}, EaseType::OutBack);
    }
    // The wait starts together with the banner's growth, not after it: the banner is full size
    // from about 0.3 s, starts to shrink at 1.5 s and is gone at about 1.8 s, while the next
    // button grows in over the same last 0.3 s.
    co_await WaitSeconds{BANNER_HOLD};
    if (chapterDoneObj && tweens) {
        // The tween ends after this step, when the banner may already be destroyed, so the
        // callback holds it weakly.
        WeakRef<SceneObject> banner(chapterDoneObj);
        tweens->ScaleFromOne(
            *chapterDoneObj, BANNER_TIME,
            [banner] {
                if (SceneObject* b = banner.Get()) b->SetActive(false);
            },
            EaseType::InBack);
    }
    if (chapterDoneNextButton && tweens) {
        tweens->ScaleFromZero(chapterDoneNextButton->Owner(), BANNER_TIME, {}, EaseType::OutBack);
    }
    // Cleared at the end so that `StopChapterDone` does not stop an id that has already finished.
    m_ChapterDoneRoutine = 0;
}

void AlbumManager::OnClickNextButtonChapterDone() {
    // `m_NextLeaving` ignores further clicks during the 0.3 s the button takes to shrink; `gone`
    // or `StopChapterDone` clears it.
    if (!chapterDoneNextButton || m_NextLeaving) return;
    m_NextLeaving = true;
    // The tween may outlive the album, so `gone` looks it up again instead of capturing `this`.
    WeakRef<AlbumManager> self(this);
    auto gone = [self] {
        AlbumManager* album = self.Get();
        if (!album) return;
        album->m_NextLeaving = false;
        album->chapterDoneNextButton->Owner().SetActive(false);
    };
    if (TweenControl* tweens = TweenControl::GetInstance()) {
        tweens->ScaleFromOne(chapterDoneNextButton->Owner(), BANNER_TIME, gone, EaseType::InBack);
    } else {
        gone();
    }
    // Confetti already in the air may finish falling. The chapter in view stays the same: the
    // button only brings the controls back.
    StopConfetti(false);
    MoveUIObjectIn();
}

void AlbumManager::RestartConfetti() {
    for (const WeakRef<ParticleSystem>& vfx : confetti) {
        if (ParticleSystem* p = vfx.Get()) {
            // Clearing before `Play` removes what is left of an earlier burst, so each celebration
            // starts from nothing.
            p->Stop(ParticleStopBehavior::StopEmittingAndClear);
            p->Play();
        }
    }
}

void AlbumManager::StopConfetti(bool clear) {
    for (const WeakRef<ParticleSystem>& vfx : confetti) {
        if (ParticleSystem* p = vfx.Get()) {
            p->Stop(clear ? ParticleStopBehavior::StopEmittingAndClear
                          : ParticleStopBehavior::StopEmitting);
        }
    }
}

}  // namespace vyr
