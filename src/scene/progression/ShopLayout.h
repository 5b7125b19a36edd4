#pragma once

namespace vyr {

class ScreenShop;
class SceneObject;

/// The gold shop screen under `root` (a new object of the UI canvas), hidden: tabs, item
/// cards four to a page, the buy buttons and the reveal of a purchase.
ScreenShop* BuildShopScreen(SceneObject& root);

}  // namespace vyr
