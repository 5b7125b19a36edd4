/*
 * Resizes the element through the object's rect transform, looked up on each call, so without one
 * the resize does nothing and the canvas is null.
 */
#include "services/BannerAds.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

void BannerAds::SetBannerHeight(float height) {
    if (auto* rect = Owner().GetComponent<RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
    }
}

const Canvas* BannerAds::RootCanvas() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    return rect ? rect->RootCanvas() : nullptr;
}

}  // namespace vyr
