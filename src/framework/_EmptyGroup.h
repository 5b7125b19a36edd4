#pragma once

#include "framework/EventInterfaces.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

/// Pattern for a new group: owns an area of the scene and registers itself in `Pool`.
class _EmptyGroup : public _BaseBehaviour, public IGroup {
public:
    WeakRef<SceneObject> placeholderObject;  ///< a scene object the group works with
    WeakRef<SceneObject> placeholderNode;    ///< a node under which it places things

    void LocateGroup() override { Pool::Set(this); }
};

}  // namespace vyr
