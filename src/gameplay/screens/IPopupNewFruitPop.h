#pragma once

#include "config/TypeFruit.h"

namespace vyr {

/// What a merge asks of the new-fruit popup (UI layer): every fruit a merge makes is offered
/// to it, and the popup decides whether the fruit is announced. The popup registers itself
/// under this interface (`Pool::Set<IPopupNewFruitPop>(this)`) and clears the entry before it
/// is destroyed; while none is registered nothing is announced. Called from the main thread
/// during physics reports: the call may only schedule work, never destroy fruits.
class IPopupNewFruitPop {
public:
    virtual ~IPopupNewFruitPop() = default;

    /// A merge has just made a fruit of type `made` (T2 ... T11).
    virtual void CheckAnnounceFruit(TypeFruit made) = 0;
};

}  // namespace vyr
