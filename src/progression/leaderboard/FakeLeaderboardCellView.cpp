/*
 * Fills one row from an entry and switches its parts on or off each time, so that a row filled
 * again does not keep the state of its earlier entry.
 */
#include "progression/leaderboard/FakeLeaderboardCellView.h"

#include <string>

#include "framework/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "progression/leaderboard/LeaderboardPictures.h"

namespace vyr::fakeleaderboard {

void FakeLeaderboardCellView::SetData(const FakeLeaderboardUserData& entry, bool isMine) {
    // Both tests must hold: an unnamed entry at position 3 is still shown.
    const bool empty = entry.name.empty() && entry.index == 0;
    if (content) content->SetActive(!empty);
    if (normalBackground) normalBackground->SetActive(!empty && !isMine);
    if (myBackground) myBackground->SetActive(!empty && isMine);
    if (empty) return;
    const FakeLeaderboardController* board = Leaderboard();
    // Without a controller the rank cannot be told, and the position is shown as it is.
    const bool unranked =
        board && board->TrophyToRank(entry.trophy).rankName == FakeLeaderboardRankType::Unrank;
    std::string position = "#";
    position += std::to_string(entry.index);
    if (positionText) positionText->SetText(unranked ? std::string("---") : position);
    if (nameText) nameText->SetText(entry.name);
    if (trophyText) trophyText->SetText(std::to_string(entry.trophy));
    const LeaderboardPictures* pictures =
        Pool::Has<LeaderboardPictures>() ? Pool::Get<LeaderboardPictures>() : nullptr;
    const Sprite* flag = pictures ? pictures->Flag(entry.nationalID) : nullptr;
    if (flagImage) {
        // The whole object is switched, so an unknown country leaves no earlier flag in view.
        flagImage->Owner().SetActive(flag != nullptr);
        if (flag) flagImage->sprite = *flag;
    }
}

}  // namespace vyr::fakeleaderboard
