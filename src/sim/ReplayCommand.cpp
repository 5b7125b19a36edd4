/*
 * Loads a replay, plays it with the configuration folder that GamePaths::Resolve gives, and turns
 * the result into an exit code. A false return from Load or Play gives 2, with its error text on
 * the error stream; otherwise outcome.matches decides between 0 and 1.
 */
#include "sim/ReplayCommand.h"

#include <ostream>

#include "scene/GameSession.h"
#include "sim/Replay.h"
#include "sim/ReplayPlayer.h"

namespace vyr {

int RunReplayCommand(const std::filesystem::path& file, bool window, std::ostream& out,
                     std::ostream& err) {
    Replay replay;
    std::string error;
    if (!Replay::Load(file, replay, error)) {
        err << "vyr: " << error << "\n";
        return 2;
    }
    ReplayPlayOptions options;
    options.configDir = GamePaths::Resolve().configDir;
    options.window = window;
    ReplayOutcome outcome;
    if (!ReplayPlayer::Play(replay, options, outcome, error)) {
        err << "vyr: cannot play " << file.string() << ": " << error << "\n";
        return 2;
    }
    if (outcome.matches) {
        out << "replay: " << file.string() << " ended in the recorded state after "
            << outcome.framesRun << " frames (score " << replay.score << ")\n";
        return 0;
    }
    // Play also returns true when the window was closed early; the difference text then names the
    // frame.
    out << "replay: " << file.string() << " did not end in the recorded state after "
        << outcome.framesRun << " frames: " << outcome.difference << "\n";
    return 1;
}

}  // namespace vyr
