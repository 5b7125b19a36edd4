#pragma once

#include "ui/BoneAnimPlayer.h"

namespace vyr {

/// The player of a skeletal figure placed in the world; the same callbacks as the interface
/// player.
class BoneAnimationWorldOT : public BoneAnimPlayer {};

}  // namespace vyr
