#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class PopupAddHelper;
class SceneObject;

/// The one-more-helper popup, built inactive under the UI canvas: the dimming backdrop, and on
/// the scaling card the "ONE MORE?" ribbon, the close button, the player's tickets, the
/// helper's icon and what it does, and the two ways to one more ("1 TICKET", "FREE" with a
/// video badge).
Template PopupAddHelperTemplate();
PopupAddHelper* BuildPopupAddHelper(SceneObject& root);

}  // namespace vyr
