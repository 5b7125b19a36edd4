#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class UIGroup;
class SceneObject;

/// The UI root: a canvas laid out against the 1080 x 1920 portrait reference, with the
/// `UIGroup` that runs the screen stack. Screens are built as its children (see
/// `InGameScreenTemplate`, `BuildResultScreens`); the group finds them when the event bus
/// locates the groups. Keep the canvas object's transform at the identity: the combo banner
/// under the in-game screen is a world sprite.
Template UiCanvasTemplate();
UIGroup* BuildUiCanvas(SceneObject& root);

}  // namespace vyr
