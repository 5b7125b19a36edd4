/*
 * Forwards both overloads to the process-wide generator and keeps no state.
 */
#include "framework/RandomHelper.h"

#include "platform/core/Random.h"

int RandomHelper::Range(int min, int max) {
    return vyr::Random::Range(min, max);
}

float RandomHelper::Range(float min, float max) {
    return vyr::Random::Range(min, max);
}
