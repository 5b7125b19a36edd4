#pragma once

#include "ui/BoneAnimPlayer.h"

namespace vyr {

/// The player of a skeletal figure laid out in the interface (the reward chest).
class BoneAnimOT : public BoneAnimPlayer {
public:
    /// Clears every track: the figure stops and its parts return to their setup pose at the
    /// next apply.
    void ResetAnim();
};

}  // namespace vyr
