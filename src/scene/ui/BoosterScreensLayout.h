#pragma once

namespace vyr {

class PopupHelperBomb;
class PopupLuckyGift;
class PopupRapidBoost;
class PopupHelperChange;
class PopupStoryTutHelper;
class SceneObject;

/// The boosters' screens, each built on `root` (a new object under the UI canvas) and left
/// inactive: the first-time cards of the Bomb helper (the bomb in a burst of light, what it
/// does, "GREAT!"; its copy flies to the in-game button) and of the change-shape helper, and
/// the story of the helpers (the four helpers with a line each, "PLAY"), and the offers.
PopupHelperBomb* BuildPopupHelperBomb(SceneObject& root);
PopupHelperChange* BuildPopupHelperChange(SceneObject& root);
PopupStoryTutHelper* BuildPopupStoryTutHelper(SceneObject& root);
/// The two offers behind a rewarded ad, on one card style with a close button and "No
/// thanks": the rapid start (a raining cloud, "RAIN FRUITS") and the lucky gift (the gift's
/// fruit in a burst of light, "TAKE IT").
PopupRapidBoost* BuildPopupRapidBoost(SceneObject& root);
PopupLuckyGift* BuildPopupLuckyGift(SceneObject& root);

/// Every booster screen above under `canvas`, after the screens already there; the plain ones
/// join the in-game screen's `listHideNoEffect` (a new game closes them at once). Build the
/// in-game screen first.
void BuildBoosterScreens(SceneObject& canvas);

}  // namespace vyr
