#include "framework/Game.h"

#include <cmath>
#include <limits>

namespace vyr {

void Game::SetTimeStartLevel() {
    timeStartLevel = DateTime::Now();
}

void Game::SetTimeEndLevel() {
    timeEndLevel = DateTime::Now();
}

int Game::TimeFinishLevel() const {
    if (!timeStartLevel || !timeEndLevel) return 0;
    double seconds = std::trunc(timeEndLevel->SecondsSince(*timeStartLevel));
    // A clock jump of decades must not overflow the analytics value.
    constexpr double LIMIT = std::numeric_limits<int>::max();
    if (seconds > LIMIT) return std::numeric_limits<int>::max();
    if (seconds < -LIMIT) return -std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

}  // namespace vyr
