#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace vyr {

class Image;

/// A flash that plays every time its object is switched on: `image` grows from `fromScale` to
/// `toScale` while it fades out over `time` seconds of game time, then the object switches
/// itself off. Main thread only.
class BurstEffect : public Component {
public:
    Image* image = nullptr;
    float fromScale = 0.4f;
    float toScale = 1.3f;
    float time = 0.6f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Tween m_Grow;
    Tween m_Fade;
};

}  // namespace vyr
