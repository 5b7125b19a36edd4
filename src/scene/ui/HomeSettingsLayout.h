#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class PopupSettingHome;
class SceneObject;

/// The home settings, built inactive under the UI canvas: a dim backdrop and a cream card
/// titled "SETTINGS" with the music, sound and vibration switches, the privacy policy button
/// ("SettingBtnPrivacy"), the game's version and a close button ("SettingBtnClose").
Template HomeSettingsTemplate();
PopupSettingHome* BuildHomeSettings(SceneObject& root);

}  // namespace vyr
