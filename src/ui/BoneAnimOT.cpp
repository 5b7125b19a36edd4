/*
 * Clears the figure's tracks but keeps the stored callbacks; without a figure it only logs an
 * error.
 */
#include "ui/BoneAnimOT.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"

namespace vyr {

void BoneAnimOT::ResetAnim() {
    if (SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->State().ClearTracks();
    } else {
        Log::Error("null skeleton");
    }
}

}  // namespace vyr
