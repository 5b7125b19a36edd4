#pragma once

#include "framework/_BaseBehaviour.h"

namespace vyr {

/// Base of the short-lived notices under a `ToastGroup`: shown by activating, hidden by
/// deactivating its object.
class BaseToast : public _BaseBehaviour {
public:
    virtual bool IsShowing() const { return m_IsShowing; }
    /// Sets `IsShowing` and activates the object.
    virtual void Show();
    /// Clears `IsShowing` and deactivates the object.
    virtual void Hide();

protected:
    void SetIsShowing(bool showing) { m_IsShowing = showing; }

private:
    bool m_IsShowing = false;
};

}  // namespace vyr
