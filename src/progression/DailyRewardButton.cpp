/*
 * Draws a calendar tile by switching between paired labels, swapping sprites and toggling the
 * claimed marks. SetupButton resets the tile to its normal look and fills in the reward, so
 * SetButtonCurrent has to come after it to make the tile today's. The claimed marks are applied
 * separately and do not affect which of the two looks is on. Widgets that are not set are skipped.
 */
#include "progression/DailyRewardButton.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace vyr {

namespace {

void SetShown(Component* component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An invalid sprite keeps the present background, so a tile without a selected sprite still
// changes its labels when it becomes current.
void SetBackground(Image* image, const Sprite& sprite) {
    if (image && sprite.IsValid()) image->sprite = sprite;
}

}  // namespace

void DailyRewardButton::Awake() {
    if (button) button->SetInteractable(false);
}

void DailyRewardButton::SetupButton(bool claimed, CurrencyType rewardType, int32_t amount) {
    SetShown(titleText, true);
    // The today labels are hidden explicitly because the tile may have been made current earlier.
    SetShown(titleTodayText, false);
    SetShown(amountText, true);
    SetShown(amountTodayText, false);
    RewardType = rewardType;
    RewardAmount = amount;
    // An amount of 5 reads "x5". Both amount labels get the text, so SetButtonCurrent only has to
    // switch which one is visible.
    std::string text = "x";
    text += std::to_string(amount);
    if (amountText) amountText->SetText(text);
    if (amountTodayText) amountTodayText->SetText(text);
    SetBackground(bgImage, normalSprite);
    ShowRewardIcon();
    // The flag is stored here because SetButtonState does not write it and returns early on the
    // final tile.
    Claimed = claimed;
    SetButtonState(claimed ? DailyRewardButtonState::Claimed : DailyRewardButtonState::Unclaimed);
}

void DailyRewardButton::ShowRewardIcon() {
    if (!rewardIcon) return;
    // Any type other than hammer or shard takes the ticket sprite.
    const Sprite* sprite = RewardType == CurrencyType::Hammer  ? &hammerSprite
                           : RewardType == CurrencyType::Shard ? &shardSprite
                                                               : &ticketSprite;
    if (sprite->IsValid()) rewardIcon->sprite = *sprite;
}

void DailyRewardButton::SetButtonClaimed() {
    Claimed = true;
    SetButtonState(DailyRewardButtonState::Claimed);
}

void DailyRewardButton::SetButtonUnclaimed() {
    Claimed = false;
    SetButtonState(DailyRewardButtonState::Unclaimed);
}

// Only the background and the labels change, so the tick and shade from an earlier claim stay as
// they were.
void DailyRewardButton::SetButtonCurrent() {
    SetBackground(bgImage, currentSelectedSprite);
    SetShown(titleText, false);
    SetShown(amountText, false);
    SetShown(titleTodayText, true);
    SetShown(amountTodayText, true);
}

void DailyRewardButton::SetButtonState(DailyRewardButtonState state) {
    // The final tile keeps its tick and shade untouched, although its Claimed flag still changes.
    if (IsFinalReward) return;
    const bool claimed = state == DailyRewardButtonState::Claimed;
    SetShown(tickIcon, claimed);
    SetShown(darkBG, claimed);
}

}  // namespace vyr
