/*
 * Answers what today's challenge asks and pays from the loaded rows and stages. Each question
 * about today reads the weekday afresh and searches the rows again, so nothing is cached, and
 * answers taken on either side of local midnight can come from different rows. Stage numbers count
 * from 0, and a stage outside the list gets a neutral value instead of an error.
 */
#include "config/DailyChallengeConfig.h"

#include "platform/core/DateTime.h"

namespace vyr {

namespace {

int Today() {
    return static_cast<int>(DateTime::Now().WeekDay());
}

}  // namespace

std::optional<DailyChallengeData> DailyChallengeConfig::GetCurrentDailyChallengeData() const {
    return GetDailyChallengeData(Today());
}

std::optional<DailyChallengeData> DailyChallengeConfig::GetDailyChallengeData(int dayOfWeek) const {
    for (const DailyChallengeData& row : dailyChallengeData) {
        if (row.dayOfWeek == dayOfWeek) return row;
    }
    return std::nullopt;
}

int DailyChallengeConfig::GetDailyChallengeLevelCount() const {
    return static_cast<int>(dailyChallengeLevels.size());
}

bool DailyChallengeConfig::CheckDailyChallengeCompleted(int currentLevel) const {
    // Stages count from 0, so with 6 stages level 5 is the last: 5 >= 6 - 1.
    return currentLevel >= GetDailyChallengeLevelCount() - 1;
}

int DailyChallengeConfig::GetCurrentDailyChallengeTarget(int currentLevel) const {
    if (currentLevel < 0 || currentLevel >= GetDailyChallengeLevelCount()) return 1;
    return dailyChallengeLevels[static_cast<std::size_t>(currentLevel)].mergeAmount;
}

int DailyChallengeConfig::GetCurrentDailyChallengeTargetFruit(int currentLevel) const {
    // The fallback offset 1 cancels the - 1 below and leaves today's base fruit. Base 3 with
    // offset 2 gives 3 + 2 - 1 = 4.
    const int offset =
        currentLevel >= 0 && currentLevel < GetDailyChallengeLevelCount()
            ? dailyChallengeLevels[static_cast<std::size_t>(currentLevel)].fruitIndexOffsetFromBase
            : 1;
    return GetCurrentBaseDailyChallengeTargetFruit() + offset - 1;
}

int DailyChallengeConfig::GetCurrentBaseDailyChallengeTargetFruit() const {
    const auto row = GetCurrentDailyChallengeData();
    return row ? row->baseTargetFruit : 0;
}

int DailyChallengeConfig::GetCurrentDailyChallengeReward() const {
    const auto row = GetCurrentDailyChallengeData();
    return row ? row->reward : 0;
}

bool DailyChallengeConfig::IsOfferedToday() const {
    return GetCurrentDailyChallengeData().has_value() && !dailyChallengeLevels.empty();
}

}  // namespace vyr
