#pragma once

#include <cstdint>

#include "framework/_BaseBehaviour.h"
#include "platform/render/Sprite.h"
#include "progression/CurrencyType.h"

namespace vyr {

class Button;
class Image;
class Label;
class SceneObject;

enum class DailyRewardButtonState { Claimed = 0, Unclaimed = 1 };

/// One day tile of the daily reward calendar: its reward (icon of the currency and "x" + the
/// amount), the claimed shade and tick, and the "today" look. Tiles only show; they are not
/// clickable. Main thread only.
class DailyRewardButton : public _BaseBehaviour {
public:
    /// The last tile of the calendar; it keeps its look when claimed.
    bool IsFinalReward = false;
    /// Tile backgrounds; either may be absent (invalid).
    Sprite normalSprite;
    Sprite currentSelectedSprite;
    /// The reward icon of each currency; a currency without one keeps the icon it has.
    Sprite ticketSprite;
    Sprite hammerSprite;
    Sprite shardSprite;
    Image* rewardIcon = nullptr;
    Image* tickIcon = nullptr;
    SceneObject* darkBG = nullptr;
    Label* titleText = nullptr;
    Label* titleTodayText = nullptr;
    Label* amountText = nullptr;
    Label* amountTodayText = nullptr;
    Image* bgImage = nullptr;
    /// The tile's own button, disabled when the tile is created.
    Button* button = nullptr;

    CurrencyType RewardType = CurrencyType::Ticket;
    int32_t RewardAmount = 0;
    bool Claimed = false;

    void Awake() override;

    /// The normal look with this reward; claimed or not.
    void SetupButton(bool claimed, CurrencyType rewardType, int32_t amount);
    void SetButtonClaimed();
    void SetButtonUnclaimed();
    /// The "today" look: the selected background, the today title and amount.
    void SetButtonCurrent();
    /// Claimed shows the tick and the shade, unclaimed hides them; nothing on the final tile.
    void SetButtonState(DailyRewardButtonState state);

private:
    void ShowRewardIcon();
};

}  // namespace vyr
