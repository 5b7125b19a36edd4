#pragma once

#include "art/PanelPalette.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace vyr {
class CairoCanvas;
}

namespace vyr::home_art {

/// The small pictures of the home page, the bottom bar and the menus.
enum class Glyph {
    House,     ///< home tab, menu's home button
    Palette,   ///< collection tab (themes)
    Calendar,  ///< daily reward
    Trophy,    ///< daily challenge
    Book,      ///< album
    Gear,      ///< settings
    Lock,      ///< a page that is not open yet
    Clock,     ///< "come back later"
    Play,      ///< play, resume
    Replay,    ///< replay
    Music,
    Sound,
    Vibrate,
    Crown,  ///< best score
    Power,  ///< quit
};

/// Colours of a glyph: `main` for its body, `accent` for its second part (the calendar's
/// binding, the trophy's cup), `detail` for lines drawn on it. A soft shadow falls `shadow`
/// pixels below it when that is not zero.
struct GlyphColors {
    Color main = Color::White();
    Color accent = Color::White();
    Color detail = palette::TEXT_DARK;
    float shadow = 0.0f;
};

/// Paints `glyph` centred on `center`, fitting a square of `size` pixels.
void PaintGlyph(CairoCanvas& canvas, Glyph glyph, Vec2 center, float size,
                const GlyphColors& colors);

}  // namespace vyr::home_art
