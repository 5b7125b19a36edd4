#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class PopupQuitConfirm;
class SceneObject;

/// The quit confirmation, built inactive under the UI canvas: a dim backdrop and a cream card
/// asking "Quit the game?" with the buttons yes and no.
Template QuitConfirmTemplate();
PopupQuitConfirm* BuildQuitConfirm(SceneObject& root);

}  // namespace vyr
