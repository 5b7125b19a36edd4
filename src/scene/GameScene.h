#pragma once

#include <memory>

#include "scene/FeatureSwitches.h"

namespace vyr {

class AudioOutput;
class GameConfig;
class Scene;
class SoundBank;
struct ServicesStartup;

/// What the game's sound plays through: nothing (silent) unless an output is given; without a
/// bank the bank is built on a worker thread.
struct SceneAudio {
    AudioOutput* output = nullptr;
    std::shared_ptr<const SoundBank> bank;
};

/// The game's scene, what an editor would author: the event bus with its controllers in their
/// order (the data controller first, as the others read the player record in their awake step),
/// the play field, and the UI canvas with its screens. Built switched off and switched on once
/// complete, so the bus finds every part when it wakes.
class GameScene {
public:
    static constexpr const char* ROOT_NAME = "Game";
    /// `features`: options a developer switched on (none: the A/B outcome alone).
    static void Build(Scene& scene, std::shared_ptr<GameConfig> config,
                      const ServicesStartup& services, const SceneAudio& audio = {},
                      const FeatureSwitches& features = {});
};

}  // namespace vyr
