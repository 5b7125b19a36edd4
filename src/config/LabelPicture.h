#pragma once

#include <string>

#include "platform/core/Color.h"

namespace vyr {

/// A picture of a short text, drawn at load: the text in `fill` with an `outline` around it.
struct LabelPicture {
    std::string text;
    Color fill = Color::White();
    Color outline = Color::Black();

    bool IsEmpty() const { return text.empty(); }
    bool operator==(const LabelPicture&) const = default;
};

}  // namespace vyr
