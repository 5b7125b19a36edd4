#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vyr {

/// The challenge of one day of the week.
struct DailyChallengeData {
    int32_t dayOfWeek = 0;        ///< 0 Sunday ... 6 Saturday
    int32_t baseTargetFruit = 1;  ///< a fruit type
    int32_t reward = 1;           ///< amount of the completion reward
};

/// One stage: merge `mergeAmount` pairs of the fruit `baseTargetFruit` +
/// `fruitIndexOffsetFromBase` - 1.
struct DailyChallengeLevel {
    int32_t mergeAmount = 1;
    int32_t fruitIndexOffsetFromBase = 1;
};

/// The daily challenge: the reward's currency, one row per day of the week, and the stages in
/// order. Every stage gets a container shape of its own among six, so at most `MAX_STAGES`
/// stages are loaded. Read-only at run time; the look-ups take the weekday of the device's
/// local date.
struct DailyChallengeConfig {
    static constexpr int MAX_STAGES = 6;

    int32_t rewardType = 0;  ///< a currency number (0 ticket, 1 hammer, 2 shard)
    std::vector<DailyChallengeData> dailyChallengeData;
    std::vector<DailyChallengeLevel> dailyChallengeLevels;

    /// Today's row, if the configuration has one for today's weekday.
    std::optional<DailyChallengeData> GetCurrentDailyChallengeData() const;
    /// The row of a weekday (0 Sunday ... 6 Saturday).
    std::optional<DailyChallengeData> GetDailyChallengeData(int dayOfWeek) const;
    int GetDailyChallengeLevelCount() const;
    /// `currentLevel` is the last stage (or past it).
    bool CheckDailyChallengeCompleted(int currentLevel) const;
    /// The merges that stage needs (1 for a stage outside the list).
    int GetCurrentDailyChallengeTarget(int currentLevel) const;
    /// Today's base fruit + that stage's offset - 1, unclamped (0 without a row for today).
    int GetCurrentDailyChallengeTargetFruit(int currentLevel) const;
    /// Today's base fruit and reward (0 without a row for today).
    int GetCurrentBaseDailyChallengeTargetFruit() const;
    int GetCurrentDailyChallengeReward() const;
    /// A challenge can be played today: a row for today and at least one stage.
    bool IsOfferedToday() const;
};

}  // namespace vyr
