/*
 * Steps through the sprites on a timer, writing each to the components Awake found that still
 * live.
 */
#include "ui/LoopFrames.h"

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace vyr {

void LoopFrames::Awake() {
    m_SpriteRenderer = Owner().GetComponent<SpriteRenderer>();
    m_Image = Owner().GetComponent<Image>();
}

void LoopFrames::Update() {
    if (listFrames.empty() || fps <= 0) return;
    const float now = float(Time::GameTime());
    // At 10 fps a step needs 0.1 s; a game frame of 0.5 s still advances one picture.
    if (now - m_LastTime < 1.0f / float(fps)) return;
    m_LastTime = now;
    // Wrapping at use keeps the index valid if the list shrinks: count 5 with 3 sprites gives 2.
    const int frame = m_Count % int(listFrames.size());
    m_Count = frame + 1;
    m_Shown = frame;
    const Sprite& sprite = listFrames[std::size_t(frame)];
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->sprite = sprite;
    if (Image* image = m_Image.Get()) image->sprite = sprite;
}

}  // namespace vyr
