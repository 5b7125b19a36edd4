#pragma once

namespace vyr {

class Scene;

/// Implemented by components that want the application's focus and pause changes (a screen
/// that saves when the player leaves, a timer that must not run in the background).
class IApplicationFocusHandler {
public:
    virtual ~IApplicationFocusHandler() = default;
    /// The window gained (true) or lost (false) the keyboard and pointer focus.
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    /// The application was sent to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
};

/// Tells every active, enabled component of a scene that implements
/// `IApplicationFocusHandler`, in hierarchy order. The app runner raises these when the
/// platform reports the change (for instance from `Application`'s focus and pause
/// listeners). Components created or destroyed by a handler take effect from the next call.
class ApplicationFocus {
public:
    static void RaiseFocus(Scene& scene, bool hasFocus);
    static void RaisePause(Scene& scene, bool paused);
};

}  // namespace vyr
