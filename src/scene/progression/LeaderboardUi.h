#pragma once

namespace vyr {

class GameConfig;
class SceneObject;

/// Puts the simulated leaderboard's interface into the UI canvas, once the home page and the
/// game-over popup are there: the flags and badges painted from the configuration (registered
/// for the board's views), the board popup, a board button under the home page's daily-reward
/// button and one on the game-over card, and the end-of-game panel under that card, which a
/// normal game's game over fills with the trophies it won.
void InstallLeaderboardUi(SceneObject& canvas, const GameConfig& config);

}  // namespace vyr
