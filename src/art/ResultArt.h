#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::result_art {

// Painters of the result screens' pictures, in the HUD's style (cream panels, candy buttons,
// outlined white titles). Every texture is drawn at the size it is shown at (canvas units of
// the 1080 x 1920 reference = pixels), plus the shadow pad a painter says it adds.

/// The title ribbon laid across the top edge of a card: a pink band with folded tails and the
/// title in outlined white. `size` is the band; the texture adds `RIBBON_PAD` on every side
/// (the tails and the shadow).
inline constexpr float RIBBON_PAD = 70.0f;
std::shared_ptr<Texture> DrawRibbonTitle(std::string_view title, Vec2 size);

/// A candy pill button of `body` colour: a darker rim below, a glossy top and the caption in
/// outlined white; with `videoIcon` a small film-camera badge sits before the caption. The
/// texture adds `BUTTON_PAD` on every side.
inline constexpr float BUTTON_PAD = 18.0f;
std::shared_ptr<Texture> DrawCandyButton(Vec2 size, Color body, std::string_view caption,
                                         bool videoIcon);

/// A ring `thickness` wide whose outer edge is `diameter` across, shaded from `inner` to
/// `outer`: the countdown's track or its sweeping fill.
std::shared_ptr<Texture> DrawRing(float diameter, float thickness, Color inner, Color outer);
/// A round cream face with an edge line, the countdown's centre.
std::shared_ptr<Texture> DrawDial(float diameter);

/// A golden trophy cup on a small base, `size` pixels square.
std::shared_ptr<Texture> DrawTrophy(float size);
/// A fat golden star (the level badge), `size` pixels square.
std::shared_ptr<Texture> DrawStar(float size);
/// A cracked red heart (the game over), `size` pixels square.
std::shared_ptr<Texture> DrawBrokenHeart(float size);

/// The three currencies' icons, `size` pixels square: a ticket, a hammer, a shard.
std::shared_ptr<Texture> DrawTicket(float size);
std::shared_ptr<Texture> DrawHammer(float size);
std::shared_ptr<Texture> DrawShard(float size);

}  // namespace vyr::result_art
