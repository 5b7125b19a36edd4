/*
 * Shows the chapter chooser over the album and borrows the album's progress bar while it is up.
 * Show moves the bar under this popup and remembers its parent and sibling index; the hide-done
 * hook returns it, so the bar stays put until the popup has gone. Each Show also sets the tiles
 * again from the player record and the album in view.
 */
#include "progression/PopupAlbumChapter.h"

#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "progression/AlbumChapterViewButton.h"
#include "progression/AlbumData.h"
#include "progression/AlbumManager.h"

namespace vyr {

void PopupAlbumChapter::Awake() {
    BasePopup::Awake();
    // One listener for good: the stack's own listener on this hook must stay.
    onHideDone.Add([this] { OnHideDone(); });
}

void PopupAlbumChapter::Show() {
    AlbumManager* album = manager.Get();
    SceneObject* bar = album ? album->progressbarObj : nullptr;
    // A repeated Show must not record this popup as the bar's own parent, or the way back would be
    // lost.
    if (bar && bar->Parent() != &Owner()) {
        m_ProgressBarParent = bar->Parent();
        m_ProgressBarIndex = bar->SiblingIndex();
        bar->SetParent(&Owner(), false);
    }
    BasePopup::Show();
    UpdateChapterButtons();
}

void PopupAlbumChapter::Hide() {
    BasePopup::Hide();
}

void PopupAlbumChapter::UpdateChapterButtons() {
    AlbumManager* album = manager.Get();
    const int unlocked = PlayerData()->currentUnlockedAlbum;
    const int inView = album && album->currentAlbum ? album->currentAlbum->ChapterNumber() : 0;
    for (AlbumChapterViewButton* tile : viewChapterButton) {
        const int chapter = static_cast<int>(tile->chapterToView);
        if (chapter > unlocked) {
            tile->SetButtonState(ViewChapterButtonState::Unavailable);
        } else {
            // With 3 unlocked and chapter 2 in view, tiles 1 and 3 are Done and tile 4 is
            // Unavailable.
            tile->SetButtonState(chapter == inView ? ViewChapterButtonState::InView
                                                   : ViewChapterButtonState::Done);
        }
    }
}

void PopupAlbumChapter::OnHideDone() {
    AlbumManager* album = manager.Get();
    if (!album) return;
    album->UpdateViewChapterButton();
    SceneObject* bar = album->progressbarObj;
    SceneObject* parent = m_ProgressBarParent.Get();
    if (bar && parent && bar->Parent() == &Owner()) {
        bar->SetParent(parent, false);
        bar->SetSiblingIndex(m_ProgressBarIndex);
    }
    m_ProgressBarParent = {};
}

}  // namespace vyr
