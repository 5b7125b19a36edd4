#pragma once

#include <atomic>

#include "platform/audio/AudioClip.h"

namespace vyr {

/// The game's music: sixteen bars of a calm C - Am - F - G progression at 84 beats a minute
/// (about 46 seconds), a chorused pad over a soft bass and pulse, a plucked arpeggio, a light
/// shaker and, in two of the four phrases, a bell melody. It loops without a seam: what rings
/// past its end is folded onto its start, and the room is the one of a loop gone round.
/// Once `*stop` is set it gives up between its stages with an empty clip: a game that quits does
/// not wait for the music it will never play.
AudioClip MusicLoop(const std::atomic<bool>* stop = nullptr);

}  // namespace vyr
