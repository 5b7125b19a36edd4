/*
 * Adds the privacy button to the bindings of the base popup and refreshes the setting switches
 * each time the popup is shown.
 */
#include "ui/PopupSettingHome.h"

#include "services/ServicesController.h"
#include "ui/SettingButton.h"

namespace vyr {

void PopupSettingHome::Awake() {
    BasePopup::Awake();
    SetEvent(privacyButton, [this] { OnPrivacyClick(); });
}

void PopupSettingHome::Show() {
    BasePopup::Show();
    SettingButton::UpdateAllUnder(Owner());
}

void PopupSettingHome::OnPrivacyClick() {
    if (ServicesController* hub = Services()) hub->OpenPrivacyPolicyURL();
}

}  // namespace vyr
