#pragma once

#include <memory>

namespace vyr {

class GameConfig;
class Scene;
struct FeatureSwitches;
struct ServicesStartup;

/// The game's scene, what an editor would author: the event bus with its controllers in their
/// order (the data controller first, as the others read the player record in their awake step),
/// the play field, and the UI canvas with its screens. Built switched off and switched on once
/// complete, so the bus finds every part when it wakes.
class GameScene {
public:
    static constexpr const char* ROOT_NAME = "Game";
    /// `features`: options a developer switched on (none: the A/B outcome alone).
    static void Build(Scene& scene, std::shared_ptr<GameConfig> config,
                      const ServicesStartup& services, const FeatureSwitches& features);
};

}  // namespace vyr
