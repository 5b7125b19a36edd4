#include "ui/HintMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

namespace {

/// 0 -> 1 with a little overshoot past 1 (an out-back ease).
float PopScale(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    const float u = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return 1.0f + (OVERSHOOT + 1.0f) * u * u * u + OVERSHOOT * u * u;
}

}  // namespace

void HintMotion::Awake() {
    m_Rect = Owner().GetComponent<RectTransform>();
    if (m_Rect) m_Home = m_Rect->anchoredPosition;
}

void HintMotion::OnEnable() {
    m_Time = 0.0f;
    Apply();
}

void HintMotion::Update() {
    m_Time += Time::UnscaledDeltaTime();
    Apply();
}

void HintMotion::Apply() {
    const float pop = popSeconds > 0.0f ? m_Time / popSeconds : 1.0f;
    const float scale = 0.6f + 0.4f * PopScale(pop);
    Owner().transform.SetLocalScale({scale, scale, 1.0f});
    if (!m_Rect) return;
    const float phase =
        swingPeriod > 0.0f ? m_Time / swingPeriod * 2.0f * std::numbers::pi_v<float> : 0.0f;
    m_Rect->anchoredPosition = {m_Home.x + swing * std::sin(phase),
                                m_Home.y - bob * std::abs(std::sin(phase * 2.0f))};
}

}  // namespace vyr
