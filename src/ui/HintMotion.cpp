/*
 * Computes scale and position afresh from the time since enabling, so no error builds up over
 * frames.
 */
#include "ui/HintMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

void HintMotion::Awake() {
    m_Rect = Owner().GetComponent<RectTransform>();
    // Taken once, before any motion, as the fixed centre of the swing.
    if (m_Rect) m_Home = m_Rect->anchoredPosition;
}

void HintMotion::OnEnable() {
    m_Time = 0.0f;
    // Applied at once, so the old pose is not shown again.
    Apply();
}

void HintMotion::Update() {
    m_Time += Time::UnscaledDeltaTime();
    Apply();
}

void HintMotion::Apply() {
    // A popSeconds of 0 or less skips the pop and avoids the division.
    const float pop = popSeconds > 0.0f ? m_Time / popSeconds : 1.0f;
    // Grows in with a little overshoot past its size.
    const float scale =
        0.6f + 0.4f * Ease::Evaluate(EaseType::OutBack, std::clamp(pop, 0.0f, 1.0f));
    Owner().transform.SetLocalScale({scale, scale, 1.0f});
    if (!m_Rect) return;
    // With a period of 2.4, 0.6 s gives a quarter turn and the full swing.
    const float phase =
        swingPeriod > 0.0f ? m_Time / swingPeriod * 2.0f * std::numbers::pi_v<float> : 0.0f;
    m_Rect->anchoredPosition = {m_Home.x + swing * std::sin(phase),
                                m_Home.y - bob * std::abs(std::sin(phase * 2.0f))};
}

}  // namespace vyr
