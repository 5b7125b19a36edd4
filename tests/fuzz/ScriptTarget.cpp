#include "FuzzTarget.h"
#include "platform/app/Script.h"

namespace vyr::fuzz {

// Any text as an automation script: lines with commands and their numbers, never a crash.
void Script(std::string_view input) {
    vyr::Script script = vyr::Script::Parse(input);
    int previous = 0;
    for (const ScriptLine& line : script.lines) {
        Require(line.number > previous, "lines in order");
        Require(!line.command.empty(), "a line has a command");
        previous = line.number;
        for (std::size_t i = 0; i <= line.args.size(); ++i) ScriptNumber(line, i);
    }
}

}  // namespace vyr::fuzz

VYR_FUZZ_TARGET(vyr::fuzz::Script)
