#pragma once

namespace vyr {

class DropperArt;
class Scene;
class SceneObject;
class SkeletonAnimation;

/// Makes the dropper's drawn parts children of `root` with sprite renderers at `sortingOrder`
/// and up, adds the figure's `SkeletonAnimation` to `root` and starts "Idle" looping on track 0.
SkeletonAnimation* BuildDropperFigure(const DropperArt& art, Scene& scene, SceneObject& root,
                                      int sortingOrder = 20);

}  // namespace vyr
