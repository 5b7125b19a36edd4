#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/Sprite.h"

namespace vyr {

class BasePopup;
class Button;
class SceneObject;

/// The parts the menus share: a popup over the whole canvas with its dim backdrop and cream
/// card, the card's buttons and the settings switches.
namespace popup_card {

/// Vertical distance between the setting rows.
inline constexpr float ROW_SPACING = 120.0f;

/// Stretches `root` over its parent, gives `popup` its backdrop and its card (`panel`, whose
/// body without its shadow is `body` canvas units, with `title` on its top edge) and returns
/// the card.
SceneObject& Build(SceneObject& root, BasePopup& popup, const Sprite& panel, Vec2 body,
                   const Sprite& title);
/// An image button on the card, centred at `position`.
Button* CardButton(SceneObject& card, const char* name, Vec2 position, const Sprite& sprite);
/// The round close button in the top right corner of a card of `body` size.
Button* CloseButton(SceneObject& card, const char* name, Vec2 body);
/// The music, sound and vibration rows (icon, caption, switch), the first centred at
/// `firstRowY`; the switches' objects are "SwitchMusic", "SwitchSound" and "SwitchVibrate".
void BuildSettingRows(SceneObject& card, float firstRowY);

}  // namespace popup_card

}  // namespace vyr
