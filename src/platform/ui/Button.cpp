/*
 * Turns pointer events into a pressed state, clicks and the button's look. Changes to the pressed
 * or interactable flag end in `ApplyVisualState`, which derives one state and writes both tint and
 * scale from it. Group and component lookups are cached against version counters, so repeated
 * queries stay cheap.
 */
#include "platform/ui/Button.h"

#include "platform/core/EngineState.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace vyr {

namespace {

// A function-local static is built on first use, so it is ready even during static initialization.
std::function<void(Button&)>& ClickObserver() {
    static std::function<void(Button&)> observer;
    return observer;
}

const EngineState::Facility kClickObserver{[] { Button::SetClickObserver({}); },
                                           EngineState::Order::Holders};

}  // namespace

void Button::SetClickObserver(std::function<void(Button&)> observer) {
    ClickObserver() = std::move(observer);
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Otherwise a button switched off while held could still look pressed when switched on again.
    if (!interactable) m_Pressed = false;
    ApplyVisualState();
}

bool Button::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && GroupsInteractable();
}

// Asks the groups again only when either counter differs from the one last seen.
bool Button::GroupsInteractable() const {
    const uint64_t structure = SceneObject::StructureVersion();
    const uint64_t version = CanvasGroup::Version();
    if (structure != m_GroupsSeenStructure || version != m_GroupsSeenVersion) {
        m_GroupsSeenStructure = structure;
        m_GroupsSeenVersion = version;
        m_GroupsInteractable = CanvasGroup::EffectiveInteractable(Owner());
    }
    return m_GroupsInteractable;
}

void Button::FindParts() const {
    const uint64_t structure = SceneObject::StructureVersion();
    if (structure == m_PartsSeen) return;
    m_PartsSeen = structure;
    m_OwnGraphic = Owner().GetComponent<Graphic>();
    m_Rect = Owner().GetComponent<RectTransform>();
}

Button::VisualState Button::CurrentVisualState() const {
    if (!IsInteractable()) return VisualState::Disabled;
    return m_Pressed ? VisualState::Pressed : VisualState::Normal;
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = m_TargetGraphic.Get()) return g;
    FindParts();
    return m_OwnGraphic.Get();
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    // Calling an empty `std::function` would throw, hence the test. The observer runs after the
    // button's own handlers, and not for a refused click.
    if (ClickObserver()) ClickObserver()(*this);
    return true;
}

bool Button::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::PointerClick;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    ApplyVisualState();
}

// Has no interactable check, unlike the press: a button disabled while held must still let go.
void Button::OnPointerUp(PointerEventData&) {
    m_Pressed = false;
    ApplyVisualState();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::OnDisable() {
    m_Pressed = false;
    ApplyVisualState();
}

void Button::ApplyVisualState() {
    VisualState state = CurrentVisualState();
    if (Graphic* g = TargetGraphic()) {
        g->SetStateTint(state == VisualState::Disabled  ? disabledColor
                        : state == VisualState::Pressed ? pressedColor
                                                        : normalColor);
    }
    // Needed although `TargetGraphic` may have searched already: with an explicit target graphic
    // it returns before reaching `FindParts`, which would leave `m_Rect` stale.
    FindParts();
    if (RectTransform* rt = m_Rect.Get()) {
        rt->feedbackScale = state == VisualState::Pressed ? pressedScale : 1.0f;
    }
}

}  // namespace vyr
