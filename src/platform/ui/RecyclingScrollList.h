#pragma once

#include <functional>
#include <vector>

#include "platform/ui/PointerHandler.h"

namespace vyr {

class RectTransform;
class SceneObject;

/// A vertical list of `ItemCount()` rows of one height shown in a viewport: its own object's
/// rectangle, which it masks. Only the rows that can be seen at once (plus one) exist; as the
/// list scrolls, a row leaving at one edge is bound again to the item coming in at the other, so
/// a list of any length costs the same per frame. Item 0 is at the top. The player drags the
/// list; a flick coasts and slows down; the offset stays inside the content. Offsets, heights and
/// speeds are canvas units (per second). Main thread only; needs a rect transform under a canvas.
class RecyclingScrollList : public PointerHandler {
public:
    /// Makes one row under `content` (its rect transform is then placed by the list).
    using RowFactory = std::function<SceneObject*(SceneObject& content)>;
    /// Shows item `index` in `row`.
    using RowBinder = std::function<void(SceneObject& row, int index)>;

    float rowHeight = 100.0f;
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    /// Share of a coasting speed kept after one second.
    float decelerationRate = 0.135f;

    /// Adds the mask and the content object the rows live under.
    void Awake() override;
    /// The row maker and binder; rows made by an earlier factory are dropped.
    void Setup(RowFactory createRow, RowBinder bindRow);
    /// The list holds `count` items (at least 0); the offset is kept inside the new content and
    /// every visible row is bound again.
    void SetItemCount(int count);
    int ItemCount() const { return m_ItemCount; }

    /// 0 shows the top of the content at the top of the viewport.
    float ScrollOffset() const { return m_Offset; }
    /// Clamped to [0, MaxScrollOffset()]; rows that come into view are bound. Stops coasting.
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    /// Puts item `index` at the top of the viewport, `rowsAbove` rows lower (clamped).
    void ScrollToItem(int index, float rowsAbove = 0.0f);
    /// The offset that puts item `index` at the top.
    float OffsetOfItem(int index) const;
    /// Binds every visible row again (the items changed, not their number).
    void Refresh();
    /// The speed the list coasts at (canvas units per second; positive scrolls down the list).
    float Velocity() const { return m_Velocity; }

    /// The rows that exist (shown or not), and the object they live under.
    const std::vector<SceneObject*>& Rows() const { return m_Rows; }
    SceneObject* Content() const { return m_Content; }
    /// The item the top visible row shows.
    int FirstVisibleItem() const;
    /// The row showing item `index`, or null when it is not in view.
    SceneObject* RowOfItem(int index) const;
    /// Binds done since the list was made (rows bound to a new item).
    long BindCount() const { return m_BindCount; }

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    /// Coasting.
    void Update() override;

private:
    float Stride() const { return rowHeight + spacing; }
    float ViewportHeight() const;
    /// Output pixels per canvas unit of the viewport.
    float PixelScale() const;
    void EnsureRows();
    void Layout(bool rebindAll);
    void Move(float offset);

    RowFactory m_CreateRow;
    RowBinder m_BindRow;
    SceneObject* m_Content = nullptr;
    std::vector<SceneObject*> m_Rows;
    std::vector<int> m_BoundItem;
    int m_ItemCount = 0;
    float m_Offset = 0.0f;
    float m_Velocity = 0.0f;
    bool m_Dragging = false;
    long m_BindCount = 0;
};

}  // namespace vyr
