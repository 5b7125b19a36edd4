#pragma once

#include <cstdint>

#include "progression/CurrencyType.h"

namespace vyr {

class PlayerSecret;

/// The one door through which progression code changes a currency: every change of the live
/// player record's `ticket`, `hammer`, `shard` or `gold` goes through here and asks for a save
/// ("SAVE_DATA"), so the data controller writes it at the end of the frame and a crash after
/// it loses no reward. Sums stop at the limits of the int range instead of wrapping. Main
/// thread only.
class Currencies {
public:
    /// The counter of `type` in `player` (a currency outside the three: null).
    static int32_t* Field(PlayerSecret& player, CurrencyType type);
    /// The stored count of `type` in the live record (0 for a currency outside the three).
    static int32_t Get(CurrencyType type);
    /// Adds `amount` (negative: removes) to the live record and asks for a save; returns the
    /// new count. A currency outside the three, or an amount of 0, changes and saves nothing.
    static int32_t Add(CurrencyType type, int amount);
    /// Removes `amount` (>= 0) when the player has at least that much and asks for a save;
    /// otherwise changes nothing and returns false.
    static bool Spend(CurrencyType type, int amount);
    /// `PlayerSecret::AddGold` and a save request; returns the new gold.
    static int32_t AddGold(int amount);
};

}  // namespace vyr
