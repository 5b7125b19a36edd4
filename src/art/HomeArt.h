#pragma once

#include <memory>
#include <string_view>

#include "art/HomeGlyphs.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::home_art {

// The painted pictures of the home page, the bottom bar and the menus, in the style of the
// heads-up display (cream panels, chocolate text, candy buttons). Sizes are the pictures'
// bodies in pixels; soft shadows add their pad around them, as the HUD's pictures do.

/// The page's backdrop: a warm vertical gradient with soft light spots, painted small and
/// stretched over the screen.
std::shared_ptr<Texture> DrawHomeBackground(Vec2 size);
/// The game's name in candy letters over a ribbon reading "DROP & MERGE".
std::shared_ptr<Texture> DrawLogo(Vec2 size);
/// A small copy of the game's container (walls and floor) for the fruits shown on the page.
std::shared_ptr<Texture> DrawShowcaseBox(Vec2 size);
/// A glossy pill button in `color` with `text` (and `glyph` before it unless `withGlyph` is
/// false) in white with a dark outline.
std::shared_ptr<Texture> DrawTextButton(Vec2 size, Color color, std::string_view text, Glyph glyph,
                                        bool withGlyph = true);
/// A round candy button in `color` with `glyph` in white on it; greyed when `enabled` is off.
std::shared_ptr<Texture> DrawGlyphDisc(float diameter, Color color, Glyph glyph,
                                       bool enabled = true);
/// The red "!" badge of a waiting reward.
std::shared_ptr<Texture> DrawNoticeBadge(float diameter);
/// A small white-rimmed disc with a glyph (the "come back later" clock, the lock of a page not
/// open yet).
std::shared_ptr<Texture> DrawGlyphBadge(float diameter, Glyph glyph, Color body);
/// The best-score panel: a cream pill with a gold crown at its left end.
std::shared_ptr<Texture> DrawBestPanel(Vec2 size);
/// The bottom bar's backdrop: a cream band with a rounded top edge and a shadow above it.
std::shared_ptr<Texture> DrawBottomBar(Vec2 size);
/// The raised background of the selected tab, and the flat one of the others.
std::shared_ptr<Texture> DrawTabBackground(Vec2 size, bool selected);
/// A tab's icon: coloured when selected, muted otherwise, grey when the tab has no page.
enum class TabLook { Selected, Unselected, Disabled };
std::shared_ptr<Texture> DrawTabIcon(float size, Glyph glyph, TabLook look);
/// A popup's cream panel.
std::shared_ptr<Texture> DrawPopupPanel(Vec2 size);
/// A pink ribbon with `text`, the title of a popup.
std::shared_ptr<Texture> DrawTitleRibbon(Vec2 size, std::string_view text);
/// The track of an on/off switch, green when on and grey when off, and its white knob.
std::shared_ptr<Texture> DrawSwitchTrack(Vec2 size, bool on);
std::shared_ptr<Texture> DrawSwitchKnob(float diameter);
/// A setting's icon: `glyph` in chocolate on a cream disc.
std::shared_ptr<Texture> DrawSettingIcon(float diameter, Glyph glyph);
/// The round close button of a popup (a white cross on red).
std::shared_ptr<Texture> DrawCloseButton(float diameter);

}  // namespace vyr::home_art
