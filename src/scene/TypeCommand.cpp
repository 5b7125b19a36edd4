/*
 * Registers the `type` script command, which joins its words with single spaces, feeds them to the
 * input as text and reports a missing argument as an error string.
 */
#include "scene/TypeCommand.h"

#include <string>

#include "platform/app/ScriptRunner.h"
#include "platform/input/Input.h"

namespace vyr {

void RegisterTypeCommand(ScriptRunner& runner) {
    runner.Register("type", [&runner](const ScriptLine& line) -> std::string {
        if (line.args.empty()) return "type takes the text to type";
        std::string text;
        for (const std::string& word : line.args) {
            if (!text.empty()) text += ' ';
            text += word;
        }
        Input::FeedText(text);
        // Running one frame here lets the text be consumed before the script's next command; the
        // empty result means success.
        runner.RunFrames(1);
        return {};
    });
}

}  // namespace vyr
