#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class PopupClaimReward;
class SceneObject;

/// The reward popup, built inactive under the UI canvas: the dimming backdrop, and on the
/// scaling panel the "REWARD" ribbon, slowly turning light rays, the chest figure, the reward
/// (picture and amount) and the "TAP TO CLAIM" line; a tap anywhere claims once it shows.
Template PopupClaimRewardTemplate();
/// Builds the popup into `root` (the template's build).
PopupClaimReward* BuildPopupClaimReward(SceneObject& root);

}  // namespace vyr
