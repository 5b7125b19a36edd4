#pragma once

namespace vyr {

class PopupSurvivalTutorial;
class SceneObject;
struct Sprite;

/// The survival game's how-to-play card (ribbon "HOW TO PLAY", four numbered lines, the round
/// close button) over a dim full-screen background that closes it too; built inactive into
/// `root` under the canvas.
PopupSurvivalTutorial* BuildPopupSurvivalTutorial(SceneObject& root);
/// The round "?" button that opens it.
const Sprite& HowToPlayButtonSprite();

}  // namespace vyr
