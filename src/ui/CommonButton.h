#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace vyr {

class Button;

/// A button that raises a named event on the event bus (with an empty payload) when clicked.
class CommonButton : public Component {
public:
    /// Stores the name and rebinds the button on this object: every click listener removed,
    /// one added that raises the event. Without a button on the object only the name is kept.
    void SetEvent(std::string_view eventName);
    const std::string& EventName() const { return m_EventName; }

private:
    Button* GetButton();

    Button* m_Button = nullptr;
    bool m_LookedUp = false;
    std::string m_EventName;
};

}  // namespace vyr
