#pragma once

namespace vyr {

class ScriptRunner;

/// Adds the script command that types on the keyboard:
///   type TEXT     the rest of the line, as typed into the focused text field in the next frame
void RegisterTypeCommand(ScriptRunner& runner);

}  // namespace vyr
