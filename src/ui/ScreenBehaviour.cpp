/*
 * Clears a button's listeners before adding one, so rebinding never makes a click run two actions.
 */
#include "ui/ScreenBehaviour.h"

#include "platform/ui/Button.h"

namespace vyr {

void ScreenBehaviour::SetEvent(Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace vyr
