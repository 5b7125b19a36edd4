#pragma once

#include "config/TypeFruit.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Vec3.h"

namespace vyr {

class SpriteRenderer;

/// The floating lucky gift: a bubble carrying a fruit that drifts left at `speedX` while it bobs
/// up and down (one bob every pi seconds), its fruit pulsing gently. It stands still while the
/// lucky-gift popup is open and destroys itself once it has left the screen on the left
/// (x below -15). The gift's object carries a trigger collider on the physics layer
/// "LuckyGiftMoving", which the touch control looks for under a press. Main thread only.
class LuckyGiftMoving : public _BaseBehaviour {
public:
    /// World x below which the gift is gone.
    static constexpr float LEAVE_X = -15.0f;
    static constexpr float PULSE_SECONDS = 0.7f;
    static constexpr float PULSE_GROWTH = 1.2f;

    /// Where the gift started (world units), taken when it first wakes.
    Vec3 _startPosition{};
    /// The carried fruit's picture.
    SpriteRenderer* mainFruit = nullptr;
    /// Seconds of game time it has floated.
    float time = 0.0f;
    TypeFruit typeFruit = TypeFruit::T1;
    /// The carried picture is scaled so that its width becomes this many picture pixels.
    float sizeFruit = 100.0f;
    /// World units per second to the left.
    float speedX = 0.75f;

    /// Carries a fruit of type `tp`: the current theme's emotional face of it, scaled to
    /// `sizeFruit`, pulsing from that size to 1.2 times it and back every 0.7 s.
    void SettingFruitSprite(TypeFruit tp);

    void Awake() override;
    void Update() override;

private:
    void Pulse(float deltaTime);

    Vec3 m_BaseScale{1.0f, 1.0f, 1.0f};
    float m_PulseTime = 0.0f;
    bool m_Pulsing = false;
};

}  // namespace vyr
