#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class Button;
class PopupScreenHome;
class SceneObject;

/// The home page, built inactive under the UI canvas (the in-game menu and the game-over
/// popup show it): the backdrop, the logo, the best score, the daily-reward and
/// daily-challenge buttons in their side columns, a box of the equipped theme's fruits, the
/// album button, the continue and play buttons, and the home settings button. Everything
/// lies on the sliding main panel, inside the safe area; the bottom third stays clear for the
/// bottom bar.
Template HomeScreenTemplate();
/// Builds the page into `root`. The home settings button is returned through
/// `settingsButton` for the UI group (`UIGroup::buttonSettingHome`).
PopupScreenHome* BuildHomeScreen(SceneObject& root, Button** settingsButton = nullptr);

}  // namespace vyr
