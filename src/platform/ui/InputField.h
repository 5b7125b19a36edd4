#pragma once

#include <functional>
#include <string>

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace vyr {

class Label;

/// A one-line text field: a tap gives it the keyboard focus (one field at a time), typed text
/// is appended character by character through `onValidateInput`, Backspace removes the last
/// character, and `textComponent` shows the text (or `placeholder` while it is empty). Main
/// thread only.
class InputField : public PointerHandler {
public:
    /// The character to append for one typed after `text`, or 0 to refuse it; by default every
    /// printable ASCII character is taken.
    using Validator = std::function<char(const std::string& text, char typed)>;

    Label* textComponent = nullptr;
    std::string placeholder;
    Validator onValidateInput;
    UiEvent<> onValueChanged;

    const std::string& Text() const { return m_Text; }
    /// Sets the text as it stands (no validation) and shows it.
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();
    /// No field has the focus.
    static void ClearFocus();

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerClick(PointerEventData& data) override;
    /// Takes this frame's typed text and Backspace while focused.
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    std::string m_Text;
};

}  // namespace vyr
