#pragma once

namespace vyr {

/// Marks the final lose popup (UI layer): while `GamePlayGroup::GameState` is a component that
/// implements this interface, the danger line raises no further loss. Nothing to implement.
class IPopupLevelLose {
public:
    virtual ~IPopupLevelLose() = default;
};

}  // namespace vyr
