#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyr {

/// A text with label markup around it, built tag by tag: the tags added first are the outer
/// ones, and the closing tags come out in the reverse order, so they always nest.
class FormattedStringBuilder {
public:
    // Implicit, so every helper takes a plain text as well as a builder.
    FormattedStringBuilder(std::string text = {}) : m_Text(std::move(text)) {}
    FormattedStringBuilder(const char* text) : m_Text(text) {}

    /// Adds an opening tag in front and remembers its closing tag.
    FormattedStringBuilder& Wrap(std::string_view openingTag, std::string_view closingTag);
    /// The opening tags in order, the text, then the closing tags last-added first.
    std::string ToString() const;
    operator std::string() const { return ToString(); }

private:
    std::string m_Text;
    std::string m_Opening;
    std::vector<std::string> m_Closing;
};

/// Markup helpers for labels; each takes a plain text or a builder and returns the builder.
namespace RichTextExtensions {

FormattedStringBuilder Size(FormattedStringBuilder text, int size);
FormattedStringBuilder Bold(FormattedStringBuilder text);
FormattedStringBuilder Italic(FormattedStringBuilder text);
/// `color`: a colour name or "#RRGGBB" / "#RRGGBBAA".
FormattedStringBuilder Color(FormattedStringBuilder text, std::string_view color);

FormattedStringBuilder Aqua(FormattedStringBuilder text);
FormattedStringBuilder Black(FormattedStringBuilder text);
FormattedStringBuilder Blue(FormattedStringBuilder text);
FormattedStringBuilder Brown(FormattedStringBuilder text);
FormattedStringBuilder Cyan(FormattedStringBuilder text);
FormattedStringBuilder DarkBlue(FormattedStringBuilder text);
FormattedStringBuilder Fuchsia(FormattedStringBuilder text);
FormattedStringBuilder Green(FormattedStringBuilder text);
FormattedStringBuilder Grey(FormattedStringBuilder text);
FormattedStringBuilder LightBlue(FormattedStringBuilder text);
FormattedStringBuilder Lime(FormattedStringBuilder text);
FormattedStringBuilder Magenta(FormattedStringBuilder text);
FormattedStringBuilder Maroon(FormattedStringBuilder text);
FormattedStringBuilder Navy(FormattedStringBuilder text);
FormattedStringBuilder Olive(FormattedStringBuilder text);
FormattedStringBuilder Orange(FormattedStringBuilder text);
FormattedStringBuilder Purple(FormattedStringBuilder text);
FormattedStringBuilder Red(FormattedStringBuilder text);
FormattedStringBuilder Silver(FormattedStringBuilder text);
FormattedStringBuilder Teal(FormattedStringBuilder text);
FormattedStringBuilder White(FormattedStringBuilder text);
FormattedStringBuilder Yellow(FormattedStringBuilder text);

}  // namespace RichTextExtensions

}  // namespace vyr
