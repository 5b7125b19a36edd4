/*
 * Keeps one process-wide weak reference to the focused field, so focusing a field takes the focus
 * from the one before. A click sets it, and `Update` then edits the focused field's text,
 * refreshes the label and reports the frame's changes with a single `onValueChanged`.
 */
#include "platform/ui/InputField.h"

#include "platform/core/EngineState.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/ui/Label.h"

namespace vyr {

namespace {

WeakRef<InputField>& Focused() {
    static WeakRef<InputField> focused;
    return focused;
}

const EngineState::Facility kFocus{[] { Focused() = WeakRef<InputField>(); }};

char Printable(const std::string&, char typed) {
    return typed >= ' ' && typed <= '~' ? typed : 0;
}

}  // namespace

// Does not raise `onValueChanged`, so a listener can correct the text from inside that event
// without calling itself again.
void InputField::SetText(std::string text) {
    m_Text = std::move(text);
    Show();
}

bool InputField::IsFocused() const {
    return Focused().Get() == this;
}

void InputField::Focus() {
    Focused() = WeakRef<InputField>(this);
}

void InputField::ClearFocus() {
    Focused() = WeakRef<InputField>();
}

bool InputField::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::PointerClick;
}

void InputField::OnPointerClick(PointerEventData&) {
    Focus();
}

void InputField::OnDisable() {
    if (IsFocused()) ClearFocus();
}

void InputField::Update() {
    if (!IsFocused()) return;
    bool changed = false;
    // Only single-byte characters reach the validator; the rest of a UTF-8 sequence is dropped.
    for (char typed : Input::TextTyped()) {
        // The cast matters where `char` is signed: a byte such as 0xC3 would be negative there and
        // pass as less than 0x80.
        if (static_cast<unsigned char>(typed) >= 0x80) continue;
        const char accepted =
            onValidateInput ? onValidateInput(m_Text, typed) : Printable(m_Text, typed);
        if (accepted == 0) continue;
        m_Text += accepted;
        changed = true;
    }
    // Applied after the typed characters: "ab" and Backspace in one frame append just "a".
    if (Input::GetKeyDown(KeyCode::Backspace) && !m_Text.empty()) {
        m_Text.pop_back();
        changed = true;
    }
    if (!changed) return;
    Show();
    onValueChanged.Invoke();
}

void InputField::Show() {
    if (textComponent) textComponent->SetText(m_Text.empty() ? placeholder : m_Text);
}

}  // namespace vyr
