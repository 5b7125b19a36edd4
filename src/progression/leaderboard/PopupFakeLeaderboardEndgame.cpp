/*
 * Shows what a finished game brought: the trophies won, or the player's climb among the
 * neighbouring rows followed by the rank. One panel is up at a time, and each switch goes through
 * ShowOnly, which also stops the routine in progress. m_Animation holds that single routine,
 * either the wait for showWhen or the climb, with 0 meaning none. A routine that is about to
 * switch panels itself has to clear the field first.
 */
#include "progression/leaderboard/PopupFakeLeaderboardEndgame.h"

#include <string>

#include "framework/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/leaderboard/FakeLeaderboardCellView.h"
#include "progression/leaderboard/FakeLeaderboardController.h"
#include "progression/leaderboard/LeaderboardPictures.h"

namespace vyr::fakeleaderboard {

namespace {

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

RectTransform* RectOf(Component* component) {
    return component ? component->Owner().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void PopupFakeLeaderboardEndgame::ShowOnly(SceneObject* panel) {
    // Stops a pending wait or climb, which would otherwise bring up its own panel later over this
    // one.
    if (m_Animation != 0) StopRoutine(m_Animation);
    m_Animation = 0;
    Owner().SetActive(true);
    // Passing null hides all three panels, since no assigned panel equals null.
    SetShown(winTrophyPanel, winTrophyPanel == panel);
    SetShown(rankPanel, rankPanel == panel);
    SetShown(rankUpPanel, rankUpPanel == panel);
}

void PopupFakeLeaderboardEndgame::HidePanel() {
    ShowOnly(nullptr);
    // Comes after ShowOnly, which activates the owner.
    Owner().SetActive(false);
}

void PopupFakeLeaderboardEndgame::Present(std::function<void()> show) {
    // Without a condition the panel appears within the call, and no routine is started.
    if (!showWhen) {
        show();
        return;
    }
    // Cancels an earlier request that is still waiting, so the latest one wins; the owner stays
    // active with its panels hidden.
    ShowOnly(nullptr);
    m_Animation = StartRoutine(PresentWhenReady(std::move(show)));
}

Routine PopupFakeLeaderboardEndgame::PresentWhenReady(std::function<void()> show) {
    // The screen showing the panel may still be starting what it waits for in this frame.
    co_await WaitFrame{};
    // A named awaiter: GCC 12 destroys a temporary holding a std::function twice in co_await.
    WaitUntil ready{showWhen};
    co_await std::move(ready);
    // Cleared before show runs, because show reaches ShowOnly, which would otherwise stop the very
    // routine that is executing it.
    m_Animation = 0;
    show();
}

void PopupFakeLeaderboardEndgame::ShowWinTrophy(int n) {
    Present([this, n] { ShowWinTrophyNow(n); });
}

void PopupFakeLeaderboardEndgame::ShowWinTrophyNow(int n) {
    ShowOnly(winTrophyPanel);
    std::string text = "You get x";
    text += std::to_string(n);
    if (winTrophyText) winTrophyText->SetText(text);
    // One trophy reads "You get x1" and "Trophy!", two read "You get x2" and "Trophies!".
    if (winTrophySecondText) winTrophySecondText->SetText(n == 1 ? "Trophy!" : "Trophies!");
}

void PopupFakeLeaderboardEndgame::ShowRank(bool isPromote) {
    ShowOnly(rankPanel);
    const FakeLeaderboardController* board = Leaderboard();
    if (!board) return;
    const LeaderboardRankData rank = board->UserRank();
    const std::string name(RankName(rank.rankName));
    std::string position = "#";
    position += std::to_string(board->UserPosition());
    position += ' ';
    position += name;
    if (positionText) {
        positionText->SetText(position);
        // A promotion replaces the position line with the group that announces the new rank.
        positionText->Owner().SetActive(!isPromote);
    }
    if (promotionText) promotionText->SetText(name);
    SetShown(promotionGroup, isPromote);
    const LeaderboardPictures* pictures =
        Pool::Has<LeaderboardPictures>() ? Pool::Get<LeaderboardPictures>() : nullptr;
    const int index = static_cast<int>(rank.rankName);
    const bool badge = rank.hasBadge && pictures && index < int(pictures->badges.size());
    if (badgeImage) {
        badgeImage->Owner().SetActive(badge);
        if (badge) badgeImage->sprite = pictures->badges[std::size_t(index)];
    }
}

void PopupFakeLeaderboardEndgame::FillNeighbours() {
    const FakeLeaderboardController* board = Leaderboard();
    if (!board) return;
    const int p = board->UserPosition();
    for (std::size_t slot = 0; slot < neighbourRows.size(); ++slot) {
        FakeLeaderboardCellView* row = neighbourRows[slot];
        if (!row) continue;
        // Positions grow downwards, so for a player at position 40 the slot just above shows 39
        // and the one just below shows 41.
        const int offset = int(slot) - MY_SLOT;
        if (offset == 0) {
            FakeLeaderboardUserData me = *board->leaderDataSave.userData;
            me.index = p;
            row->SetData(me, true);
            continue;
        }
        auto entry = board->leaderDataSave.playerByIndex(p + offset);
        // Near the top or bottom of the board some neighbours do not exist, such as position 0
        // above the leader, and their rows are hidden.
        row->Owner().SetActive(entry.has_value());
        if (entry) row->SetData(*entry, false);
    }
    if (myRow) {
        FakeLeaderboardUserData me = *board->leaderDataSave.userData;
        me.index = p;
        myRow->SetData(me, true);
    }
}

float PopupFakeLeaderboardEndgame::MaxOffset() const {
    // The scroll distance that brings the last row to the bottom of the view: seven rows with
    // three visible at height 100 give 400. It is 0 when all the rows fit.
    return std::max(0.0f, float(int(neighbourRows.size()) - visibleRows) * rowHeight);
}

void PopupFakeLeaderboardEndgame::SetContentOffset(float offset) {
    if (neighbourContent) neighbourContent->anchoredPosition.y = offset;
}

float PopupFakeLeaderboardEndgame::SlotY(int slot, float offset) const {
    const float top = viewportCenterY + visibleRows * rowHeight * 0.5f;
    // Gives the centre of a slot, with y growing upwards. With the view centred on 0, three
    // visible rows and height 100, top is 150: slot 0 at offset 0 lands on 100, and slot 6 at
    // offset 400 lands on -100, the lowest visible row.
    return top - (float(slot) + 0.5f) * rowHeight + offset;
}

void PopupFakeLeaderboardEndgame::ShowRankup(bool isPromote, bool animate) {
    Present([this, isPromote, animate] { ShowRankupNow(isPromote, animate); });
}

void PopupFakeLeaderboardEndgame::ShowRankupNow(bool isPromote, bool animate) {
    ShowOnly(rankUpPanel);
    FillNeighbours();
    if (!animate) {
        // Without animation the rank panel replaces the neighbours' panel at once.
        ShowRank(isPromote);
        return;
    }
    // Started after ShowOnly, which resets m_Animation and would lose the new routine's id.
    m_Animation = StartRoutine(PromotionAnimation(isPromote));
}

Routine PopupFakeLeaderboardEndgame::PromotionAnimation(bool isPromote) {
    co_await WaitEndOfFrame{};
    const float bottom = MaxOffset();
    // The view starts at the lowest rows and rolls to offset 0, so the player seems to climb past
    // the others.
    SetContentOffset(bottom);
    FakeLeaderboardCellView* slot =
        MY_SLOT < int(neighbourRows.size()) ? neighbourRows[std::size_t(MY_SLOT)] : nullptr;
    RectTransform* lifted = RectOf(myRow);
    // Lifted out where the player stood before the climb: the bottom row of the view.
    if (lifted) {
        myRow->Owner().SetActive(true);
        lifted->anchoredPosition.y = SlotY(int(neighbourRows.size()) - 1, bottom);
    }
    // The player's place in the list is blanked while the lifted row stands in for it, so the
    // player is not drawn twice.
    if (slot) slot->content->SetActive(false);
    co_await WaitSeconds{LIFT_WAIT};
    // The tween runs apart from this routine, so its callback checks a weak reference before
    // touching the panel.
    WeakRef<PopupFakeLeaderboardEndgame> self(this);
    Tween::FromTo<float>(
        [self](float y) {
            if (self) self->SetContentOffset(y);
        },
        bottom, 0.0f, ROLL_TIME, {.ease = EaseType::OutBack, .target = this});
    co_await WaitSeconds{ROLL_TIME};
    // Pins the exact end position, as OutBack overshoots its target and the last tween step may
    // not have run yet.
    SetContentOffset(0.0f);
    co_await WaitSeconds{ROLL_WAIT};
    if (lifted) {
        myRow->Owner().transform.SetLocalScale({LIFT_SCALE, LIFT_SCALE, 1.0f});
        // Aims at the player's slot with offset 0, which holds now that the roll is over; x stays
        // unchanged.
        const Vec2 to{lifted->anchoredPosition.x, SlotY(MY_SLOT, 0.0f)};
        Tween::To<Vec2>([lifted] { return lifted->anchoredPosition; },
                        [lifted](Vec2 v) { lifted->anchoredPosition = v; }, to, SETTLE_TIME,
                        {.ease = EaseType::OutBack, .target = lifted});
    }
    co_await WaitSeconds{SETTLE_WAIT};
    if (lifted) {
        // Scale and visibility go back to normal before the slot's own content returns in the same
        // place.
        myRow->Owner().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        myRow->Owner().SetActive(false);
    }
    if (slot) slot->content->SetActive(true);
    co_await WaitSeconds{SHOW_WAIT};
    // Cleared first for the same reason as in PresentWhenReady: ShowRank calls ShowOnly from
    // inside this routine.
    m_Animation = 0;
    ShowRank(isPromote);
}

}  // namespace vyr::fakeleaderboard
