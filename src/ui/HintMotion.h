#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace vyr {

class RectTransform;

/// The motion of a hint overlay's piece, in real time so it moves while the game is paused:
/// each time its object is switched on it pops in (scale from 0.6 with a small overshoot over
/// `popSeconds`), then swings sideways by up to `swing` canvas units around where it was laid
/// out, once every `swingPeriod` seconds (no swing when `swing` is 0), and bobs up and down by
/// `bob` canvas units twice per swing (a tap of the finger).
class HintMotion : public Component {
public:
    float popSeconds = 0.35f;
    float swing = 0.0f;
    float swingPeriod = 2.4f;
    float bob = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    RectTransform* m_Rect = nullptr;
    Vec2 m_Home{};
    float m_Time = 0.0f;
};

}  // namespace vyr
