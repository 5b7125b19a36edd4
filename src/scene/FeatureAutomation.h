#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vyr {

class ScriptRunner;

/// The automation door of the container shapes, the daily challenge and the tutorial.
/// State members (null while their part is not in the scene):
///   shape           the installed kind and its analytics name, whether an exchange runs, the
///                   kind coming in and the one queued after it, whether the feature is on
///   dailyChallenge  offered today (a row for today), available today (not completed), running,
///                   stage (from 0) of stages, target fruit, merges counted and asked, the
///                   stages' shapes, the home button's look ("available", "done" today,
///                   "notOffered")
///   tutorial        whether the player has seen it (`seen`), the overlay shown (`step`: 0
///                   none, 1 how to drop, 2 merging)
void AddFeatureState(nlohmann::ordered_json& state);

/// Adds to the runner:
///   shape N         installs container kind N at once (as a new game installs the plain one)
///   shape change N  exchanges the container for kind N with the animation
void RegisterFeatureCommands(ScriptRunner& runner);

}  // namespace vyr
