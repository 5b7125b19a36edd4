#pragma once

namespace vyr {

/// Marks the level-win screen (UI layer): `GamePlayGroup::IsWin()` is true while
/// `GamePlayGroup::GameState` is a component that implements this interface. Nothing to
/// implement.
class IScreenLevelWin {
public:
    virtual ~IScreenLevelWin() = default;
};

}  // namespace vyr
