#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vyr {

class Image;
class SpriteRenderer;

/// A flip-book: shows the sprites of `listFrames` one after the other, `fps` per second of
/// game time, on the sprite renderer and the image of its own object (whichever exist),
/// starting over after the last. Each frame shows for at least 1 / `fps` seconds (a frame
/// change waits for the next game frame). A rate of 0 or less holds the current picture.
class LoopFrames : public Component {
public:
    int32_t fps = 60;
    std::vector<Sprite> listFrames;

    /// Finds the sprite renderer and the image on the same object.
    void Awake() override;
    void Update() override;

    /// Index of the frame shown last, or -1 before the first.
    int CurrentFrame() const { return m_Shown; }

private:
    int32_t m_Count = 0;
    WeakRef<SpriteRenderer> m_SpriteRenderer;
    WeakRef<Image> m_Image;
    float m_LastTime = 0.0f;
    int m_Shown = -1;
};

}  // namespace vyr
