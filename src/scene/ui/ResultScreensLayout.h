#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class PopupContinue;
class PopupLevelLose;
class PopupLevelUp;
class PopupLevelWin;
class PopupNewFruitPop;
class SceneObject;
class ScreenLevelLose;
class ScreenLevelWin;

/// The result screens, each built on `root` (a new object under the UI canvas) and left
/// inactive, as hidden screens are:
///   the continue offer (a card with the countdown ring, "CONTINUE" with a video badge and
///   "No thanks"), the game-over popup (score, best score, "NEXT"), the level-won screen
///   (trophy, "NEXT"), the lose screen no flow opens ("CONTINUE", "RETRY"), the new-fruit
///   announcement (the fruit in a burst of light, its name, "GET IT" for one more, "No
///   thanks") and the level-up popup (the level on a star, "GREAT!").
PopupContinue* BuildPopupContinue(SceneObject& root);
PopupLevelLose* BuildPopupLevelLose(SceneObject& root);
ScreenLevelWin* BuildScreenLevelWin(SceneObject& root);
ScreenLevelLose* BuildScreenLevelLose(SceneObject& root);
PopupNewFruitPop* BuildPopupNewFruitPop(SceneObject& root);
PopupLevelUp* BuildPopupLevelUp(SceneObject& root);
/// The daily challenge's reward (the currency in a burst of light, "x" + the amount, "CLAIM"
/// and "x2" with a video badge).
PopupLevelWin* BuildPopupLevelWin(SceneObject& root);

/// Every result screen above under `canvas`, after the screens already there (so they draw
/// over the in-game screen), and the in-game screen told to close the plain ones at once when
/// a game starts (its `listHideNoEffect`). Build the in-game screen first.
void BuildResultScreens(SceneObject& canvas);

}  // namespace vyr
