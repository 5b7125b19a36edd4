#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vyr {

class Scene;
class ScriptRunner;

/// The game's side of automation: the observable state as JSON and the script commands that
/// need the game ("drop X" and "state FILE").
class GameAutomation {
public:
    /// The state a player or QA would check: front screen, scores, held and next fruit, every
    /// fruit on the board (type, position, flags), combo, merges, fruits handed out, the
    /// currencies, helper stocks, the music, sound and vibration switches, and the progression
    /// and gameplay features (see AddProgressionState, AddFeatureState).
    static nlohmann::ordered_json State(const Scene& scene);
    /// Writes `State` to a file; false with `error` on failure.
    static bool WriteState(const Scene& scene, const std::string& file, std::string& error);
    /// Adds to the runner the ad outcome command ("ad ...", see RegisterAdCommands), the clock
    /// command ("clock ...", see RegisterClockCommand), the typing command ("type ...", see
    /// RegisterTypeCommand), the feature commands ("shape ...", see RegisterFeatureCommands)
    /// and:
    ///   drop X      waits until a fruit can be dropped, then presses at world x = X over the
    ///               container and releases, as a player would, and waits for the fruit to fall
    ///   state FILE  writes the state JSON
    static void RegisterCommands(ScriptRunner& runner);
};

}  // namespace vyr
