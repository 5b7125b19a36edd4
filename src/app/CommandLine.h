#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace vyr {

/// The habits every program shares: `--version`, and options of the program accepted after a
/// subcommand as well as before it (`vyr-save dump --data-dir D`). Call before adding the
/// subcommands, which inherit the second.
inline void AddCommonOptions(CLI::App& app, const std::string& program) {
    app.set_version_flag("--version", program + " " + VYR_VERSION);
    app.fallthrough();
}

}  // namespace vyr
