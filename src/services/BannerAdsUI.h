#pragma once

#include "platform/scene/Component.h"

namespace vyr {

/// A placeholder in a screen's layout that keeps the banner's room free: `AdsController` sizes
/// every one under the UI root when the ads start. Needs a `RectTransform` on its object.
class BannerAdsUI : public Component {
public:
    static constexpr float MIN_SIZE = 100.0f;
    static constexpr float MAX_SIZE = 400.0f;

    /// The least height a layout gives the element (canvas units); follows `SetSize`.
    float minHeight = 0.0f;

    /// Clamps `size` (canvas units) to [MIN_SIZE, MAX_SIZE] (non-finite reads as MIN_SIZE) and
    /// makes it the element's height and its least layout height.
    void SetSize(float size);
};

}  // namespace vyr
