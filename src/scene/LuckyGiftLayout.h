#pragma once

namespace vyr {

class LuckyGiftController;
class SceneObject;

/// The lucky gift as an editor would lay it out: the gift template (the bubble with its fruit
/// on a trigger on the "LuckyGiftMoving" layer, drawn above the fruits) and its spawn point
/// off the right edge of the screen, over the top of the container. Wires both into
/// `controller`; the spawn point is made under `parent`.
void BuildLuckyGift(LuckyGiftController& controller, SceneObject& parent);

}  // namespace vyr
