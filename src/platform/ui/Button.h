#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace vyr {

class RectTransform;

/// A clickable UI element. A click is a press and a release both on this button (release
/// anywhere else is no click), while it is interactable. While pressed it shrinks to
/// `pressedScale` and tints its graphic `pressedColor`; when not interactable (itself or
/// through a group) its graphic is tinted `disabledColor`. The graphic is `targetGraphic`, or
/// the first graphic on the same object.
class Button : public PointerHandler {
public:
    enum class VisualState { Normal, Pressed, Disabled };

    UiEvent<> onClick;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Press feedback: the drawn scale while pressed (1 turns it off).
    float pressedScale = 0.92f;

    /// The button's own switch (groups may still make it not interactable).
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch, its groups' and whether it is active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }
    VisualState CurrentVisualState() const;

    /// The graphic the state tints; null means the first graphic on the object.
    void SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = graphic; }
    Graphic* TargetGraphic() const;

    /// A click from code or a script ("press the button named ..."): runs onClick when the
    /// button is interactable. Returns whether it ran.
    bool Click();
    /// Told of every click that ran, after its listeners (the game's click sound); empty: none.
    /// Process-wide; main thread only.
    static void SetClickObserver(std::function<void(Button&)> observer);

    bool HandlesPointer(PointerEventType type) const override;
    bool AcceptsPointer() const override { return m_Interactable; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    void OnEnable() override { ApplyVisualState(); }
    void OnDisable() override;
    /// Follows group changes made during the frame (and colours set since).
    void LateUpdate() override { ApplyVisualState(); }

private:
    void ApplyVisualState();
    /// Whether the groups above let it be used: walked again only after a group or the
    /// hierarchy changed, so a still screen costs its buttons nothing.
    bool GroupsInteractable() const;
    void FindParts() const;

    WeakRef<Graphic> m_TargetGraphic;
    bool m_Interactable = true;
    bool m_Pressed = false;
    mutable uint64_t m_GroupsSeenStructure = ~0ull;
    mutable uint64_t m_GroupsSeenVersion = ~0ull;
    mutable bool m_GroupsInteractable = true;
    /// The first graphic and the rect transform of the object, as of `m_PartsSeen`.
    mutable WeakRef<Graphic> m_OwnGraphic;
    mutable WeakRef<RectTransform> m_Rect;
    mutable uint64_t m_PartsSeen = ~0ull;
};

}  // namespace vyr
