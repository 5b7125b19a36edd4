#pragma once

namespace vyr {

class SceneObject;
class TutorialController;

/// The two hint overlays of the first-play tutorial, built inactive at the end of the in-game
/// screen `inGameScreen` (so they show above its display and only with it) and handed to the
/// tutorial controller. Step 1: a glove under the held fruit swinging sideways over a double
/// arrow, "Slide to aim, let go to drop!". Step 2: "MERGE!" in a burst of light, "Two alike make
/// a bigger fruit!". No piece catches touches: the player plays through them.
void BuildTutorialOverlays(SceneObject& inGameScreen, TutorialController& tutorial);

}  // namespace vyr
