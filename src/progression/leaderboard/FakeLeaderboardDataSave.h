#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vyr::fakeleaderboard {

/// One board entry. `index` is the display position (1 = most trophies), rewritten whenever
/// the full list is built.
struct FakeLeaderboardUserData {
    int32_t index = 0;
    std::string name;
    int32_t nationalID = 0;
    int32_t trophy = 0;
};

/// The simulated leaderboard's saved state: the player, the three seed players (kept sorted
/// by trophies, lowest first), the generated population (lowest first) and the local time the
/// board was last opened, plus the number of normal games the player finished, which the
/// trophy rules read as the level played. The views below are computed on every call from
/// that state and carry none of their own.
struct FakeLeaderboardDataSave {
    std::optional<FakeLeaderboardUserData> userData;
    std::optional<std::vector<FakeLeaderboardUserData>> top3;
    std::optional<std::vector<FakeLeaderboardUserData>> otherPlayers;
    int64_t lastTime = 0;  ///< local-clock ticks
    int32_t gamesFinished = 0;

    /// The population, then the seeds, with the player inserted before the first entry with
    /// at least as many trophies (appended when every entry has fewer); each entry's `index`
    /// rewritten so that the last is 1. Empty when the state is incomplete.
    std::vector<FakeLeaderboardUserData> allPlayers() const;
    /// The player's position (1 = top; a tie ranks the player below), -1 when incomplete.
    int IndexOfPlayer() const;
    /// The entry at position `position` (1 = top), or none.
    std::optional<FakeLeaderboardUserData> playerByIndex(int position) const;
    /// The three highest of the seeds and the player, lowest first.
    std::vector<FakeLeaderboardUserData> top3ContainPlayer() const;
    /// The rows of the board around the player, top position first: up to nine above, the
    /// player, up to nine below; position 0 gives an empty entry (a hidden row).
    std::vector<FakeLeaderboardUserData> playersToShowOnListView() const;
    /// The state has the player, three seeds and a population.
    bool IsComplete() const;
};

void to_json(nlohmann::ordered_json& json, const FakeLeaderboardUserData& entry);
void from_json(const nlohmann::ordered_json& json, FakeLeaderboardUserData& entry);
void to_json(nlohmann::ordered_json& json, const FakeLeaderboardDataSave& save);
void from_json(const nlohmann::ordered_json& json, FakeLeaderboardDataSave& save);

}  // namespace vyr::fakeleaderboard
