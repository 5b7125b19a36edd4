#include "scene/ui/ResultScreensLayout.h"

#include "platform/scene/SceneObject.h"
#include "progression/PopupLevelWin.h"
#include "scene/ui/ResultLayoutParts.h"
#include "ui/PopupContinue.h"
#include "ui/PopupLevelLose.h"
#include "ui/PopupLevelUp.h"
#include "ui/PopupNewFruitPop.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"

namespace vyr {

using result_parts::BuildUnder;

void BuildResultScreens(SceneObject& canvas) {
    // The announcements come first: a loss raised while one is open draws its offer on top.
    PopupNewFruitPop* newFruit = BuildUnder(canvas, "PopupNewFruitPop", BuildPopupNewFruitPop);
    PopupLevelUp* levelUp = BuildUnder(canvas, "PopupLevelUp", BuildPopupLevelUp);
    ScreenLevelWin* win = BuildUnder(canvas, "ScreenLevelWin", BuildScreenLevelWin);
    ScreenLevelLose* lose = BuildUnder(canvas, "ScreenLevelLose", BuildScreenLevelLose);
    BuildUnder(canvas, "PopupContinue", BuildPopupContinue);
    BuildUnder(canvas, "PopupLevelLose", BuildPopupLevelLose);
    BuildUnder(canvas, "PopupLevelWin", BuildPopupLevelWin);
    // A new game closes the plain result screens left over from the last one. The popups
    // close themselves: each decides what follows its own hide.
    for (ScreenInGame* inGame : canvas.GetComponentsInChildren<ScreenInGame>(true)) {
        for (ScreenUI* screen : {static_cast<ScreenUI*>(newFruit), static_cast<ScreenUI*>(levelUp),
                                 static_cast<ScreenUI*>(win), static_cast<ScreenUI*>(lose)}) {
            inGame->listHideNoEffect.emplace_back(screen);
        }
    }
}

}  // namespace vyr
