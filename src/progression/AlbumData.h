#pragma once

#include <string>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/scene/Object.h"
#include "progression/AlbumChapter.h"

namespace vyr {

class AlbumManager;
class AlbumPiece;

/// One chapter of the album: a picture cut into pieces (the `AlbumPiece`s under its object, in
/// hierarchy order; a piece's index is its place in that order). Its total price is the chapter
/// number times `basePieceBuildPrice` hammers, split over the pieces. Main thread only.
class AlbumData : public _BaseBehaviour {
public:
    static constexpr int basePieceBuildPrice = 20;

    AlbumChapter chapter = AlbumChapter::CHAPTER1;
    /// The chapter's name, shown with the progress bar.
    std::string title;
    /// The album that shows this chapter (set by the album when it wakes).
    WeakRef<AlbumManager> manager;

    bool IsDone() const { return m_IsDone; }
    void SetIsDone(bool done) { m_IsDone = done; }
    int ChapterNumber() const { return static_cast<int>(chapter); }

    /// The pieces under the chapter's object, collected on first use.
    const std::vector<AlbumPiece*>& Pieces();
    /// Index of a piece of this chapter, or -1.
    int IndexOf(const AlbumPiece& piece);

    /// Every piece not built is switched off (the album's home scene).
    void HideUnbuiltPieces();
    /// Every piece on, built or not as the player record says, each with its price.
    void ShowAllPieces();
    /// The piece stored as built in the player record.
    void SavePieceBuiltData(AlbumPiece& piece);
    /// Built pieces over all pieces (0 for a chapter without pieces), with "{built}/{total}" in
    /// `progressText`; a chapter whose pieces are all built becomes done here.
    float GetCurrentProgressPercent(std::string& progressText);
    /// The same count from the player record alone, without completing anything.
    float StoredProgress(std::string& progressText);
    /// Completes the chapter once: the next chapter unlocks, the chapter is recorded as done
    /// and saved, and the album plays its celebration. Already recorded: only `IsDone`.
    void OnDone();

    /// `totalPrice` split over `albumPieceCount` pieces, the dearer ones spread evenly; empty
    /// for a total of 0 or fewer than one piece.
    static std::vector<int> splitPrice(int totalPrice, int albumPieceCount);

private:
    bool m_IsDone = false;
    bool m_Collected = false;
    std::vector<AlbumPiece*> _listPiece;
};

}  // namespace vyr
