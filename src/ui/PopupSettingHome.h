#pragma once

#include "ui/BasePopup.h"

namespace vyr {

class Button;

/// The home settings, opened by the settings button of the home page: the music, sound and
/// vibration switches (showing the stored values whenever it opens), a button that opens the
/// privacy policy in the browser, and the close button. Being a shown popup it is the front
/// screen while open. Main thread only.
class PopupSettingHome : public BasePopup {
public:
    Button* privacyButton = nullptr;

    /// Binds the close and privacy buttons.
    void Awake() override;
    /// `BasePopup::Show`, then every switch under the popup shows the stored value.
    void Show() override;
    /// Opens the privacy policy through the services hub (only a secure web address opens).
    void OnPrivacyClick();
};

}  // namespace vyr
