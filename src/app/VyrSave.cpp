/*
 * Reads, checks or changes the player record of a data folder from the command line, one
 * subcommand a run. main first turns away runs that cannot go ahead, such as an unconfirmed reset,
 * then opens the store, read-only for dump and validate, and only then lets SaveInspector work on
 * it. The inspector's return value becomes the exit code; a refused run or a store that does not
 * open gives 1.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "persistence/PersistenceSetup.h"
#include "persistence/SaveInspector.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"

namespace {

// The environment variable wins, then the settings of an installed game, then the path built into
// the program. main calls this before parsing, so --settings overrides whichever was found.
std::string DefaultSettingsFile() {
    if (const char* path = std::getenv("VYR_SETTINGS")) return path;
    const std::filesystem::path installed = vyr::Application::InstalledContentDir();
    return installed.empty() ? VYR_DEFAULT_SETTINGS : (installed / "settings.dev.json").string();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "vyr-save: inspect, check, reset or import the Vyr player record of a data folder.\n"
        "Close the game first: a running game keeps its own copy and overwrites the store."};
    vyr::AddCommonOptions(app, "vyr-save");
    std::string dataDir;
    std::string settingsFile = DefaultSettingsFile();
    app.add_option("--data-dir", dataDir,
                   "Data folder (default: $XDG_DATA_HOME/vyr, else ~/.local/share/vyr)");
    app.add_option("--settings", settingsFile,
                   "Settings file with the encryption settings (default: $VYR_SETTINGS, else the "
                   "repository's development settings); VYR_KEY_NAME_PASSWORD, "
                   "VYR_CIPHER_PASSWORD and VYR_DERIVATION_SALT win over it");
    // Exactly one subcommand must be given. The chain at the end of main relies on this and takes
    // import as the one left over.
    app.require_subcommand(1);

    auto* dump = app.add_subcommand("dump", "Print every stored key, encrypted values decrypted");
    auto* validate = app.add_subcommand(
        "validate",
        "Check whether PlayerData reads as a record; list missing or malformed members");
    auto* reset = app.add_subcommand("reset", "Reset the player data (needs --yes)");
    bool resetAll = false;
    bool resetKeepAb = false;
    bool confirmed = false;
    auto* allFlag =
        reset->add_flag("--all", resetAll, "Delete every key (\"RESET Player Data!!!!!\")");
    reset
        ->add_flag("--keep-ab-test", resetKeepAb,
                   "Empty PlayerData only (\"RESET Player Data but same AB test\")")
        ->excludes(allFlag);
    reset->add_flag("--yes", confirmed, "Confirm the reset");
    auto* import = app.add_subcommand("import", "Validate a JSON player record and store it");
    std::string importFile;
    import->add_option("FILE", importFile, "JSON player record")
        ->required()
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    vyr::Log::SetFilter(vyr::LogFilter::WarningsAndErrors);
    std::filesystem::path folder =
        dataDir.empty() ? vyr::Application::PersistentDataPath() : std::filesystem::path(dataDir);
    bool readOnly = dump->parsed() || validate->parsed();
    // Import is not stopped here when the folder has no store; the other three have nothing to
    // work on without one.
    if ((readOnly || reset->parsed()) &&
        !std::filesystem::exists(vyr::PersistenceSetup::StoreFile(folder))) {
        std::cerr << "No preference store in " << folder.string() << "\n";
        return 1;
    }
    // Decided before the store is opened: `reset --all` without --yes, or --yes without a choice,
    // ends here with the data untouched.
    if (reset->parsed() && (!(resetAll || resetKeepAb) || !confirmed)) {
        std::cerr << "reset: choose --all or --keep-ab-test and confirm with --yes\n";
        return 1;
    }
    // dump and validate read the store as it is: a damaged one is reported, never replaced.
    std::string error = readOnly ? vyr::PersistenceSetup::OpenReadOnly(folder, settingsFile)
                                 : vyr::PersistenceSetup::Open(folder, settingsFile);
    // Both ways of opening report through the string; empty means the store is open.
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }

    vyr::SaveInspector inspector(std::cout, std::cerr);
    if (dump->parsed()) return inspector.Dump();
    if (validate->parsed()) return inspector.Validate();
    if (reset->parsed()) return resetAll ? inspector.ResetAll() : inspector.ResetKeepingAbTest();
    return inspector.Import(importFile);
}
