#pragma once

#include "platform/scene/Template.h"

namespace vyr {

class LossNotice;
class SceneObject;

/// TEMPORARY, with `LossNotice`: the plain loss notice (dim backdrop, a card reading "Out of
/// room!" with the final score and a restart button), built inactive under the UI canvas.
/// Goes when the continue and game-over popups arrive.
Template LossNoticeTemplate();
LossNotice* BuildLossNotice(SceneObject& root);

}  // namespace vyr
