#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"

namespace vyr {

class Button;

/// Base of everything that binds buttons on a screen.
class ScreenBehaviour : public _BaseBehaviour {
public:
    /// Rebinds `button`: every click listener is removed, then one that runs `action` (when
    /// given) is added. A null button is ignored.
    virtual void SetEvent(Button* button, std::function<void()> action);
};

}  // namespace vyr
