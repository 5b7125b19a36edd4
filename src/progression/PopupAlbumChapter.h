#pragma once

#include <vector>

#include "platform/scene/Object.h"
#include "ui/BasePopup.h"

namespace vyr {

class AlbumChapterViewButton;
class AlbumManager;
class SceneObject;

/// The chapter chooser of the album: one tile per chapter (the one in view with its progress,
/// the other unlocked ones to view, the locked ones shaded). While it is open the album's
/// progress bar, with the button that closes the chooser, sits above its backdrop. Main thread
/// only.
class PopupAlbumChapter : public BasePopup {
public:
    std::vector<AlbumChapterViewButton*> viewChapterButton;
    WeakRef<AlbumManager> manager;

    /// Binds the close button and, once the popup has gone, the album's buttons and the
    /// progress bar's return.
    void Awake() override;
    /// Lifts the album's progress bar above the backdrop, shows the popup and its tiles.
    void Show() override;
    void Hide() override;
    /// Each tile: unavailable above the highest unlocked chapter, in view for the chapter in
    /// view, done for the others.
    void UpdateChapterButtons();
    /// The chooser has gone: the album's chooser button back, the progress bar to its place.
    void OnHideDone();

private:
    WeakRef<SceneObject> m_ProgressBarParent;
    std::size_t m_ProgressBarIndex = 0;
};

}  // namespace vyr
