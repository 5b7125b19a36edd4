/*
 * Combines a graphic's colour with its state tint and fades the alpha by the group's.
 */
#include "platform/ui/Graphic.h"

namespace vyr {

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * m_StateTint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace vyr
