#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class PopupSettingInGame;
class SceneObject;

/// The in-game menu, built inactive under the UI canvas: a dim backdrop and a cream card
/// titled "PAUSED" with the music, sound and vibration switches and the resume, replay and
/// home buttons, and a close button that resumes.
Template InGameMenuTemplate();
PopupSettingInGame* BuildInGameMenu(SceneObject& root);

}  // namespace vyr
