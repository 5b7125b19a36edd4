/*
 * Feeds the score of normal games into the player's basket counter, draws that counter as a gauge
 * and opens the basket popup when it is full. Update drives it each frame: it measures how far the
 * total score grew, passes the gain to Fill, redraws through Refresh and then decides whether the
 * popup may open by itself. The counter and its level live in the player record; the fields here
 * only remember what was last seen, shown, refused or declined. OnTap is the manual way in and
 * skips the calm and declined checks.
 */
#include "progression/BasketMeter.h"

#include <algorithm>
#include <string>

#include "config/ProgressRewardConfig.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "gameplay/Fruit.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/PopupProgressRewardBasket.h"

namespace vyr {

namespace {

GamePlayGroup* Field() {
    return Pool::Has<GamePlayGroup>() ? Pool::Get<GamePlayGroup>() : nullptr;
}

}  // namespace

void BasketMeter::OnTap() {
    GamePlayGroup* field = Field();
    if (basket && field && IsFull() && !basket->IsShow() && field->IsScreenInGameFront()) {
        basket->Show();
    }
}

// Expects a non-null basket, which Update checks first. Closed unclaimed after 12 fruits, the mark
// is 12 and blocks at 12, 13 and on; once a new game reports fewer than 12, it returns to -1 and
// opening is allowed again.
bool BasketMeter::MayOpenByItself(const GamePlayGroup& field) {
    if (basket->TakeDeclined()) m_DeclinedAtSpawn = field.fruitSpawned;
    // A new game counts its fruits from the start again.
    if (m_DeclinedAtSpawn >= 0 && field.fruitSpawned < m_DeclinedAtSpawn) m_DeclinedAtSpawn = -1;
    return m_DeclinedAtSpawn < 0;
}

void BasketMeter::Start() {
    // The total at start is the baseline, so older points do not count: starting at 500, a first
    // reading of 520 fills 20.
    if (const PlayerSecret* player = PlayerData()) m_SeenTotalScore = player->totalScore;
    m_Started = true;
}

int BasketMeter::Needed() const {
    const PlayerSecret* player = PlayerData();
    return ProgressRewardConfig::GetScoreNeedToOpenBasket(
        std::max(1, player ? player->currentLevelProgressReward : 1));
}

bool BasketMeter::IsFull() const {
    const PlayerSecret* player = PlayerData();
    return player && player->currentScoreProgressReward >= Needed();
}

bool BasketMeter::IsCalm(const GamePlayGroup& field) {
    if (!field.IsScreenInGameFront() || field.isPause || field.inScreenHelperChooseFruit ||
        field.inHelperAnim || field.inChangeShape || field.inRapidBoost) {
        return false;
    }
    // A fruit is at rest once wasCol is set and wasMerge is not; an empty board counts as calm.
    return std::none_of(field.allFruit.begin(), field.allFruit.end(),
                        [](const Fruit* fruit) { return !fruit->wasCol || fruit->wasMerge; });
}

void BasketMeter::Update() {
    PlayerSecret* player = PlayerData();
    GamePlayGroup* field = Field();
    if (!player || !field || !m_Started) return;
    // Every point scored passes through the record's running total; the basket takes what
    // it grew by since the last frame.
    const int32_t grown = player->totalScore - m_SeenTotalScore;
    // Moved forward before the daily check, so points from a daily challenge are passed over
    // instead of landing in the basket in the next normal game.
    m_SeenTotalScore = player->totalScore;
    const bool daily = field->IsDailyChallenge();
    if (content) content->SetActive(!daily);
    if (daily) return;
    if (grown > 0) Fill(grown);
    Refresh();
    if (!basket || !MayOpenByItself(*field)) return;
    if (IsFull() && !basket->IsShow() && IsCalm(*field) &&
        m_RefusedLevel != player->currentLevelProgressReward) {
        basket->Show();
        // A table without any reward cannot open: not asked again for this level.
        if (!basket->IsShow()) m_RefusedLevel = player->currentLevelProgressReward;
    }
}

void BasketMeter::Fill(int points) {
    PlayerSecret* player = PlayerData();
    const int needed = Needed();
    const bool wasFull = player->currentScoreProgressReward >= needed;
    // Points beyond the need are dropped: at 78 of 80, a gain of 5 gives 80.
    player->currentScoreProgressReward =
        std::clamp(player->currentScoreProgressReward + points, 0, needed);
    // Asks for a save only on the step from not full to full, not on every gain.
    if (!wasFull && player->currentScoreProgressReward >= needed) {
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
}

void BasketMeter::Refresh() {
    const PlayerSecret* player = PlayerData();
    const int needed = Needed();
    const int points = std::clamp(player->currentScoreProgressReward, 0, needed);
    // Runs every frame, so the text is rebuilt only on a change; the initial -1 values let the
    // first call through.
    if (points == m_ShownPoints && needed == m_ShownNeeded) return;
    m_ShownPoints = points;
    m_ShownNeeded = needed;
    if (fill) fill->fillAmount = float(points) / float(needed);
    std::string text = std::to_string(points);
    text += '/';
    text += std::to_string(needed);
    if (progressText) progressText->SetText(std::move(text));
}

}  // namespace vyr
