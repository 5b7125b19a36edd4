/*
 * Fills in a reward's picture and amount text. Either part may be unset and is then skipped, and
 * an amount of 0 or less hides the text.
 */
#include "progression/RewardItem.h"
#include "ui/NumberFormatter.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace vyr {

void RewardItem::SetupReward(const Sprite& rewardSprite, int rewardAmount) {
    if (rewardIcon) {
        rewardIcon->sprite = rewardSprite;
        rewardIcon->SetNativeSize();
    }
    if (rewardText) {
        rewardText->SetText(NumberFormatter::FormatReward(rewardAmount));
        rewardText->Owner().SetActive(rewardAmount > 0);
    }
}

}  // namespace vyr
