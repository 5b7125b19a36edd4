#pragma once

#include <cstdint>

#include "gameplay/HelperType.h"

namespace vyr {

class PlayerSecret;

/// The player's stock of one helper kind (`numberUseClearHelper`, ...); null for a value
/// that names no kind.
int32_t* HelperStock(PlayerSecret& player, HelperType type);

/// Adds `amount` (negative: takes away) to the live player record's stock of `type` and asks
/// for a save ("SAVE_DATA"), so the change survives a kill right after it. Returns the new
/// stock (0 without a player record or for a value that names no kind; nothing changes then).
int32_t AddHelperStock(HelperType type, int amount);

}  // namespace vyr
