#pragma once

#include <cstdint>

#include "gameplay/HelperType.h"

namespace vyr {

class PlayerSecret;

/// The player's stock of one helper kind (`numberUseClearHelper`, ...); null for a value
/// that names no kind.
int32_t* HelperStock(PlayerSecret& player, HelperType type);

}  // namespace vyr
