#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

/// Marks the persistent part of the scene: the event bus keeps the first container it meets
/// across scene loads, destroys the ones later scenes bring, and locates the controllers under
/// `staticControllersParent` before its own.
class StaticObjectsContainer : public Component {
public:
    /// The node under which the surviving controllers sit (scene setting; reads null once the
    /// node is destroyed).
    WeakRef<SceneObject> staticControllersParent;
};

}  // namespace vyr
