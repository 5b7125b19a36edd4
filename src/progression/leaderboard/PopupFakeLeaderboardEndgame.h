#pragma once

#include <functional>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"

namespace vyr {
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace vyr

namespace vyr::fakeleaderboard {

class FakeLeaderboardCellView;

/// The end-of-game panel of the board, under the game-over card: the trophies won, the rank
/// reached (position, rank name, badge), or the climb: the player's row lifted out of its
/// neighbours, the list rolling past it, the row settling into its new place, then the rank.
/// Main thread only.
class PopupFakeLeaderboardEndgame : public _BaseBehaviour {
public:
    /// Seconds of the climb's steps.
    static constexpr float LIFT_WAIT = 1.0f;
    static constexpr float ROLL_TIME = 0.5f;
    static constexpr float ROLL_WAIT = 0.5f;
    static constexpr float SETTLE_TIME = 0.5f;
    static constexpr float SETTLE_WAIT = 0.6f;
    static constexpr float SHOW_WAIT = 3.0f;
    static constexpr float LIFT_SCALE = 1.1f;
    /// The player's slot among the neighbour rows.
    static constexpr int MY_SLOT = 2;

    SceneObject* winTrophyPanel = nullptr;
    Label* winTrophyText = nullptr;
    Label* winTrophySecondText = nullptr;
    SceneObject* rankPanel = nullptr;
    Label* positionText = nullptr;
    SceneObject* promotionGroup = nullptr;
    Label* promotionText = nullptr;
    Image* badgeImage = nullptr;
    SceneObject* rankUpPanel = nullptr;
    /// The moving content of the masked neighbour list, its rows top first (positions p - 2,
    /// p - 1, the player's slot, p + 1 ... p + 8) and the row height (canvas units).
    RectTransform* neighbourContent = nullptr;
    std::vector<FakeLeaderboardCellView*> neighbourRows;
    float rowHeight = 80.0f;
    int visibleRows = 4;
    /// The y of the list's viewport centre in the rank-up panel (canvas units).
    float viewportCenterY = 0.0f;
    /// The player's row that is lifted out of the list.
    FakeLeaderboardCellView* myRow = nullptr;
    /// When set, what the panel shows waits until this holds (the game over's interstitial
    /// has gone), so the climb plays where the player sees it.
    std::function<bool()> showWhen;

    /// Only the win panel: "You get x" + n, then "Trophy!" or "Trophies!".
    void ShowWinTrophy(int n);
    /// Only the rank panel: "#" + position + rank name (not promoted) or the promotion text.
    void ShowRank(bool isPromote);
    /// Only the rank-up panel with the player's neighbours; the climb plays when `animate`,
    /// otherwise the rank shows at once.
    void ShowRankup(bool isPromote, bool animate);
    /// Nothing shown (no trophies this time).
    void HidePanel();
    bool IsAnimating() const { return RoutineScheduler::IsRunning(m_Animation); }

private:
    void ShowOnly(SceneObject* panel);
    /// Runs `show` now, or from the next frame on once `showWhen` holds (nothing shown until
    /// then).
    void Present(std::function<void()> show);
    Routine PresentWhenReady(std::function<void()> show);
    void ShowWinTrophyNow(int n);
    void ShowRankupNow(bool isPromote, bool animate);
    void FillNeighbours();
    void SetContentOffset(float offset);
    float MaxOffset() const;
    /// Where slot `slot` sits in the panel, for a list scrolled to the top.
    float SlotY(int slot, float offset) const;
    Routine PromotionAnimation(bool isPromote);

    RoutineId m_Animation = 0;
};

}  // namespace vyr::fakeleaderboard
