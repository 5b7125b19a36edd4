#pragma once

#include "framework/_BaseBehaviour.h"
#include "platform/render/Sprite.h"

namespace vyr {

class Image;
class Label;

/// The reward shown in the reward popup: its picture and its amount ("x5").
class RewardItem : public _BaseBehaviour {
public:
    Image* rewardIcon = nullptr;
    Label* rewardText = nullptr;

    /// The icon shows `rewardSprite` at its native size; the text reads "x" + the amount and
    /// shows only for an amount above 0.
    void SetupReward(const Sprite& rewardSprite, int rewardAmount);
};

}  // namespace vyr
