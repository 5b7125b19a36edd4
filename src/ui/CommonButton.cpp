/*
 * Binds the object's button to a named event; the listener reads m_EventName when the click comes.
 */
#include "ui/CommonButton.h"

#include "framework/EventController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace vyr {

Button* CommonButton::GetButton() {
    // A failed lookup is remembered too, so a button added later is not found.
    if (!m_LookedUp) {
        m_Button = Owner().GetComponent<Button>();
        m_LookedUp = true;
    }
    return m_Button;
}

void CommonButton::SetEvent(std::string_view eventName) {
    m_EventName = std::string(eventName);
    Button* button = GetButton();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { EventController::RaiseEvent(m_EventName); });
}

}  // namespace vyr
