#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vyr {

/// The back key (Escape on a desktop, the system back button on a phone) for the screens: it
/// acts on the front screen (`GamePlayGroup::GameState`) while that is shown:
/// - the in-game screen: nothing here (the touch control opens the in-game menu);
/// - a screen with its own answer (`IBackKeyHandler`): that answer;
/// - the home page: the quit confirmation, unless the album is open (its back button leads
///   out); any other navigation page: back to the home tab;
/// - a popup with a close button: its close button's click, its usual way out;
/// - anything else (a popup without a way out, a screen that is closing): nothing.
/// It acts in the late update and only when the front screen is the same as at the end of the
/// previous frame, so one press is never answered twice (by the touch control and here).
/// Place one under the UI canvas. Main thread only.
class BackKeyControl : public Component {
public:
    void LateUpdate() override;
    /// What one press of the back key does now.
    static void HandleBackKey();

private:
    WeakRef<Component> m_LastFront;
};

}  // namespace vyr
