#pragma once

namespace vyr {

class ScriptRunner;

/// Adds the script command that sets the desktop ad client's next outcomes:
///   ad OUTCOME [OUTCOME ...]          queued for the next full-screen loads / shows, whatever
///                                     their format
///   ad inter|reward OUTCOME [...]     queued for that format only
///   ad always OUTCOME                 the standing answer once the queue is empty
///   ad clear                          drops queued and standing outcomes
/// OUTCOME is fill or nofill (a load), complete, close or fail (a show: completed view, closed
/// early, display failure). Loads use the fill outcomes, shows the others, each in the order
/// queued. In the development environment the substitute ads service is bound and ignores them.
void RegisterAdCommands(ScriptRunner& runner);

}  // namespace vyr
