/*
 * Bounds a requested height and gives the same value to the layout minimum and the rect.
 */
#include "services/BannerAdsUI.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

void BannerAdsUI::SetSize(float size) {
    // The finite test comes first because `std::clamp` would let a NaN through; 50 becomes 100 and
    // 900 becomes 400.
    const float height = std::isfinite(size) ? std::clamp(size, MIN_SIZE, MAX_SIZE) : MIN_SIZE;
    minHeight = height;
    if (auto* rect = Owner().GetComponent<RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
    }
}

}  // namespace vyr
