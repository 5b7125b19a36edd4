/*
 * Forwards every call to a scene object's own switch, so the component overload switches the whole
 * object owning that component.
 */
#include "framework/_BaseBehaviour.h"

namespace vyr {

void _BaseBehaviour::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void _BaseBehaviour::SetActive(SceneObject* object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void _BaseBehaviour::SetActive(Component* component, bool isActive) {
    if (component) component->Owner().SetActive(isActive);
}

}  // namespace vyr
