#pragma once

namespace vyr {

class ScreenUI;

/// The top currency bar as the interface layer drives it: which of its currency groups show
/// for the navigation page in front, and the fly-in of a gain into a counter. Implemented by
/// the bar of the progression layer, on the object `UIGroup::topCurrencyBar`; the interface
/// layer reaches it only through this.
class ITopCurrencyBar {
public:
    virtual ~ITopCurrencyBar() = default;
    /// The groups take the layout of `screen` (home or collection); any other screen moves
    /// nothing. Stops a running claim animation.
    virtual void ChangeBarState(ScreenUI* screen) = 0;
    /// The groups take the album's layout. Stops a running claim animation.
    virtual void ChangeBarStateAlbum() = 0;
    /// `amount` of the currency `currencyType` (a `CurrencyType` value: 0 tickets, 1 hammers,
    /// 2 shards) flies into its counter, which then shows the stored count.
    virtual void SpawnEffectToGroup(int currencyType, int amount) = 0;
    /// For a gain of a currency the layout of `currentScreen` hides: the layout of
    /// `targetScreen` while `amount` flies in, then that of `currentScreen` again if it is still
    /// shown. A bar without layouts only plays the fly-in.
    virtual void SetBarStateForClaimAnimation(ScreenUI* currentScreen, ScreenUI* targetScreen,
                                              int currencyType, int amount) {
        (void)currentScreen;
        (void)targetScreen;
        SpawnEffectToGroup(currencyType, amount);
    }
};

}  // namespace vyr
