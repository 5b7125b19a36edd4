/*
 * Builds the booster popups under the canvas and registers four of them with each in-game screen
 * found there. That lookup happens once, at the end, so an in-game screen added later gets none of
 * them.
 */
#include "scene/ui/BoosterScreensLayout.h"

#include "platform/scene/SceneObject.h"
#include "scene/ui/ResultLayoutParts.h"
#include "ui/PopupHelperBomb.h"
#include "ui/PopupHelperChange.h"
#include "ui/PopupLuckyGift.h"
#include "ui/PopupRapidBoost.h"
#include "ui/PopupStoryTutHelper.h"
#include "ui/ScreenInGame.h"

namespace vyr {

using result_parts::BuildUnder;

void BuildBoosterScreens(SceneObject& canvas) {
    std::vector<ScreenUI*> plain;
    plain.push_back(BuildUnder(canvas, "PopupHelperBomb", BuildPopupHelperBomb));
    plain.push_back(BuildUnder(canvas, "PopupHelperChange", BuildPopupHelperChange));
    plain.push_back(BuildUnder(canvas, "PopupRapidBoost", BuildPopupRapidBoost));
    plain.push_back(BuildUnder(canvas, "PopupLuckyGift", BuildPopupLuckyGift));
    // Kept out of `plain`, so it does not join the in-game screen's listHideNoEffect.
    BuildUnder(canvas, "PopupStoryTutHelper", BuildPopupStoryTutHelper);
    for (ScreenInGame* inGame : canvas.GetComponentsInChildren<ScreenInGame>(true)) {
        for (ScreenUI* screen : plain) inGame->listHideNoEffect.emplace_back(screen);
    }
}

}  // namespace vyr
