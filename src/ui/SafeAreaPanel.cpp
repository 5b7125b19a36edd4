/*
 * Caches the rect transform with its canvas, then rewrites anchors, size and position from the
 * current insets on each refresh.
 */
#include "ui/SafeAreaPanel.h"

#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

void SafeAreaPanel::Refresh() {
    if (m_PartsSeen != SceneObject::StructureVersion()) {
        m_PartsSeen = SceneObject::StructureVersion();
        m_Rect = Owner().GetComponent<RectTransform>();
        m_Canvas = m_Rect ? m_Rect->RootCanvas() : nullptr;
    }
    RectTransform* rect = m_Rect.Get();
    Canvas* canvas = m_Canvas.Get();
    if (!rect || !canvas) return;
    const float scale = canvas->ScaleFactor();
    // Written this way round so that NaN is turned away as well as zero, before the divisions.
    if (!(scale > 0.0f)) return;
    const SafeAreaInsets insets = Screen::SafeInsets();
    const float left = insets.left / scale, right = insets.right / scale;
    // Output pixels run down, canvas units up: the top inset lowers the upper edge.
    const float top = insets.top / scale, bottom = insets.bottom / scale;
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    // With insets of 60 left and 0 right at scale 2, the width shrinks by 30 and the centre moves
    // 15 right, so only the left edge moves.
    rect->sizeDelta = {-(left + right), -(top + bottom)};
    rect->anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

}  // namespace vyr
