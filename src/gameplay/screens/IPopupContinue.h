#pragma once

namespace vyr {

/// Marks the continue popup (UI layer), the screen a loss puts in front while the player
/// decides whether to continue: the game flow makes the component that implements this
/// interface `GamePlayGroup::GameState` on "GamePlay.LEVEL_LOSE". The popup registers itself
/// under this interface (`Pool::Set<IPopupContinue>(this)`) when it locates itself and clears
/// the entry before it is destroyed; one left unregistered is still found in the scene.
/// Nothing to implement.
class IPopupContinue {
public:
    virtual ~IPopupContinue() = default;
};

}  // namespace vyr
