#pragma once

#include <optional>

#include "platform/core/Vec3.h"
#include "platform/scene/Template.h"

namespace vyr {

class ScreenInGame;
class SceneObject;

/// What the scene decides about the in-game screen beyond its fixed layout.
struct InGameScreenOptions {
    /// World point (world units) where the combo banner and its light burst appear: over the
    /// upper part of the container. The screen's object must keep an identity transform (as
    /// UI objects do), since the banner is a world sprite below it.
    Vec3 comboBannerPosition{0.0f, 4.2f, 0.0f};
    /// World-pass sorting orders of the burst and the banner (above the fruits).
    int comboSortingOrder = 200;
    /// The developer win and lose buttons; unset: exactly in development builds
    /// (`Application::IsDevelopment()` when the screen is built).
    std::optional<bool> developerButtons = std::nullopt;
};

/// The in-game screen, built inactive under the UI canvas (the stack shows it): the top row
/// (menu button, score and "BEST: " line or the daily-challenge goal, next-fruit card), the
/// evolution strip, the four helper buttons with their badges, the pick prompt over its dim
/// overlay, the developer buttons, and the world-space combo banner with its light burst.
Template InGameScreenTemplate(InGameScreenOptions options = {});
/// Builds the screen into `root` (the template's build; usable inside a larger template).
ScreenInGame* BuildInGameScreen(SceneObject& root, const InGameScreenOptions& options);

}  // namespace vyr
