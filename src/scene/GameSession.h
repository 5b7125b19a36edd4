#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "scene/FeatureSwitches.h"
#include "scene/GameScene.h"

namespace vyr {

class GameConfig;
class Scene;
class ThemeArtLibrary;

/// Where a run of the game finds its content and keeps its data.
struct GamePaths {
    /// The game's read-only content: `<prefix>/share/vyr` beside an installed program, else
    /// the source tree's assets folder the build was made from.
    static std::filesystem::path AssetsDir();

    /// The authored configuration (assets/config of the build unless set).
    std::filesystem::path configDir;
    /// The settings file ($VYR_SETTINGS, else the repository's development settings).
    std::filesystem::path settingsFile;
    /// Saves and logs (`Application::PersistentDataPath()` unless set).
    std::filesystem::path dataDir;
    /// Translations of the player-facing texts (`texts/` of the assets unless set).
    std::filesystem::path textsDir;

    /// The defaults above, with any non-empty member of `overrides` taking their place.
    static GamePaths Resolve(const GamePaths& overrides = {});
};

/// How a session starts, besides where its files are.
struct SessionOptions {
    /// False skips drawing the themes' art: every fruit picture and effect sprite stays empty
    /// (the plain bodies and effects of the gameplay), for runs that show nothing such as the
    /// balance simulator. The rules are the same either way.
    bool drawArt = true;
    /// False keeps the stored data in memory only: a throwaway run on a fresh data folder (the
    /// simulator's games), whose saves then cost no disk writes. The game plays the same.
    bool storeOnDisk = true;
    /// Game options and the survival level a developer set by hand (`--feature`,
    /// `--survival-level`); empty in a player's game.
    FeatureSwitches features;
    /// The sound's output and bank (none: the game is silent).
    SceneAudio audio;
};

/// One run of the game in a scene: opens the stored data, loads and checks the configuration,
/// draws the art, builds the game scene and relays the application's pause and quit to the
/// event bus. Ending the session stops the relays; the scene stays with its owner.
class GameSession {
public:
    /// Starts the game in the (empty) scene. Null, with `error` naming the file and member or
    /// the setting at fault, when the data or the configuration cannot be used; nothing is
    /// built then.
    static std::unique_ptr<GameSession> Start(Scene& scene, const GamePaths& paths,
                                              std::string& error,
                                              const SessionOptions& options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::shared_ptr<GameConfig>& Config() const { return m_Config; }
    /// Why saves of this run did not reach the disk ("2 saves failed: ..."); empty when every
    /// save did.
    static std::string SaveFailures();

private:
    GameSession() = default;

    std::shared_ptr<GameConfig> m_Config;
    std::shared_ptr<ThemeArtLibrary> m_Art;
    int m_PauseListener = 0;
    int m_QuitListener = 0;
};

}  // namespace vyr
