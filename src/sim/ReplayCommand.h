#pragma once

#include <filesystem>
#include <iosfwd>

namespace vyr {

/// The game's `--replay FILE` (and `--window`): reads the replay, plays it back with the
/// game's configuration and reports on `out` whether it ended in the recorded state, or the
/// first difference. Exit code: 0 when it matches, 1 when it differs or stopped early, 2 when
/// it cannot be played (unreadable, damaged or truncated file, another configuration), with
/// one line on `err`.
int RunReplayCommand(const std::filesystem::path& file, bool window, std::ostream& out,
                     std::ostream& err);

}  // namespace vyr
