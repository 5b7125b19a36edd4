#pragma once

#include <memory>

namespace vyr {

class GameConfig;
class ThemeArtLibrary;

/// The drawn art of the running game, made once at start: the themes' fruit pictures (each
/// theme drawn the first time one of its pictures is asked for), the combo labels and the
/// merge effects. Registers the gameplay's templates record (`GameplayTemplates`) that resolves
/// the configuration's picture references to these sprites.
class GameArt {
public:
    /// Draws the current theme and registers the templates. The configuration must outlive the
    /// game (it is the registered one).
    static std::shared_ptr<ThemeArtLibrary> Install(const std::shared_ptr<GameConfig>& config);
};

}  // namespace vyr
