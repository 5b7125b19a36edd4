#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

/// How a simulated game ended.
enum class GameEnd {
    GameOver,  ///< lost, every continue declined: the normal end
    Capped,    ///< stopped at the simulator's limit of drops or game time
    Stuck,     ///< a screen other than the game stayed in front and the bot could not go on
};

std::string GameEndName(GameEnd end);

/// The numbers of one simulated game (one CSV row). Everything here follows from the seed, the
/// bot and the configuration alone, so the same inputs give the same record on any run.
struct GameResult {
    int index = 0;
    uint64_t seed = 0;
    int score = 0;
    int merges = 0;
    int drops = 0;
    int64_t frames = 0;
    double gameSeconds = 0.0;
    /// Highest fruit kind spawned or made.
    int highestFruit = 0;
    int hammers = 0;
    int continuesDeclined = 0;
    GameEnd end = GameEnd::GameOver;

    nlohmann::json ToJson() const;
    /// False with `error` when a member is missing or of the wrong kind.
    static bool FromJson(const nlohmann::json& json, GameResult& out, std::string& error);
};

/// What a worker measured besides the record (wall clock; differs between runs).
struct GameTiming {
    double wallSeconds = 0.0;
    /// Simulated seconds and wall seconds of bare Box2D stepping the game's bodies (0 when
    /// not measured).
    double box2dSimSeconds = 0.0;
    double box2dWallSeconds = 0.0;
};

}  // namespace vyr
