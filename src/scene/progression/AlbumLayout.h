#pragma once

namespace vyr {

class AlbumManager;
class PopupScreenHome;
class SceneObject;

/// The album, laid into the home page behind its elements: the five chapter pictures (each
/// piece with its build button and the pale outline of where it goes), the album's controls
/// (a back button at the top left, a panel along the bottom with the chapter chooser, the
/// chapter's name and progress bar and the reward button), the chapter-complete banner with
/// its next button and confetti over every screen; and the chapter chooser, a popup added to
/// `canvas`. Hands the album to the home page. Buttons are named for scripts:
/// "BtnAlbumBack", "BtnViewChapters", "BtnCloseChapters", "BtnAlbumReward",
/// "BtnChapterDoneNext", "BtnBuildPiece<i>" (pieces from 0) and "BtnViewChapter<n>".
AlbumManager* BuildAlbum(SceneObject& canvas, PopupScreenHome& home);

}  // namespace vyr
