#pragma once

namespace vyr {

class SceneObject;

/// What the touch control asks of the lucky-gift popup (UI layer). The popup registers itself
/// under this interface (`Pool::Set<IPopupLuckyGift>(this)`) and clears the entry before it is
/// destroyed; while none is registered the popup counts as closed. Main thread only.
class IPopupLuckyGift {
public:
    virtual ~IPopupLuckyGift() = default;

    /// The popup is open.
    virtual bool IsShow() const = 0;
    /// Opens the popup for the floating gift the player tapped (the gift's scene object, which
    /// carries the gift component; valid during the call only, keep a WeakRef to hold it).
    virtual void ShowWithNameAndIcon(SceneObject& gift) = 0;
};

}  // namespace vyr
