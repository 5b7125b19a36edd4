#pragma once

#include <filesystem>
#include <string>

#include "sim/Replay.h"

namespace vyr {

/// How to play a replay back.
struct ReplayPlayOptions {
    /// The configuration in use; it must be the one the replay was recorded with.
    std::filesystem::path configDir;
    /// Empty: the game's default settings file.
    std::filesystem::path settingsFile;
    /// Show it in a window at the recorded pace (input from the window is ignored; closing the
    /// window stops the playback).
    bool window = false;
};

/// How a playback went.
struct ReplayOutcome {
    int64_t framesRun = 0;
    /// The recorded final state was reached exactly.
    bool matches = false;
    /// Otherwise the first difference ("fruits[2].y: expected ..., got ..."), or why the
    /// playback stopped early.
    std::string difference;
    /// The state the playback ended in (empty when it stopped early).
    nlohmann::ordered_json finalState;
};

/// Plays a recorded game again in this process: the stored data of its start in a temporary
/// data folder (removed after), the same seeds at the same moments, the pinned clock and time
/// zone, the screen, then every frame with its recorded elapsed time and the input and
/// application notices before it; at the end the state is compared with the recorded one.
/// The process must not be running a game (the registries are process-wide). Main thread.
class ReplayPlayer {
public:
    /// False with a one-line `error` when the replay cannot be played: another configuration
    /// (the fingerprints differ), stored data that cannot be restored, a game that does not
    /// start. A playback that ends in another state is not an error: see `outcome`.
    static bool Play(const Replay& replay, const ReplayPlayOptions& options, ReplayOutcome& outcome,
                     std::string& error);
};

}  // namespace vyr
