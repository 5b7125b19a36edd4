#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "platform/core/Log.h"
#include "sim/Replay.h"

namespace vyr::fuzz {

// Any file read as a replay: a replay or a message, never a crash.
void Replay(std::string_view input) {
    Log::SetEcho(false);
    const std::filesystem::path file = ScratchFolder() / "replay.json";
    WriteFile(file, input);
    vyr::Replay replay;
    std::string error;
    const bool loaded = vyr::Replay::Load(file, replay, error);
    Require(loaded || !error.empty(), "a replay or a message");
}

}  // namespace vyr::fuzz

VYR_FUZZ_TARGET(vyr::fuzz::Replay)
