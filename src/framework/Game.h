#pragma once

#include <optional>

#include "framework/IData.h"
#include "platform/core/DateTime.h"

namespace vyr {

/// The run-time record of feature switches and level timing. Not saved: a fresh one is
/// registered in `Pool` at every start by the A/B application.
class Game : public IData {
public:
    bool isDebugReset = false;          ///< developer reset ran: player data is not saved
    int abVersion = 0;                  ///< version of the assigned A/B variant
    float timeDelayFullAds = 0.0f;      ///< seconds between interstitials, most placements
    float timeDelayFullAdsLong = 0.0f;  ///< seconds between interstitials, home-button placements
    std::optional<DateTime> timeStartLevel;  ///< local clock; none until a level starts
    std::optional<DateTime> timeEndLevel;    ///< local clock; none until a level ends
    bool isSaveProgress = true;
    bool fruitRotateSelf = true;
    bool blockAdsFirstLevel = false;
    bool usingLuckyGift = false;
    bool isHaveVariousShape = false;
    bool isHaveRapidBooster = false;
    bool isFruitFreeze = false;
    bool isControlV2 = false;
    bool isProgressReward = false;

    /// Stores the local date and time now.
    void SetTimeStartLevel();
    void SetTimeEndLevel();
    /// Whole seconds from the level's start to its end, truncated toward zero; 0 while either
    /// time is unset (rather than a count from the year 1).
    int TimeFinishLevel() const;
};

}  // namespace vyr
