#pragma once

#include "platform/scene/Component.h"

namespace vyr {

class Canvas;

/// The white backdrop behind the banner (the "CanvasBanner" object's element): sized to the
/// banner's height in canvas units, keeping its width. Needs a `RectTransform` on its object.
class BannerAds : public Component {
public:
    /// Keeps the width; sets the height (canvas units). Nothing without a rect transform.
    void SetBannerHeight(float height);
    /// The root canvas above the element, or null.
    const Canvas* RootCanvas() const;
};

}  // namespace vyr
