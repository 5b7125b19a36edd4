/*
 * Binds the close button and the full-screen background to the same hide.
 */
#include "ui/PopupSurvivalTutorial.h"

namespace vyr {

void PopupSurvivalTutorial::Awake() {
    SetEvent(closeButton, [this] { Hide(); });
    SetEvent(backgroundButton, [this] { Hide(); });
}

}  // namespace vyr
