/*
 * Switches flag and object together, flag first, so code run by the activation sees the new state.
 */
#include "ui/BaseToast.h"

#include "platform/scene/SceneObject.h"

namespace vyr {

void BaseToast::Show() {
    m_IsShowing = true;
    Owner().SetActive(true);
}

void BaseToast::Hide() {
    m_IsShowing = false;
    Owner().SetActive(false);
}

}  // namespace vyr
