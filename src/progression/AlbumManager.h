#pragma once

#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Object.h"
#include "progression/AlbumChapter.h"
#include "ui/HomeMoveOutAnimation.h"
#include "ui/IAlbumManager.h"

namespace vyr {

class AlbumData;
class Button;
class Image;
class Label;
class ParticleSystem;
class PopupAlbumChapter;
class SceneObject;

/// The album, a picture book behind the home page: the chapter in view shows its built pieces
/// behind the home elements; the home page's album button brings in the album's controls (back
/// button, progress bar with the chapter chooser and the reward button) and the build buttons
/// of the pieces still to build. A chapter whose pieces are all built is done once: the next
/// chapter unlocks, confetti and a banner celebrate, and its reward (tickets) can be collected
/// once, credited and recorded in one saved step. Main thread only.
class AlbumManager : public _BaseBehaviour, public IAlbumManager {
public:
    /// Seconds of the celebration steps (game time).
    static constexpr float BANNER_TIME = 0.3f;
    static constexpr float BANNER_HOLD = 1.5f;

    /// The chapters, chapter 1 first.
    std::vector<AlbumData*> listAlbumData;
    AlbumData* currentAlbum = nullptr;
    /// The chapter-complete banner.
    SceneObject* chapterDoneObj = nullptr;
    Button* chapterDoneNextButton = nullptr;
    Button* backBtn = nullptr;
    Button* viewChapterButton = nullptr;
    Button* closeViewChapterButton = nullptr;
    Button* rewardButton = nullptr;
    Image* rewardNotiImage = nullptr;
    /// The progress bar with the chooser and reward buttons on it.
    SceneObject* progressbarObj = nullptr;
    Image* progressBarFillImage = nullptr;
    Label* progressText = nullptr;
    /// The number and name of the chapter in view.
    Label* chapterTitleText = nullptr;
    AlbumState albumState = AlbumState::HOME;
    int currentAlbumSelect = 1;
    std::vector<HomeMoveOutAnimation> listAlbumMoveOut;
    /// Tickets per completed chapter.
    int rewardAmount = 3;
    /// The celebration's confetti, restarted for a completed chapter.
    std::vector<WeakRef<ParticleSystem>> confetti;
    /// The chapter chooser.
    PopupAlbumChapter* chapterPopup = nullptr;

    /// Binds the buttons, builds the flights, shows the chapter last viewed as the home scene
    /// (built pieces only) and puts the controls away.
    void Awake() override;

    /// Shows `chapter` (closing the chooser): its pieces built or to build, the progress bar
    /// and the chooser button; remembered as the chapter last viewed.
    void ViewChapter(AlbumChapter chapter);
    /// The chapter last viewed, within the chapters there are.
    void SelectedCurrentAlbum();
    /// The chapter's entry (chapter 1 is entry 0); null outside the list.
    AlbumData* GetAlbum(AlbumChapter chapter) const;
    /// The progress bar from the chapter in view (which completes it when all is built); the
    /// reward button and its badge while its reward waits.
    void UpdateProgressBar();
    /// The chooser button while the chooser is closed, its close button while it is open.
    void UpdateViewChapterButton();
    void OnBackButtonClick();
    void OnViewChapterButtonClick();
    void OnCloseViewChapterButtonClick();
    /// Collects the reward of the chapter in view, once.
    void OnRewardButtonClick();
    /// Credits and records the chapter's tickets together and presents them.
    void OpenReward();
    /// The celebration of a completed chapter (a running one starts over).
    void ShowChapterDoneAnim();
    /// The banner's next button: it goes, and the controls come back.
    void OnClickNextButtonChapterDone();
    void SetupStageUI();
    /// The controls fly out / are placed out / come back in.
    void MoveUIObjectOut();
    void MoveUIObjectIn();
    void InitMoveOutAnimation();
    /// In the album (between the home page's album button and the back button).
    bool IsInAlbum() const { return m_InAlbum; }

    // IAlbumManager
    bool IsAlbumRewardAvailable() const override;
    void SetUIObjectOut() override;
    void ShowAlbumHomeScene() override;
    void GoInAlbumCollection(bool fromHome) override;
    int CurrentRewardAmount() const override { return m_CurrentRewardAmount; }
    void ResetAlbumRewardCount() override { m_CurrentRewardAmount = 0; }

private:
    Routine ChapterDoneRoutine();
    void StopChapterDone();
    void RestartConfetti();
    /// Stops the confetti; `clear` takes away what is still falling.
    void StopConfetti(bool clear);
    bool IsChooserShown() const;

    int m_CurrentRewardAmount = 0;
    bool m_InAlbum = false;
    bool m_NextLeaving = false;
    RoutineId m_ChapterDoneRoutine = 0;
};

}  // namespace vyr
