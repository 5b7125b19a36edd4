#pragma once

namespace vyr {

class PopupDailyReward;
class SceneObject;

/// The daily reward calendar, built inactive into `root` under the UI canvas: the dimming
/// backdrop and, on the scaling card, the "DAILY REWARD" ribbon, the close button, one tile
/// per configured day (rows of three, the final day across the card's width), the claim and
/// doubled-claim buttons and the guide line that replaces them once today's reward is taken.
/// `dayCount` tiles are built.
PopupDailyReward* BuildPopupDailyReward(SceneObject& root, int dayCount);

}  // namespace vyr
