#pragma once

namespace vyr {

/// Puts the process-wide engine state back to what a fresh process has: the registries, the
/// routine and tween schedulers, the clocks, input and UI routing, physics layers and gravity,
/// the screen, the canvas drawing switch, the main camera, the navigation bar's shared pages,
/// the application notices, the pinned clock and the bound preference store. A game played
/// after it does not depend on the games before it. Call it with no scene alive. Main thread
/// only.
void ResetEngine();

}  // namespace vyr
