/*
 * Collects markup around a text and joins it on demand. Opening tags grow as one string, while
 * closing tags stay in a list so that ToString can reverse them. The RichTextExtensions helpers
 * take a builder by value, wrap it and hand it on, so calls can be nested.
 */
#include "ui/FormattedStringBuilder.h"

namespace vyr {

// The innermost call wraps first and so gives the outer tag: Bold(Size("Hi", 20)) yields
// "<size=20><b>Hi</b></size>".
FormattedStringBuilder& FormattedStringBuilder::Wrap(std::string_view openingTag,
                                                     std::string_view closingTag) {
    m_Opening += openingTag;
    m_Closing.emplace_back(closingTag);
    return *this;
}

std::string FormattedStringBuilder::ToString() const {
    std::string text = m_Opening + m_Text;
    for (auto it = m_Closing.rbegin(); it != m_Closing.rend(); ++it) text += *it;
    return text;
}

namespace RichTextExtensions {

FormattedStringBuilder Size(FormattedStringBuilder text, int size) {
    // Wrap returns a reference to the parameter, so the move spares a copy of the builder.
    return std::move(text.Wrap("<size=" + std::to_string(size) + ">", "</size>"));
}

FormattedStringBuilder Bold(FormattedStringBuilder text) {
    return std::move(text.Wrap("<b>", "</b>"));
}

FormattedStringBuilder Italic(FormattedStringBuilder text) {
    return std::move(text.Wrap("<i>", "</i>"));
}

FormattedStringBuilder Color(FormattedStringBuilder text, std::string_view color) {
    // The view becomes a string first, as + cannot join a literal and a string_view.
    return std::move(text.Wrap("<color=" + std::string(color) + ">", "</color>"));
}

// Defines one helper per colour name, each forwarding to Color.
#define VYR_NAMED_COLOUR(Name, name)                           \
    FormattedStringBuilder Name(FormattedStringBuilder text) { \
        return Color(std::move(text), name);                   \
    }
VYR_NAMED_COLOUR(Aqua, "aqua")
VYR_NAMED_COLOUR(Black, "black")
VYR_NAMED_COLOUR(Blue, "blue")
VYR_NAMED_COLOUR(Brown, "brown")
VYR_NAMED_COLOUR(Cyan, "cyan")
VYR_NAMED_COLOUR(DarkBlue, "darkblue")
VYR_NAMED_COLOUR(Fuchsia, "fuchsia")
VYR_NAMED_COLOUR(Green, "green")
VYR_NAMED_COLOUR(Grey, "grey")
VYR_NAMED_COLOUR(LightBlue, "lightblue")
VYR_NAMED_COLOUR(Lime, "lime")
VYR_NAMED_COLOUR(Magenta, "magenta")
VYR_NAMED_COLOUR(Maroon, "maroon")
VYR_NAMED_COLOUR(Navy, "navy")
VYR_NAMED_COLOUR(Olive, "olive")
VYR_NAMED_COLOUR(Orange, "orange")
VYR_NAMED_COLOUR(Purple, "purple")
VYR_NAMED_COLOUR(Red, "red")
VYR_NAMED_COLOUR(Silver, "silver")
VYR_NAMED_COLOUR(Teal, "teal")
VYR_NAMED_COLOUR(White, "white")
VYR_NAMED_COLOUR(Yellow, "yellow")
#undef VYR_NAMED_COLOUR

}  // namespace RichTextExtensions

}  // namespace vyr
