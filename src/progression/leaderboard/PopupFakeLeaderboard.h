#pragma once

#include <array>
#include <vector>

#include "platform/ui/RecyclingScrollList.h"
#include "progression/leaderboard/FakeLeaderboardDataSave.h"
#include "ui/BasePopup.h"

namespace vyr {
class Button;
class Image;
class InputField;
class Label;
}  // namespace vyr

namespace vyr::fakeleaderboard {

class FakeLeaderboardCellView;

enum class PopupType { UserAllRank = 0, UserNameEdit = 1, UserInfor = 2 };

/// The board: the whole ranking in a recycling list (top position first, the player's row in
/// its own colour, opened two rows above the player), the podium of the three highest among
/// the seeds and the player, the player's own row with badge and rank, the line saying that
/// the players are simulated offline, and two panels over the list: the player's rank details
/// and the name editor (letters and digits, 4 to 12; OK only while the name is valid). Main
/// thread only.
class PopupFakeLeaderboard : public BasePopup {
public:
    /// Rows above the player's when the board opens.
    static constexpr float ROWS_ABOVE_PLAYER = 2.0f;

    RecyclingScrollList* list = nullptr;
    std::array<FakeLeaderboardCellView*, 3> podium{};
    FakeLeaderboardCellView* myCell = nullptr;
    Image* myBadge = nullptr;
    Label* myRankText = nullptr;

    SceneObject* infoPanel = nullptr;
    FakeLeaderboardCellView* infoCell = nullptr;
    Image* infoBadge = nullptr;
    Label* infoRankText = nullptr;
    Label* infoNextText = nullptr;

    SceneObject* editPanel = nullptr;
    InputField* nameField = nullptr;
    Button* btnNameOk = nullptr;
    SceneObject* warningPanel = nullptr;

    Button* btnEditName = nullptr;
    Button* btnLeaveEdit = nullptr;
    Button* btnInfo = nullptr;
    Button* btnInfoSecond = nullptr;
    Button* btnLeaveInfo = nullptr;

    /// Binds the buttons, the name field's filter and the list's binder (rows made by
    /// `makeRow`).
    void Setup(RecyclingScrollList::RowFactory makeRow);
    /// Loads the board and its panels, the list panel in front.
    void Show() override;

    /// The list, podium and own row from the saved state.
    void LoadAllUser();
    /// The rank panel's row, badge and rank.
    void LoadUserInfor();
    void SetPopupType(PopupType type);
    PopupType CurrentType() const { return m_Type; }
    /// The editor's OK: a valid name is stored, the board reloads and the list returns.
    void OnNameOk();

    /// The ranking as shown (position 1 first), built at every load.
    const std::vector<FakeLeaderboardUserData>& Board() const { return m_Board; }

private:
    void BindRow(SceneObject& row, int item);
    void OnNameChanged();
    void ShowBadge(Image* image, Label* rankText);

    std::vector<FakeLeaderboardUserData> m_Board;
    int m_PlayerPosition = -1;
    PopupType m_Type = PopupType::UserAllRank;
};

}  // namespace vyr::fakeleaderboard
