/*
 * Draws the next fruit type at random, weighted by the level's rates. The total weight bounds the
 * draw, and the draw is then matched against running sums of the same rates, so both steps must
 * leave out the same fruit.
 */
#include "config/FruitRateSpawn.h"

#include "platform/core/Random.h"

namespace vyr {

namespace {

// Has to agree with the cases in Rate: a kind beyond them weighs 0 and is never drawn.
constexpr int SPAWN_KINDS = 7;

}  // namespace

int FruitRateSpawn::Rate(int k) const {
    switch (k) {
        case 1:
            return rateFruit_1;
        case 2:
            return rateFruit_2;
        case 3:
            return rateFruit_3;
        case 4:
            return rateFruit_4;
        case 5:
            return rateFruit_5;
        case 6:
            return rateFruit_6;
        case 7:
            return rateFruit_7;
        default:
            return 0;
    }
}

// Tests whether the draw lies above totalCount and at most rateCheck beyond it. T0 means "not this
// one", and totalCount has then moved on. A rate of 0 never matches.
TypeFruit FruitRateSpawn::CheckRateFruit(int valueCheck, int& totalCount, int rateCheck,
                                         TypeFruit fruitIfTrue) {
    if (totalCount < valueCheck && valueCheck <= totalCount + rateCheck) return fruitIfTrue;
    totalCount += rateCheck;
    return TypeFruit::T0;
}

int FruitRateSpawn::TotalWeight(TypeFruit ignoreFruit) const {
    int total = 0;
    // On level 1 nothing is left out, since 0 equals no k in the loop.
    int ignored = level == 1 ? 0 : static_cast<int>(ignoreFruit);
    for (int k = 1; k <= SPAWN_KINDS; ++k) {
        if (k != ignored) total += Rate(k);
    }
    return total;
}

// With rates 50, 30 and 20 for the first three kinds, the rest 0, and T2 ignored above level 1,
// the total is 70: draws 1 to 50 give T1 and 51 to 70 give T3.
TypeFruit FruitRateSpawn::FruitForDraw(int f, TypeFruit ignoreFruit) const {
    int ignored = level == 1 ? 0 : static_cast<int>(ignoreFruit);
    int totalCount = 0;
    for (int k = 1; k <= SPAWN_KINDS; ++k) {
        int rate = k == ignored ? 0 : Rate(k);
        TypeFruit found = CheckRateFruit(f, totalCount, rate, static_cast<TypeFruit>(k));
        if (found != TypeFruit::T0) return found;
    }
    return TypeFruit::T1;
}

TypeFruit FruitRateSpawn::GetFruitSpawnThisLevel(TypeFruit ignoreFruit) const {
    int total = TotalWeight(ignoreFruit);
    // Both ends are drawn: W + 1 outcomes, of which 0 falls through to T1.
    int f = Random::Range(0, total + 1);
    return FruitForDraw(f, ignoreFruit);
}

}  // namespace vyr
