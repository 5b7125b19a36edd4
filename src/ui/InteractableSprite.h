#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vyr {

class Button;
class Image;

/// Shows one picture while a button can be used and another while it cannot (a greyed face
/// for a feature that is not open), following the button every frame. Place it beside the
/// button; `image` is the picture it swaps.
class InteractableSprite : public Component {
public:
    Button* button = nullptr;
    Image* image = nullptr;
    Sprite enabledSprite;
    Sprite disabledSprite;

    /// The picture for the button's state now.
    void Refresh();
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

}  // namespace vyr
