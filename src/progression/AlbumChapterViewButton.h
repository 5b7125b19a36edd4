#pragma once

#include <cstdint>

#include "framework/_BaseBehaviour.h"
#include "platform/scene/Object.h"
#include "progression/AlbumChapter.h"

namespace vyr {

class AlbumManager;
class Button;
class Image;
class Label;
class SceneObject;

/// What a chapter's tile in the chooser offers.
enum class ViewChapterButtonState : int32_t {
    InView = 0,
    Done = 1,
    Unavailable = 2,
};

/// A chapter's tile in the chapter chooser: the chapter in view shows its progress, another
/// unlocked chapter a button to view it, a locked one a dark shade. Main thread only.
class AlbumChapterViewButton : public _BaseBehaviour {
public:
    SceneObject* progressBar = nullptr;
    Image* progressBarFill = nullptr;
    Label* progressText = nullptr;
    Image* darkBG = nullptr;
    Button* viewButton = nullptr;
    AlbumChapter chapterToView = AlbumChapter::CHAPTER1;
    /// The album whose chapters the tile shows.
    WeakRef<AlbumManager> manager;

    /// Binds the view button.
    void Awake() override;
    /// The album shows this tile's chapter.
    void OnViewButtonClick();
    /// The progress bar from the player record: the fill and "{built}/{total}".
    void UpdateProgressBar();
    /// Hides the progress bar, view button and shade, then shows the one part of `state`.
    void SetButtonState(ViewChapterButtonState state);
    ViewChapterButtonState State() const { return m_State; }

private:
    ViewChapterButtonState m_State = ViewChapterButtonState::Unavailable;
};

}  // namespace vyr
