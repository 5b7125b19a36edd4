#pragma once

namespace vyr {

class ScriptRunner;

/// Adds the script command that moves the local clock the game reads (daily rewards, the
/// leaderboard's day), so a run can cross midnights:
///   clock +N[d|h|m|s] | clock -N[d|h|m|s]   shifts the clock (days, hours, minutes, seconds;
///                                            seconds without a unit)
///   clock YYYY-MM-DD [HH:MM[:SS]]           sets it to that local time
/// The clock then runs on with the run's real time.
void RegisterClockCommand(ScriptRunner& runner);

}  // namespace vyr
