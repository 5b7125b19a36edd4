/*
 * Looks through a player record for numbers lower than play can produce and returns one sentence
 * for each, or an empty list. A table built once maps member names to their lowest values; the
 * record's visitor supplies names and values to compare with it, and the board's two counters are
 * checked separately afterwards. The record is only read, never corrected.
 */
#include "persistence/PlayerSecretLimits.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <type_traits>

namespace vyr {

namespace {

/// Lowest value of each bounded member; the members not named here may hold any value.
const std::map<std::string_view, int64_t>& Minimums() {
    static const std::map<std::string_view, int64_t> minimums = [] {
        // The keys are views of string literals, which live as long as the program. Each must
        // match the name the visitor passes letter for letter; one that matches nothing is never
        // looked up, and its member goes unchecked without notice.
        std::map<std::string_view, int64_t> m;
        for (std::string_view name : {"lastTickPlayTime",
                                      "startTickPlayTime",
                                      "session",
                                      "gold",
                                      "ticket",
                                      "hammer",
                                      "shard",
                                      "levelFirstTime",
                                      "countPlayLevel",
                                      "sessionStartLevel",
                                      "bestScore",
                                      "totalScore",
                                      "currentLevelSurvival",
                                      "numberFreeBombHelper",
                                      "numberFreeUpdateHelper",
                                      "numberFreeClearHelper",
                                      "numberFreeRainbowHelper",
                                      "numberFreeChangeShapeHelper",
                                      "numberFreeIceBreakHelper",
                                      "numberUseClearHelper",
                                      "numberUseBombHelper",
                                      "numberUseUpgradeHelper",
                                      "numberUseShakeHelper",
                                      "numberUseRewardHelper1",
                                      "numberUseRewardHelper2",
                                      "numberUseRewardHelperRainbow",
                                      "currentScoreProgressReward",
                                      "timesUnlockShopThemeItem",
                                      "timesUnlockShopBackGroundItem",
                                      "timesUnlockShopBackTrailItem",
                                      "currentDailyReward",
                                      "lastTickTimeDailyRewardClaimed",
                                      "lastTickTimeDailyChallengeCompleted"}) {
            m[name] = 0;
        }
        // A new record starts these three at 1, so 0 is already too low for them.
        for (std::string_view name : {"level", "levelTracking", "currentLevelProgressReward"}) {
            m[name] = 1;
        }
        return m;
    }();
    return minimums;
}

// The minimum itself is allowed: level 1 passes, while level 0 gives "level is 0; no game makes it
// less than 1". Taking 64 bits lets tick times and 32-bit counters share this one check without
// loss.
void Check(std::vector<std::string>& problems, std::string_view name, int64_t value,
           int64_t minimum) {
    if (value >= minimum) return;
    problems.push_back(std::string(name) + " is " + std::to_string(value) +
                       "; no game makes it less than " + std::to_string(minimum));
}

}  // namespace

std::vector<std::string> PlayerSecretLimits::ImpossibleValues(const PlayerSecret& record) {
    std::vector<std::string> problems;
    PlayerSecret::VisitMembers(record, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        // Flags, texts, lists and maps are left out at compile time, as they would not convert to
        // the number that Check takes.
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
            auto found = Minimums().find(name);
            if (found != Minimums().end()) Check(problems, name, member, found->second);
        }
    });
    // The visitor hands over the board as a single member, which the type test above passes by, so
    // its counters are named here by their full path.
    const PlayerLevelDataSave& board = record.playerLevelDataSave;
    Check(problems, "playerLevelDataSave.fruitSpawned", board.fruitSpawned, 0);
    Check(problems, "playerLevelDataSave.currentScore", board.currentScore, 0);
    return problems;
}

}  // namespace vyr
