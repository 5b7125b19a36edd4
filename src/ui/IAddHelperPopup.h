#pragma once

#include <string>

#include "gameplay/HelperType.h"
#include "platform/render/Sprite.h"

namespace vyr {

/// What a helper button asks of the add-helper popup (the offer of one more helper for a
/// ticket or an advertisement). The popup registers itself under this interface
/// (`Pool::Set<IAddHelperPopup>(this)`) and clears the entry before it is destroyed; while
/// none is registered a button with an empty stock does nothing.
class IAddHelperPopup {
public:
    virtual ~IAddHelperPopup() = default;
    /// Remembers the helper kind and shows its icon (native size) and text.
    virtual void SetupPopupPanel(HelperType helperType, const Sprite& helperIcon,
                                 const std::string& helperText) = 0;
    /// Opens the popup.
    virtual void ShowPopup() = 0;
};

}  // namespace vyr
