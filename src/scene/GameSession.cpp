/*
 * Starts one run of the game and turns the application's pause and quit into calls on the event
 * bus. Resolve settles the four paths; Start then opens the stored data, loads the configuration,
 * texts and services settings, and builds the scene only once all of these have succeeded. The
 * session it returns keeps the configuration and the art alive and holds the two listener ids its
 * destructor needs.
 */
#include "scene/GameSession.h"

#include <cstdlib>

#include "art/ThemeArtLibrary.h"
#include "config/GameConfigLoader.h"
#include "framework/EventController.h"
#include "persistence/PersistenceSetup.h"
#include "persistence/PlayerPrefs.h"
#include "platform/app/Application.h"
#include "scene/GameArt.h"
#include "scene/GameScene.h"
#include "services/ServicesConfigLoader.h"
#include "ui/LocalizationWrapper.h"

#ifndef VYR_ASSETS_DIR
// Used when the build defines no folder; being relative, it resolves against the working
// directory.
#define VYR_ASSETS_DIR "assets"
#endif

namespace vyr {

std::filesystem::path GamePaths::AssetsDir() {
    // An installed program never reads the tree it was built from, even when that still exists.
    std::filesystem::path installed = Application::InstalledContentDir();
    return installed.empty() ? std::filesystem::path(VYR_ASSETS_DIR) : installed;
}

GamePaths GamePaths::Resolve(const GamePaths& overrides) {
    const std::filesystem::path assets = AssetsDir();
    GamePaths paths;
    paths.configDir = assets / "config";
    // A variable that is set but empty counts as unset.
    if (const char* settings = std::getenv("VYR_SETTINGS"); settings && *settings) {
        paths.settingsFile = settings;
    } else {
        paths.settingsFile = assets / "settings.dev.json";
    }
    paths.dataDir = Application::PersistentDataPath();
    paths.textsDir = assets / "texts";
    // Each override replaces its own path alone: another configDir leaves textsDir and the
    // settings file under the assets folder.
    if (!overrides.configDir.empty()) paths.configDir = overrides.configDir;
    if (!overrides.settingsFile.empty()) paths.settingsFile = overrides.settingsFile;
    if (!overrides.dataDir.empty()) paths.dataDir = overrides.dataDir;
    if (!overrides.textsDir.empty()) paths.textsDir = overrides.textsDir;
    return paths;
}

std::unique_ptr<GameSession> GameSession::Start(Scene& scene, const GamePaths& paths,
                                                std::string& error, const SessionOptions& options) {
    error = PersistenceSetup::Open(paths.dataDir, paths.settingsFile, options.storeOnDisk);
    if (!error.empty()) return nullptr;
    GameConfigLoadResult loaded = LoadGameConfig(paths.configDir);
    if (!loaded) {
        error = loaded.error;
        return nullptr;
    }
    if (!LocalizationWrapper::Load(paths.textsDir, Application::SystemLanguage(), error)) {
        return nullptr;
    }
    ServicesStartup services = ServicesStartup::Load(paths.configDir, paths.settingsFile);
    if (!services) {
        error = services.error;
        return nullptr;
    }

    std::unique_ptr<GameSession> session(new GameSession());
    session->m_Config = std::shared_ptr<GameConfig>(std::move(loaded.config));
    // Without art m_Art stays null, and the scene is built from the same configuration.
    if (options.drawArt) session->m_Art = GameArt::Install(session->m_Config);
    GameScene::Build(scene, session->m_Config, services, options.audio, options.features);
    // The listeners capture nothing and look the bus up at each call, so a call that finds no bus
    // does nothing.
    session->m_PauseListener = Application::AddPauseListener([](bool paused) {
        if (EventController* bus = EventController::Instance()) bus->OnApplicationPause(paused);
    });
    session->m_QuitListener = Application::AddQuitListener([] {
        if (EventController* bus = EventController::Instance()) bus->OnApplicationQuit();
    });
    return session;
}

GameSession::~GameSession() {
    Application::RemoveListener(m_PauseListener);
    Application::RemoveListener(m_QuitListener);
}

// Empty also when no preference store is bound. One failure reads "1 save of the player's data
// failed (reason)", two read "2 saves of ...".
std::string GameSession::SaveFailures() {
    if (!PlayerPrefs::IsBound()) return {};
    const PreferenceStore::SaveFailures failures = PlayerPrefs::Store().Failures();
    if (failures.count == 0) return {};
    return std::to_string(failures.count) + (failures.count == 1 ? " save" : " saves") +
           " of the player's data failed (" + failures.lastReason + ")";
}

}  // namespace vyr
