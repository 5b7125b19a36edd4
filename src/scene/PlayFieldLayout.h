#pragma once

#include "art/ContainerArt.h"

namespace vyr {

class EventTrigger;
class GamePlayGroup;
class SceneObject;
class VariousButtonShapeController;
struct VariousShapeConfig;

/// The play field as an editor would lay it out: the camera, the background, the containers
/// (the shape controller's templates, see ContainerShapeLayout; the plain one installed), the
/// drop point with the dropper figure and its
/// drop-line particles, the fruit container, the pool, the touch control and the effect groups.
/// World units; the camera rule of the play field frames it on a portrait screen.
struct PlayFieldLayout {
    static constexpr float FLOOR_TOP = -6.5f;
    /// Height of the drop point above the danger line.
    static constexpr float DROP_ABOVE_LINE = 1.5f;
    /// Height of the danger zone (the "DeadLine" trigger) above the line.
    static constexpr float DANGER_ZONE = 2.5f;
    /// How far the wall colliders reach up: far above the screen, so nothing is thrown out.
    static constexpr float WALL_TOP = 14.5f;

    /// Builds everything under `parent`; `inputSurface` is the UI trigger that feeds the touch
    /// control, `shapes` the controller that gets the container templates of `shapeConfig`.
    /// Returns the play field.
    static GamePlayGroup* Build(SceneObject& parent, EventTrigger* inputSurface,
                                const VariousShapeConfig& shapeConfig,
                                VariousButtonShapeController& shapes);
    /// The measures every container shares.
    static const ContainerGeometry& Container();
    /// The world height of the danger line.
    static float LineHeight();
};

}  // namespace vyr
