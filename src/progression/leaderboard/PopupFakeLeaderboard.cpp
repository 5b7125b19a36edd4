/*
 * Fills the board popup from the controller's saved state and switches between the list, the rank
 * details and the name editor. Loading takes a reversed copy of the ranking and caches the
 * player's position, which the list rows, the player's own row and the details panel then read.
 * The board therefore has to load before the details, and both load again after a rename because
 * the copies still hold the old name. Widgets that are not assigned are skipped.
 */
#include "progression/leaderboard/PopupFakeLeaderboard.h"

#include <algorithm>
#include <string>

#include "framework/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "progression/leaderboard/FakeLeaderboardCellView.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "progression/leaderboard/LeaderboardPictures.h"
#include "progression/leaderboard/NameInputValidator.h"

namespace vyr::fakeleaderboard {

namespace {

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PopupFakeLeaderboard::Setup(RecyclingScrollList::RowFactory makeRow) {
    SetEvent(btnEditName, [this] { SetPopupType(PopupType::UserNameEdit); });
    SetEvent(btnLeaveEdit, [this] { SetPopupType(PopupType::UserAllRank); });
    SetEvent(btnInfo, [this] { SetPopupType(PopupType::UserInfor); });
    SetEvent(btnInfoSecond, [this] { SetPopupType(PopupType::UserInfor); });
    SetEvent(btnLeaveInfo, [this] { SetPopupType(PopupType::UserAllRank); });
    SetEvent(btnNameOk, [this] { OnNameOk(); });
    if (nameField) {
        // The filter returns 0 for a refused character; the length rule is judged against the text
        // before that character is added.
        nameField->onValidateInput = [](const std::string& text, char typed) {
            return NameInputValidator::ValidateInput(text, typed);
        };
        nameField->onValueChanged.AddListener([this] { OnNameChanged(); });
    }
    if (list)
        list->Setup(std::move(makeRow), [this](SceneObject& row, int item) { BindRow(row, item); });
}

void PopupFakeLeaderboard::Show() {
    BasePopup::Show();
    LoadAllUser();
    // Runs after LoadAllUser, which sets the m_PlayerPosition shown in the details row.
    LoadUserInfor();
    SetPopupType(PopupType::UserAllRank);
}

void PopupFakeLeaderboard::LoadAllUser() {
    const FakeLeaderboardController* board = Leaderboard();
    // Reset first, so without a controller the popup shows an empty list and no row can match the
    // player.
    m_Board.clear();
    m_PlayerPosition = -1;
    if (board) {
        m_Board = board->leaderDataSave.allPlayers();
        // Position 1 first, as the board reads.
        std::reverse(m_Board.begin(), m_Board.end());
        m_PlayerPosition = board->UserPosition();
    }
    if (list) {
        // The count is set before scrolling so that the target item exists. Items count from 0 and
        // positions from 1, so position 5 is item 4.
        list->SetItemCount(int(m_Board.size()));
        list->ScrollToItem(m_PlayerPosition - 1, ROWS_ABOVE_PLAYER);
    }
    const std::vector<FakeLeaderboardUserData> top =
        board ? board->leaderDataSave.top3ContainPlayer() : std::vector<FakeLeaderboardUserData>{};
    // The podium shows the highest first; the views list them lowest first.
    for (std::size_t place = 0; place < podium.size(); ++place) {
        FakeLeaderboardCellView* cell = podium[place];
        if (!cell) continue;
        // Podium places without an entry are hidden; an incomplete state can leave all three
        // empty.
        const bool has = place < top.size();
        cell->Owner().SetActive(has);
        if (!has) continue;
        // Place 0 takes the last of the lowest-first entries: index 2 of three. The copy lets the
        // podium place replace the entry's index.
        FakeLeaderboardUserData entry = top[top.size() - 1 - place];
        entry.index = int(place) + 1;
        // Reading userData needs no check of its own here: top3ContainPlayer returns an empty list
        // without it, and an empty list never gets this far.
        cell->SetData(entry, board && entry.name == board->leaderDataSave.userData->name &&
                                 entry.trophy == board->leaderDataSave.userData->trophy);
    }
    if (myCell && board && board->leaderDataSave.userData) {
        FakeLeaderboardUserData me = *board->leaderDataSave.userData;
        // The stored index is not kept up to date, as allPlayers numbers its own copies, so the
        // cached position is written into this copy.
        me.index = m_PlayerPosition;
        myCell->SetData(me, true);
    }
    ShowBadge(myBadge, myRankText);
}

void PopupFakeLeaderboard::LoadUserInfor() {
    const FakeLeaderboardController* board = Leaderboard();
    if (infoCell && board && board->leaderDataSave.userData) {
        FakeLeaderboardUserData me = *board->leaderDataSave.userData;
        me.index = m_PlayerPosition;
        infoCell->SetData(me, true);
    }
    ShowBadge(infoBadge, infoRankText);
    if (!infoNextText || !board || !board->dataConfig) return;
    const int trophies =
        board->leaderDataSave.userData ? board->leaderDataSave.userData->trophy : 0;
    std::string next = "Top rank reached!";
    // Takes the first threshold above the player's trophies, which is the next rank only if
    // ranksList is in ascending order. With thresholds 10 and 50, a player on 40 passes over 10
    // and is shown 50; a threshold equal to the trophies counts as reached.
    for (const LeaderboardRankData& rank : board->dataConfig->ranksList) {
        if (rank.trophyToRankup > trophies) {
            next = std::string(RankName(rank.rankName));
            next += " at ";
            next += std::to_string(rank.trophyToRankup);
            next += rank.trophyToRankup == 1 ? " trophy" : " trophies";
            break;
        }
    }
    infoNextText->SetText(next);
}

void PopupFakeLeaderboard::ShowBadge(Image* image, Label* rankText) {
    const FakeLeaderboardController* board = Leaderboard();
    if (!board) return;
    const LeaderboardRankData rank = board->UserRank();
    if (rankText) rankText->SetText(std::string(RankName(rank.rankName)));
    const LeaderboardPictures* pictures =
        Pool::Has<LeaderboardPictures>() ? Pool::Get<LeaderboardPictures>() : nullptr;
    // The rank doubles as the badge index. As an unsigned value, a negative one would become huge
    // and fail the same upper bound check.
    const auto index = std::size_t(rank.rankName);
    const bool shown = rank.hasBadge && pictures && index < pictures->badges.size();
    // Tested after the rank text is set, so a label without a badge image still gets its text.
    if (!image) return;
    image->Owner().SetActive(shown);
    if (shown) image->sprite = pictures->badges[index];
}

void PopupFakeLeaderboard::BindRow(SceneObject& row, int item) {
    auto* cell = row.GetComponent<FakeLeaderboardCellView>();
    if (!cell || item < 0 || item >= int(m_Board.size())) return;
    // Item 0 is position 1. A player position of -1 matches no row, since items start at 0.
    cell->SetData(m_Board[std::size_t(item)], item + 1 == m_PlayerPosition);
}

void PopupFakeLeaderboard::SetPopupType(PopupType type) {
    m_Type = type;
    // Both panels are set on every switch, so opening one closes the other; the list underneath is
    // left alone.
    SetShown(infoPanel, type == PopupType::UserInfor);
    SetShown(editPanel, type == PopupType::UserNameEdit);
    if (type != PopupType::UserNameEdit) {
        // Leaving the editor drops the input focus, so typing no longer goes to the hidden field.
        InputField::ClearFocus();
        return;
    }
    const FakeLeaderboardController* board = Leaderboard();
    if (nameField) {
        nameField->SetText(board && board->leaderDataSave.userData
                               ? board->leaderDataSave.userData->name
                               : std::string());
        nameField->Focus();
    }
    // Called directly so that the OK button and the warning fit the preloaded name even if setting
    // the text raises no change event. A preloaded "You" has three characters, one short of the
    // minimum, and starts with OK disabled.
    OnNameChanged();
}

void PopupFakeLeaderboard::OnNameChanged() {
    // A missing name field counts as an invalid name.
    const bool valid = nameField && NameInputValidator::IsValidName(nameField->Text());
    if (btnNameOk) btnNameOk->SetInteractable(valid);
    SetShown(warningPanel, !valid);
}

void PopupFakeLeaderboard::OnNameOk() {
    FakeLeaderboardController* board = Leaderboard();
    // A refused name returns here and leaves the editor open with the typed text.
    if (!board || !nameField || !board->UpdateUsername(nameField->Text())) return;
    LoadAllUser();
    LoadUserInfor();
    SetPopupType(PopupType::UserAllRank);
}

}  // namespace vyr::fakeleaderboard
