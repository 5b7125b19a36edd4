#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace vyr {

class Label;

/// One reward of the bonus reward panel: its amount text and the point it flies to.
class ClaimRewardPanelItemReward : public Component {
public:
    /// A reward of this kind is shown in the current showing.
    bool haveData = false;
    Label* valueReward = nullptr;
    /// Anchored position (canvas units) where the item rests once revealed.
    Vec3 targetAnchorPos{};
};

}  // namespace vyr
