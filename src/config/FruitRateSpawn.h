#pragma once

#include "config/TypeFruit.h"

namespace vyr {

/// Relative spawn weights of the fruit types `T1` ... `T7` (0 = never) for one level.
struct FruitRateSpawn {
    int level = 1;  ///< a row of level 1 never excludes a fruit
    int rateFruit_1 = 0;
    int rateFruit_2 = 0;
    int rateFruit_3 = 0;
    int rateFruit_4 = 0;
    int rateFruit_5 = 0;
    int rateFruit_6 = 0;
    int rateFruit_7 = 0;

    /// One of `T1` ... `T7` drawn by weight from the process random source; `ignoreFruit` (one
    /// of `T1` ... `T7`) gets weight 0 unless the row's level is 1. The draw is an integer f in
    /// [0, total weight]; f = 0 (always so when every weight is 0) gives `T1`.
    TypeFruit GetFruitSpawnThisLevel(TypeFruit ignoreFruit) const;
    /// The same for a given draw f (what the random source would have drawn).
    TypeFruit FruitForDraw(int f, TypeFruit ignoreFruit) const;
    /// Total weight after the exclusion rule.
    int TotalWeight(TypeFruit ignoreFruit) const;

    /// One step of a running-sum test: `fruitIfTrue` when totalCount < valueCheck <=
    /// totalCount + rateCheck (totalCount untouched); otherwise adds rateCheck to totalCount and
    /// returns `T0`.
    static TypeFruit CheckRateFruit(int valueCheck, int& totalCount, int rateCheck,
                                    TypeFruit fruitIfTrue);

    /// The weight of `T(k)` for k = 1 ... 7 (0 for any other k).
    int Rate(int k) const;
};

}  // namespace vyr
