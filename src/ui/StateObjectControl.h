#pragma once

#include "platform/scene/Component.h"

namespace vyr {

class SceneObject;

/// A two-state switch of two objects (tab buttons): one shown, the other hidden.
class StateObjectControl : public Component {
public:
    SceneObject* activeObj = nullptr;
    SceneObject* deactiveObj = nullptr;

    /// true: `activeObj` on and `deactiveObj` off; false: the reverse. Missing objects are
    /// skipped.
    void Active(bool active);
};

}  // namespace vyr
