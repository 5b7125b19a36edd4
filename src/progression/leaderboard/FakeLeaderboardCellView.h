#pragma once

#include "framework/_BaseBehaviour.h"
#include "progression/leaderboard/FakeLeaderboardDataSave.h"

namespace vyr {
class Image;
class Label;
class SceneObject;
}  // namespace vyr

namespace vyr::fakeleaderboard {

/// One row of the board: "#" and the position ("---" for a player without a rank), the name,
/// the trophies and the flag (hidden for an unknown country); the player's own row has its own
/// background. An empty entry (no name) hides the row's content.
class FakeLeaderboardCellView : public _BaseBehaviour {
public:
    SceneObject* normalBackground = nullptr;
    SceneObject* myBackground = nullptr;
    Label* positionText = nullptr;
    Label* nameText = nullptr;
    Label* trophyText = nullptr;
    Image* flagImage = nullptr;
    /// Everything but the backgrounds, hidden for an empty entry.
    SceneObject* content = nullptr;

    /// Shows `entry` at its `index` position.
    void SetData(const FakeLeaderboardUserData& entry, bool isMine);
};

}  // namespace vyr::fakeleaderboard
