/*
 * Puts two objects into opposite active states, each one handled even when the other is missing.
 */
#include "ui/StateObjectControl.h"

#include "platform/scene/SceneObject.h"

namespace vyr {

void StateObjectControl::Active(bool active) {
    if (activeObj) activeObj->SetActive(active);
    if (deactiveObj) deactiveObj->SetActive(!active);
}

}  // namespace vyr
