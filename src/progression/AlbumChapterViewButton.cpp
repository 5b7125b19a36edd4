/*
 * Switches the parts of a chapter tile by its state and passes a click on to the `AlbumManager`,
 * which it does only while the stored state is `Done`; progress comes from the chapter's
 * `AlbumData`, and a tile without a manager or chapter leaves its bar as it was.
 */
#include "progression/AlbumChapterViewButton.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/AlbumData.h"
#include "progression/AlbumManager.h"

namespace vyr {

void AlbumChapterViewButton::Awake() {
    if (!viewButton) return;
    viewButton->onClick.RemoveAllListeners();
    viewButton->onClick.AddListener([this] { OnViewButtonClick(); });
}

void AlbumChapterViewButton::OnViewButtonClick() {
    if (m_State != ViewChapterButtonState::Done) return;
    if (AlbumManager* album = manager.Get()) album->ViewChapter(chapterToView);
}

void AlbumChapterViewButton::UpdateProgressBar() {
    AlbumManager* album = manager.Get();
    AlbumData* chapter = album ? album->GetAlbum(chapterToView) : nullptr;
    if (!chapter) return;
    std::string text;
    // `StoredProgress` only counts. `GetCurrentProgressPercent` would complete a fully built
    // chapter merely because its tile was refreshed.
    const float progress = chapter->StoredProgress(text);
    if (progressBarFill) progressBarFill->fillAmount = progress;
    if (progressText) progressText->SetText(text);
}

void AlbumChapterViewButton::SetButtonState(ViewChapterButtonState state) {
    m_State = state;
    if (progressBar) progressBar->SetActive(state == ViewChapterButtonState::InView);
    if (viewButton) viewButton->Owner().SetActive(state == ViewChapterButtonState::Done);
    if (darkBG) darkBG->Owner().SetActive(state == ViewChapterButtonState::Unavailable);
    // Progress is read when `InView` is set; a later change needs `UpdateProgressBar` or another
    // call here.
    if (state == ViewChapterButtonState::InView) UpdateProgressBar();
}

}  // namespace vyr
