/*
 * Turns the player record into what a chapter's pieces show, its progress and its completion.
 * Piece indexes come from the order of `Pieces()` and are what `SavePieceBuiltData` stores, so
 * reordering pieces in the hierarchy changes what a saved index means. `GetCurrentProgressPercent`
 * leads on to `OnDone` once every piece is stored as built, while `StoredProgress` has no such
 * effect.
 */
#include "progression/AlbumData.h"

#include <algorithm>
#include <set>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "progression/AlbumManager.h"
#include "progression/AlbumPiece.h"

namespace vyr {

const std::vector<AlbumPiece*>& AlbumData::Pieces() {
    if (!m_Collected) {
        // A flag marks the collection rather than a filled list, so a chapter without pieces is
        // searched only once too. Pieces added afterwards are not picked up.
        m_Collected = true;
        _listPiece = Owner().GetComponentsInChildren<AlbumPiece>(true);
        for (AlbumPiece* piece : _listPiece) piece->album = this;
    }
    return _listPiece;
}

int AlbumData::IndexOf(const AlbumPiece& piece) {
    const auto& pieces = Pieces();
    auto it = std::find(pieces.begin(), pieces.end(), &piece);
    return it == pieces.end() ? -1 : static_cast<int>(it - pieces.begin());
}

void AlbumData::HideUnbuiltPieces() {
    // This only switches pieces off; `ShowAllPieces` is what brings them back.
    for (AlbumPiece* piece : Pieces()) {
        if (!piece->Built()) piece->Owner().SetActive(false);
    }
}

void AlbumData::ShowAllPieces() {
    const auto& pieces = Pieces();
    const std::vector<int> prices =
        splitPrice(ChapterNumber() * basePieceBuildPrice, static_cast<int>(pieces.size()));
    const std::vector<int32_t>& built = PlayerData()->GetPiecesBuiltList(ChapterNumber());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        AlbumPiece* piece = pieces[i];
        piece->Owner().SetActive(true);
        piece->UpdatePieceBuilt(std::find(built.begin(), built.end(), int(i)) != built.end());
        piece->UpdateBuildButtonPrice(i < prices.size() ? prices[i] : 0);
    }
}

void AlbumData::SavePieceBuiltData(AlbumPiece& piece) {
    const int index = IndexOf(piece);
    if (index < 0) return;
    PlayerData()->AddAlbumPieceBuiltData(ChapterNumber(), index);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

float AlbumData::StoredProgress(std::string& progressText) {
    const int total = static_cast<int>(Pieces().size());
    // Stored indexes of pieces this chapter does not have (another build's data) count for
    // nothing, and none counts twice.
    std::set<int32_t> built;
    for (int32_t index : PlayerData()->GetPiecesBuiltList(ChapterNumber())) {
        if (index >= 0 && index < total) built.insert(index);
    }
    const int count = static_cast<int>(built.size());
    progressText = std::to_string(count) + "/" + std::to_string(total);
    // A chapter without pieces reads as not started rather than dividing by nothing.
    return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

float AlbumData::GetCurrentProgressPercent(std::string& progressText) {
    const float progress = StoredProgress(progressText);
    if (!Pieces().empty() && progress >= 1.0f) OnDone();
    return progress;
}

void AlbumData::OnDone() {
    PlayerSecret* player = PlayerData();
    // A chapter already on record only regains its flag here, for instance after a restart: no
    // second unlock, save or celebration.
    if (player->CheckAlbumDone(ChapterNumber())) {
        m_IsDone = true;
        return;
    }
    if (m_IsDone) return;
    m_IsDone = true;
    player->currentUnlockedAlbum += 1;
    player->AddAlbumDoneData(ChapterNumber());
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (AlbumManager* album = manager.Get()) album->ShowChapterDoneAnim();
}

std::vector<int> AlbumData::splitPrice(int totalPrice, int albumPieceCount) {
    std::vector<int> prices;
    if (totalPrice <= 0 || albumPieceCount < 1) return prices;
    const int count = albumPieceCount;
    const int c = totalPrice / count;
    const int r = totalPrice % count;
    int a = 1;
    int b = 1;
    for (int i = 0; i < count; ++i) {
        // Spreads the r dearer pieces among the others by comparing how far each kind has got. A
        // total of 20 over 6 pieces gives c = 3 and r = 2, and the prices 3, 4, 3, 3, 4, 3, which
        // add up to 20 again. With r = 0 the test holds each time and all pieces cost c.
        if (r * a < (count - r) * b) {
            prices.push_back(c);
            ++a;
        } else {
            prices.push_back(c + 1);
            ++b;
        }
    }
    return prices;
}

}  // namespace vyr
