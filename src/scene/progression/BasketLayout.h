#pragma once

namespace vyr {

class BasketMeter;
class PopupProgressRewardBasket;
class SceneObject;

/// The progress basket, built inactive into `root` under the UI canvas: fading in and out over
/// a dim backdrop, a card with the "REWARD BASKET" ribbon, the basket in a halo of light, the
/// row of reward slots (top fruit, clear, upgrade, bomb, rainbow) and their flying copies, and
/// the open and doubled-open buttons.
PopupProgressRewardBasket* BuildPopupProgressRewardBasket(SceneObject& root);
/// The basket's meter on the in-game screen's safe area, beside the container's left wall: a
/// vertical gauge over a small basket and the "points/needed" line. It opens `basket`.
BasketMeter* BuildBasketMeter(SceneObject& safeArea, PopupProgressRewardBasket* basket);

}  // namespace vyr
