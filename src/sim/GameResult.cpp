/*
 * Converts the record of one simulated game to a JSON object and back. Writer and reader use the
 * same member names, and the way the game ended travels as a word rather than a number, so the
 * words in GameEndName and FromJson have to change together.
 */
#include "sim/GameResult.h"

#include <nlohmann/json.hpp>

namespace vyr {

std::string GameEndName(GameEnd end) {
    switch (end) {
        case GameEnd::GameOver:
            return "game_over";
        case GameEnd::Capped:
            return "capped";
        case GameEnd::Stuck:
            return "stuck";
    }
    // Reached only when the value lies outside the enumeration, since the switch returns for each
    // named one.
    return "game_over";
}

nlohmann::json GameResult::ToJson() const {
    return {{"index", index},
            {"seed", seed},
            {"score", score},
            {"merges", merges},
            {"drops", drops},
            {"frames", frames},
            {"gameSeconds", gameSeconds},
            {"highestFruit", highestFruit},
            {"hammers", hammers},
            {"continuesDeclined", continuesDeclined},
            {"end", GameEndName(end)}};
}

// Fills the target member by member, so after a false return it may hold a mix of new and old
// values.
bool GameResult::FromJson(const nlohmann::json& json, GameResult& out, std::string& error) {
    try {
        out.index = json.at("index").get<int>();
        out.seed = json.at("seed").get<uint64_t>();
        out.score = json.at("score").get<int>();
        out.merges = json.at("merges").get<int>();
        out.drops = json.at("drops").get<int>();
        out.frames = json.at("frames").get<int64_t>();
        out.gameSeconds = json.at("gameSeconds").get<double>();
        out.highestFruit = json.at("highestFruit").get<int>();
        out.hammers = json.at("hammers").get<int>();
        out.continuesDeclined = json.at("continuesDeclined").get<int>();
        const std::string end = json.at("end").get<std::string>();
        if (end == "game_over") {
            out.end = GameEnd::GameOver;
        } else if (end == "capped") {
            out.end = GameEnd::Capped;
        } else if (end == "stuck") {
            out.end = GameEnd::Stuck;
        } else {
            // An unknown word raises no JSON exception, so it is refused here, after the other
            // members have been written.
            error = "unknown game end '" + end + "'";
            return false;
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace vyr
