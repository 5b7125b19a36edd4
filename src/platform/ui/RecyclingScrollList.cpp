/*
 * Scrolls a long vertical list by reusing a small pool of rows. Drags, coasting and programmatic
 * scrolling go through Move, which clamps the offset and calls Layout; Layout grows the pool,
 * positions the rows and calls the binder where a row's item changed. m_Rows and m_BoundItem run
 * in parallel, with -1 marking a row that shows no item. Rows need the content object made in
 * Awake and a factory from Setup; until both exist, layout does nothing and Update tries again
 * each frame.
 */
#include "platform/ui/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace vyr {

namespace {

// Below this speed a coasting list stops (canvas units per second).
constexpr float REST_SPEED = 5.0f;

RectTransform& RectOf(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

}  // namespace

void RecyclingScrollList::Awake() {
    if (!Owner().GetComponent<RectMask>()) Owner().AddComponent<RectMask>();
    m_Content = GetScene().CreateObject("Content", &Owner());
    RectOf(*m_Content).StretchToParent();
}

void RecyclingScrollList::Setup(RowFactory createRow, RowBinder bindRow) {
    for (SceneObject* row : m_Rows) GetScene().Destroy(row);
    m_Rows.clear();
    m_BoundItem.clear();
    m_CreateRow = std::move(createRow);
    m_BindRow = std::move(bindRow);
    Layout(true);
}

void RecyclingScrollList::SetItemCount(int count) {
    m_ItemCount = std::max(0, count);
    m_Offset = std::clamp(m_Offset, 0.0f, MaxScrollOffset());
    Layout(true);
}

// Spacing counts only between rows: 10 rows of 100 with spacing 10 and no padding make 1090, so a
// 400 viewport scrolls up to 690. Content shorter than the viewport gives 0.
float RecyclingScrollList::MaxScrollOffset() const {
    const float content = paddingTop + paddingBottom + m_ItemCount * rowHeight +
                          std::max(0, m_ItemCount - 1) * spacing;
    return std::max(0.0f, content - ViewportHeight());
}

void RecyclingScrollList::SetScrollOffset(float offset) {
    m_Velocity = 0.0f;
    Move(offset);
}

void RecyclingScrollList::Move(float offset) {
    const float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    // An unchanged offset needs no work once rows exist; an empty pool still goes on to Layout so
    // it can be filled.
    if (clamped == m_Offset && !m_Rows.empty()) return;
    m_Offset = clamped;
    Layout(false);
}

float RecyclingScrollList::OffsetOfItem(int index) const {
    return paddingTop + std::max(0, index) * Stride();
}

void RecyclingScrollList::ScrollToItem(int index, float rowsAbove) {
    SetScrollOffset(OffsetOfItem(index) - rowsAbove * Stride());
}

void RecyclingScrollList::Refresh() {
    Layout(true);
}

float RecyclingScrollList::ViewportHeight() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    return rect ? rect->Size().y : 0.0f;
}

float RecyclingScrollList::PixelScale() const {
    auto geometry = UiLayout::For(Owner(), Screen::Size());
    return geometry && geometry->scale > 0.0f ? geometry->scale : 1.0f;
}

int RecyclingScrollList::FirstVisibleItem() const {
    if (Stride() <= 0.0f) return 0;
    // While the top padding is still in view the quotient is negative, so it is held at item 0.
    return std::max(0, int(std::floor((m_Offset - paddingTop) / Stride())));
}

SceneObject* RecyclingScrollList::RowOfItem(int index) const {
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        if (m_BoundItem[i] == index && m_Rows[i]->ActiveSelf()) return m_Rows[i];
    }
    return nullptr;
}

void RecyclingScrollList::EnsureRows() {
    if (!m_CreateRow || !m_Content || Stride() <= 0.0f) return;
    // The extra row covers a partly scrolled position: a 450 viewport with stride 100 gives 5 + 1
    // = 6 rows.
    const int needed = int(std::ceil(ViewportHeight() / Stride())) + 1;
    while (int(m_Rows.size()) < needed) {
        SceneObject* row = m_CreateRow(*m_Content);
        if (!row) return;
        RectTransform& rect = RectOf(*row);
        // Anchored to the parent's top edge with a top pivot, the row spans the full width and its
        // y offset is measured from the top.
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.sizeDelta = {0.0f, rowHeight};
        m_Rows.push_back(row);
        m_BoundItem.push_back(-1);
    }
}

void RecyclingScrollList::Layout(bool rebindAll) {
    EnsureRows();
    if (m_Rows.empty()) return;
    const int pool = int(m_Rows.size());
    const int first = FirstVisibleItem();
    // Item i always lives in row i % pool, so a scroll by one row binds exactly one row.
    for (int item = first; item < first + pool; ++item) {
        const std::size_t slot = std::size_t(item % pool);
        SceneObject* row = m_Rows[slot];
        const bool shown = item < m_ItemCount;
        if (row->ActiveSelf() != shown) row->SetActive(shown);
        if (!shown) {
            // Forgetting the item makes the row bind again when it is next shown.
            m_BoundItem[slot] = -1;
            continue;
        }
        // Canvas y grows upwards, so at offset 250 an item starting at 300 sits at -50, just below
        // the top.
        RectOf(*row).anchoredPosition = {0.0f, m_Offset - OffsetOfItem(item)};
        if (rebindAll || m_BoundItem[slot] != item) {
            m_BoundItem[slot] = item;
            ++m_BindCount;
            if (m_BindRow) m_BindRow(*row, item);
        }
    }
}

bool RecyclingScrollList::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::BeginDrag ||
           type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void RecyclingScrollList::OnPointerDown(PointerEventData&) {
    // A touch catches a coasting list.
    m_Velocity = 0.0f;
}

void RecyclingScrollList::OnBeginDrag(PointerEventData&) {
    m_Dragging = true;
    // A press taken by a handler inside a row never reaches OnPointerDown here, so coasting is
    // stopped again when the drag begins.
    m_Velocity = 0.0f;
}

void RecyclingScrollList::OnDrag(PointerEventData& data) {
    // Output pixels grow downwards; a finger moving up reveals the items further down.
    const float moved = -data.delta.y / PixelScale();
    Move(m_Offset + moved);
    const float dt = Time::UnscaledDeltaTime();
    // The last drag's speed is what the list coasts at after release: 15 units in 0.02 s give 750
    // per second.
    if (dt > 0.0f) m_Velocity = moved / dt;
}

void RecyclingScrollList::OnEndDrag(PointerEventData&) {
    m_Dragging = false;
}

void RecyclingScrollList::Update() {
    if (m_Rows.empty()) Layout(true);
    if (m_Dragging || std::abs(m_Velocity) < REST_SPEED) {
        if (!m_Dragging) m_Velocity = 0.0f;
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const float before = m_Offset;
    Move(m_Offset + m_Velocity * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, half a second
    // keeps about 37% of the speed.
    m_Velocity *= std::pow(decelerationRate, dt);
    // At either end the list stops.
    if (m_Offset == before) m_Velocity = 0.0f;
}

}  // namespace vyr
